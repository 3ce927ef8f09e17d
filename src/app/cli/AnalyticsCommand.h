#pragma once
// `sakanova-cli analytics [--data-dir DIR]`: a designer's summary of the analytics file of a
// data folder (events by name, retention days, play time, minutes per stage step).
namespace sakanova::cli {

int RunAnalytics(int argc, char** argv);

}  // namespace sakanova::cli
