#pragma once
// Shows a reminder on the desktop through the session's notification server (libnotify over
// D-Bus). Shared by the desktop game, which delivers while it runs in the background, and by
// `sakanova-cli notify-due`, which delivers what came due after the game quit.
#include <functional>
#include <string>

#include "engine/services/NotificationService.h"

namespace sakanova::app {

class DesktopNotifier {
  public:
    // Whether this build can show reminders at all (it was built with libnotify).
    static bool Built();
    // Shows `n` now; false with `error` when no notification server answers. The reminder
    // carries its intent data as the hint "x-sakanova-intent" and, where the server offers
    // actions, a default action that reports it through `opened`.
    static bool Show(const engine::Notification& n, std::string* error,
                     std::function<void(const std::string& intent)> opened = {});
    // Lets libnotify hear action replies; called once a frame by a running game.
    static void Pump();
};

}  // namespace sakanova::app
