/*
 * Runs the request in two steps gated by m_rating. While it is true the stars can be picked and
 * picked again; submitting clears it, which locks the stars and the submit button until OnEnter
 * resets them.
 */
#include "game/ui/UIPopup_Rating.h"

#include "game/save/UserDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void UIPopup_Rating::Initialize() {
    UIPopup::Initialize();
}

void UIPopup_Rating::OnEnter(const UIParams&) {
    for (bool& star : m_starImages) star = false;
    m_unableBtn = true;
    m_submitBtn = false;
    m_tkObject = false;
    m_rating = true;
    m_starCount = 0;
    // No way out by the button before an answer; the back key still closes it.
    m_exitButton = false;
}

void UIPopup_Rating::OnClickStar(int n) {
    if (!m_rating || n < 1 || n > 5) return;
    m_starCount = n;
    // Writes all five, so going from five stars down to three clears the last two.
    for (int i = 0; i < 5; ++i) m_starImages[i] = i < n;
    m_unableBtn = false;
    m_submitBtn = true;
}

void UIPopup_Rating::OnClickSubmit() {
    if (!m_rating || !m_submitBtn) return;
    // OnClickExit ignores taps while this is false, so the thank-you view needs it to be closable
    // by button.
    m_exitButton = true;
    m_rating = false;
    UIManager* ui = UIManager::instance();
    if (m_starCount > 3) {
        ui->SetPopup(PopupType::None, {}, true);
        ui->OpenURL(ui->storeUrl);
    } else {
        m_tkObject = true;
        m_unableBtn = false;
        m_submitBtn = false;
    }
    UserDataManager* user = UserDataManager::TryInstance();
    Mode mode = user ? user->ABTest() : Mode::Default;
    std::string n = std::to_string(m_starCount);
    // Three stars send "Rating:3" in the default mode; in another mode the mode's name comes
    // before the number.
    AnalyticsManager::instance()->DesignEvent(
        mode == Mode::Default ? "Rating:" + n : std::string("AB:Rating:") + ModeName(mode) + ":" + n);
}

}  // namespace sakanova
