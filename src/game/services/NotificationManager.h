#pragma once
// The reminders to come back: scheduled whenever the game goes to the background (or quits),
// withdrawn when it comes back, and reported to analytics when the game was opened from one.
#include <array>
#include <optional>
#include <string>

#include "game/core/SingletonComponent.h"
#include "game/services/NotificationType.h"

namespace sakanova {

class NotificationManager : public SingletonComponent<NotificationManager> {
    SAKANOVA_COMPONENT(NotificationManager)
  public:
    static constexpr const char* kTitle = "Sakanova🍣";
    static constexpr const char* kTextA =
        "👨🍳Boss, 🐟The fish that came in today is fresh. 🐡Please make delicious sushi.🍣";
    static constexpr const char* kTextB =
        "👨🍳Boss, there are many customers at the sushi bar.🍣🙌 Come quickly.🏃";
    static constexpr const char* kTextC =
        "👨🍳Boss, 🍣🎉the sushi is selling very well, 💰so money is piling up. Come quickly.🏃";
    static constexpr std::array<float, 4> kColor{0.0f, 0.6f, 1.0f, 1.0f};

    // Registers one channel per reminder.
    void Init() override;
    void Start() override;
    void OnDestroy() override;
    // Delivers reminders that came due, and runs the opening check once the game is in play.
    void Update() override;

    static std::string GetChannelID(NotificationType type);
    void SendNotification(NotificationType type, const std::string& title, const std::string& text,
                          int64_t fireMs, const std::array<float, 4>& color);
    std::optional<std::string> AppWasOpenFromNotification();
    void CancelAllNotification();

    void ReserveNotificationMessage();
    void CheckNotificationTab();
    void OnPause(bool pause);

  private:
    int m_pauseReceiver = 0;
    bool m_checkedAtStart = false;
};

}  // namespace sakanova
