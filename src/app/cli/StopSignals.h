#pragma once
// SIGTERM, SIGINT and SIGHUP ask the headless game to stop: the frame in progress ends, then
// the run stops with its save and report written, instead of dying mid-frame.
namespace sakanova::cli {

class StopSignals {
  public:
    static void Install();
    // The signal that asked to stop, 0 while none has.
    static int Received();
};

}  // namespace sakanova::cli
