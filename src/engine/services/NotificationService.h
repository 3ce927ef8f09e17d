#pragma once
// The device's local notifications: channels, reminders scheduled at a local time, the
// reminder the game was opened from, and withdrawing them all. The headless service keeps
// what was asked and "delivers" a reminder by noting it once its time has come.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sakanova::engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // "high" on the service's 0..5 scale
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string intentData;
    int64_t fireMs = 0;  // local wall clock
    std::array<float, 4> color{0, 0, 0, 1};
    bool delivered = false;
};

class NotificationService {
  public:
    // A game schedules six at a time; a caller that forgets to cancel cannot grow the list
    // past this.
    static constexpr size_t kMaxPending = 64;
    static constexpr size_t kDeliveredKept = 64;

    virtual ~NotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel);
    virtual void Send(const Notification& notification);
    // Withdraws every scheduled and shown reminder of the game.
    virtual void CancelAll();
    // Hands over every pending reminder whose time has come, once each.
    virtual void DeliverDue(int64_t nowMs);
    // The intent data of the reminder that last opened the game, or none; read once.
    virtual std::optional<std::string> TakeOpenedIntent();

    const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    const std::vector<Notification>& Pending() const { return m_pending; }
    // The latest reminders handed over, oldest first.
    const std::vector<Notification>& Delivered() const { return m_delivered; }
    // The front end (or a test) says which reminder opened the game.
    void SetOpenedIntent(std::string intent) { m_openedIntent = std::move(intent); }

  protected:
    // One reminder whose time has come; the headless service only notes it.
    virtual bool Deliver(const Notification&) { return true; }
    // The pending list changed (scheduled, delivered or cancelled).
    virtual void Changed() {}

    std::vector<NotificationChannel> m_channels;
    std::vector<Notification> m_pending;
    std::vector<Notification> m_delivered;
    std::optional<std::string> m_openedIntent;
};

}  // namespace sakanova::engine
