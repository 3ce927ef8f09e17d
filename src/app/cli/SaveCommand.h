#pragma once
// `sakanova-cli save dump|set`: reads and writes the encrypted save records of a data folder
// for support and tests.
namespace sakanova::cli {

int RunSave(int argc, char** argv);

}  // namespace sakanova::cli
