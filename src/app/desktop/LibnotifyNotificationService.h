#pragma once
// The desktop's reminders: kept in the data folder's schedule like the headless ones, and shown
// through the desktop's notification server when they come due while the game runs in the
// background. Clicking one brings the game back as opened from that reminder.
#include <functional>
#include <string>

#include "engine/services/NotificationSchedule.h"

namespace sakanova {

class LibnotifyNotificationService : public engine::FileNotificationService {
  public:
    // `bringBack` raises the game's window when a reminder is clicked.
    LibnotifyNotificationService(std::string dataDir, std::function<void()> bringBack);
    void DeliverDue(int64_t nowMs) override;

  protected:
    bool Deliver(const engine::Notification& n) override;

  private:
    std::function<void()> m_bringBack;
    bool m_failing = false;
    int64_t m_nowMs = 0;
    int64_t m_retryAtMs = 0;
};

}  // namespace sakanova
