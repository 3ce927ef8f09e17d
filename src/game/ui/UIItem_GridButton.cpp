/*
 * Holds what a front end draws for one grid button and passes taps on to the callback given to
 * Initialize. The look and the countdown are set independently of each other.
 */
#include "game/ui/UIItem_GridButton.h"

#include <cmath>
#include <cstdio>

#include "game/save/UserDataManager.h"

namespace sakanova {

namespace {
std::string TwoDigits(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    return buf;
}
}  // namespace

void UIItem_GridButton::Initialize(GridButtonType type, std::function<void(GridButtonType)> onClick) {
    m_type = type;
    m_onClick = std::move(onClick);
}

void UIItem_GridButton::SetState(bool activate) {
    m_deactiveObject = !activate;
    m_activeObject = activate;
}

void UIItem_GridButton::SetPartTime(float seconds) {
    // A damaged or negative time shows zeros rather than a garbled label.
    double s = std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
    // Fractions are dropped and minutes never roll into hours: 75.9 gives "01" and "15", 6000
    // gives "100" and "00".
    m_minuteText = TwoDigits(std::floor(s / 60.0));
    m_secondText = TwoDigits(std::floor(std::fmod(s, 60.0)));
}

void UIItem_GridButton::Click() {
    // A hidden button ignores taps, as does one without a callback.
    if (m_shown && m_onClick) m_onClick(m_type);
}

void UIItem_GridButtonBoost::SetState(bool activate) {
    UserDataManager* user = UserDataManager::TryInstance();
    bool free = user && user->FirstBoost();
    // Exactly one of the three looks is on; free replaces the inactive one.
    m_deactiveObject = !activate && !free;
    m_freeObject = free && !activate;
    m_activeObject = activate;
}

}  // namespace sakanova
