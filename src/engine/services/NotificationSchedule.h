#pragma once
// The reminders of a game written to its data folder (notifications.json), so that a
// reminder that comes due after the game has quit can still be delivered by a timer
// (`sakanova-cli notify-due`). Written whole to a side file and renamed over the old one, so
// a crash leaves the old schedule or the new one, never half of one.
#include <string>
#include <vector>

#include "engine/services/NotificationService.h"

namespace sakanova::engine {

class NotificationSchedule {
  public:
    static constexpr const char* kFileName = "notifications.json";
    // More than a game ever schedules; a longer file is damaged and read no further.
    static constexpr size_t kMaxRead = 64;

    // No file reads as an empty schedule. A damaged file is false with `error` saying where.
    static bool Read(const std::string& dataDir, std::vector<Notification>* list, std::string* error);
    static bool Write(const std::string& dataDir, const std::vector<Notification>& list, std::string* error);
};

// The headless service of a game with a data folder: what it keeps is also the schedule file.
class FileNotificationService : public NotificationService {
  public:
    explicit FileNotificationService(std::string dataDir) : m_dataDir(std::move(dataDir)) {}

  protected:
    void Changed() override;

  private:
    std::string m_dataDir;
};

}  // namespace sakanova::engine
