/*
 * Installs one handler for the three stop signals. It does no more than store a flag, which
 * callers read through Received, and the first signal caught wins.
 */
#include "app/cli/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace sakanova::cli {

namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int signal) {
    if (!g_received) g_received = signal;
}
}  // namespace

void StopSignals::Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignals::Received() {
    return g_received;
}

}  // namespace sakanova::cli
