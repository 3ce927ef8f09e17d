#pragma once
// `sakanova-cli play`: runs the game headless with a fixed frame time and prints the log.
namespace sakanova::cli {

int RunPlay(int argc, char** argv);

}  // namespace sakanova::cli
