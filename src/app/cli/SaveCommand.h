#pragma once
// `sakanova-cli save dump|set|check`: reads and writes the encrypted save records of a data
// folder for support and tests, and checks a restart against them.
namespace sakanova::cli {

int RunSave(int argc, char** argv);
int RunSaveCheck(int argc, char** argv);

}  // namespace sakanova::cli
