#pragma once
// `sakanova-cli bench`: builds the fully built first restaurant from a save, runs it with a
// fixed frame time and reports what a frame, the start-up and a save write cost.
namespace sakanova::cli {

int RunBench(int argc, char** argv);

}  // namespace sakanova::cli
