/*
 * Shows the sound and vibration settings as pairs of looks and flips them on a tap. A click stores
 * the negated setting first and then calls SetSound or SetHaptic, which reads it back, so the
 * looks follow the user data and not a local copy. Taps on the hidden corners go to m_gesture,
 * which decides when developer mode switches.
 */
#include "game/ui/UIPopup_Option.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void UIPopup_Option::Initialize() {
    UIPopup::Initialize();
}

void UIPopup_Option::OnEnter(const UIParams&) {
    SetSound();
    SetHaptic();
    // Corner taps from an earlier opening must not count towards a new gesture.
    m_gesture.Reset();
}

void UIPopup_Option::Escape() {
    UIManager::instance()->HidePopup(PopupType::Option);
}

void UIPopup_Option::SetSound() {
    UserDataManager* user = UserDataManager::TryInstance();
    // Without user data the toggle shows off; exactly one look of the pair is true either way.
    bool on = user && user->Sound();
    img_sounds[0] = on;
    img_sounds[1] = !on;
}

void UIPopup_Option::SetHaptic() {
    UserDataManager* user = UserDataManager::TryInstance();
    bool on = user && user->Haptic();
    img_haptics[0] = on;
    img_haptics[1] = !on;
}

void UIPopup_Option::OnClickSound() {
    UserDataManager* user = UserDataManager::instance();
    user->SetSound(!user->Sound());
    SetSound();
}

void UIPopup_Option::OnClickHaptic() {
    UserDataManager* user = UserDataManager::instance();
    user->SetHaptic(!user->Haptic());
    SetHaptic();
}

void UIPopup_Option::OnClickPrivacyPolicy() {
    // No consent rules apply to the desktop game: the button always opens the page.
    UIManager* ui = UIManager::instance();
    ui->OpenURL(ui->privacyPolicyUrl);
}

void UIPopup_Option::OnTapHiddenArea(int area) {
    engine::Engine* e = engine::Engine::Current();
    float now = e ? static_cast<float>(e->time().realtimeSinceStartup) : 0.0f;
    if (!m_gesture.Tap(area, now)) return;
    GameManager* gm = GameManager::instance();
    gm->Develop = !gm->Develop;
    // Runs when the mode is switched off as well as on, after the flag has changed.
    UIManager::instance()->uIDebug().Show();
    engine::Log::Write(std::string("UIDebug : developer mode ") + (gm->Develop ? "on" : "off"));
}

}  // namespace sakanova
