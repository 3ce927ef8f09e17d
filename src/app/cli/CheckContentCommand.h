#pragma once
// `sakanova-cli check-content`: runs every content check over a content folder and prints
// each problem on a line of its own. Exit 0 only when there is none.
namespace sakanova::cli {

int RunCheckContent(int argc, char** argv);

}  // namespace sakanova::cli
