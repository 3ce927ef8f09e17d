/*
 * Keeps reminders scheduled for the time the game is in the background: OnPause reserves three
 * days of noon and evening notifications when the game pauses, and on resume reports the one the
 * game was opened from and cancels the rest. Update makes the same check once after a fresh start,
 * when the game step is InGame, and passes the clock to the service on every call so that due
 * notifications are delivered. Init registers the channels that SendNotification later addresses
 * through the same GetChannelID.
 */
#include "game/services/NotificationManager.h"

#include <cstdio>

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(NotificationManager)

namespace {
constexpr int64_t kDayMs = 86400000LL;
constexpr int64_t kHourMs = 3600000LL;
engine::Engine& E() {
    return *engine::Engine::Current();
}
engine::NotificationService& Service() {
    return *E().services().notifications;
}
}  // namespace

const char* NotificationTypeName(NotificationType type) {
    switch (type) {
        case NotificationType::Sakanova_Push01:
            return "Sakanova_Push01";
        case NotificationType::Sakanova_Push02:
            return "Sakanova_Push02";
        case NotificationType::Sakanova_Push03:
            return "Sakanova_Push03";
        case NotificationType::Sakanova_Push11:
            return "Sakanova_Push11";
        case NotificationType::Sakanova_Push12:
            return "Sakanova_Push12";
        case NotificationType::Sakanova_Push13:
            return "Sakanova_Push13";
    }
    return "";
}

void NotificationManager::Init() {
    SingletonComponent::Init();
    for (int i = 0; i < kNotificationTypeCount; ++i) {
        auto type = static_cast<NotificationType>(i);
        Service().RegisterChannel(
            {GetChannelID(type), NotificationTypeName(type), "Generic notifications", 4});
    }
}

void NotificationManager::Start() {
    GameManager* gm = GameManager::instance();
    if (m_pauseReceiver) gm->RemovePauseReceiver(m_pauseReceiver);
    // The lambda captures this, so OnDestroy must take it off again; the id is kept for that, with
    // 0 meaning none is registered.
    m_pauseReceiver = gm->AddPauseReceiver([this](bool pause) { OnPause(pause); });
}

void NotificationManager::OnDestroy() {
    if (m_pauseReceiver)
        if (GameManager* gm = GameManager::TryInstance()) gm->RemovePauseReceiver(m_pauseReceiver);
    m_pauseReceiver = 0;
}

void NotificationManager::Update() {
    Service().DeliverDue(E().clock().NowLocalMs());
    // Starting the game is coming to the foreground too: a reminder it was opened from is
    // reported, and what an earlier run left scheduled is withdrawn. Checked once the save
    // (and with it the A/B variant) is loaded.
    if (!m_checkedAtStart) {
        GameManager* gm = GameManager::TryInstance();
        if (gm && gm->gameStep == GameStep::InGame) {
            m_checkedAtStart = true;
            CheckNotificationTab();
        }
    }
}

// Built from the enum's number, so renumbering the types would change which channel a notification
// goes to.
std::string NotificationManager::GetChannelID(NotificationType type) {
    return "Channel_" + std::to_string(static_cast<int>(type));
}

void NotificationManager::SendNotification(NotificationType type, const std::string& title,
                                           const std::string& text, int64_t fireMs,
                                           const std::array<float, 4>& color) {
    engine::Notification n;
    n.channel = GetChannelID(type);
    n.title = title;
    n.text = text;
    n.fireMs = fireMs;
    n.color = color;
    char intent[16];
    // CheckNotificationTab appends the opened intent to its event name, so type 3 travels as
    // Type03 and is reported as Noti:Type03 in the default mode.
    std::snprintf(intent, sizeof intent, "Type%02d", static_cast<int>(type));
    n.intentData = intent;
    Service().Send(n);
    engine::Log::Write("Send Notification");
}

std::optional<std::string> NotificationManager::AppWasOpenFromNotification() {
    return Service().TakeOpenedIntent();
}

void NotificationManager::CancelAllNotification() {
    Service().CancelAll();
}

void NotificationManager::ReserveNotificationMessage() {
    // Clearing first keeps repeated pauses from piling up duplicate reminders.
    CancelAllNotification();
    int64_t now = E().clock().NowLocalMs();
    engine::LocalDateTime t = engine::WallClock::FromMs(now);
    t.hour = t.minute = t.second = t.millisecond = 0;
    int64_t today = engine::WallClock::ToMs(t);
    // Noon starts tomorrow whatever the time, while the evening starts today if it is still ahead.
    // Paused on Monday at 17:00, the evenings are Monday to Wednesday and the noons Tuesday to
    // Thursday; paused at 18:00, both run Tuesday to Thursday.
    int64_t noon = today + kDayMs + 12 * kHourMs;
    int64_t evening = today + 18 * kHourMs;
    // From 18:00:00 on, even a fraction of a second past it, today's evening has gone.
    if (now - today >= 18 * kHourMs) evening += kDayMs;
    const char* texts[3] = {kTextA, kTextB, kTextC};
    // Type values 0 to 2 are sent for noon and 3 to 5 for the evening, with the same three texts
    // in both sets.
    for (int i = 0; i < 3; ++i) {
        SendNotification(static_cast<NotificationType>(i), kTitle, texts[i], noon, kColor);
        SendNotification(static_cast<NotificationType>(3 + i), kTitle, texts[i], evening, kColor);
        noon += kDayMs;
        evening += kDayMs;
    }
}

void NotificationManager::CheckNotificationTab() {
    if (std::optional<std::string> t = AppWasOpenFromNotification(); t && !t->empty()) {
        UserDataManager* user = UserDataManager::TryInstance();
        Mode mode = user ? user->ABTest() : Mode::Default;
        AnalyticsManager::instance()->DesignEvent((mode != Mode::Default ? "AB:Noti:" : "Noti:") + *t);
    }
    // Runs on a plain return too, so no reserved reminder is left to appear during play.
    CancelAllNotification();
}

void NotificationManager::OnPause(bool pause) {
    if (pause)
        ReserveNotificationMessage();
    else
        CheckNotificationTab();
}

}  // namespace sakanova
