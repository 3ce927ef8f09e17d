/*
 * Works out the look of one stage row by checking the stage table, then the player's save, then
 * the stage in play. Set reads the number stored by Initialize, so that comes first, and its
 * result is a snapshot that needs another Set after a change.
 */
#include "game/ui/UIItem_StageSelect.h"

#include "game/core/GameManager.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/WordIds.h"

namespace sakanova {

namespace {
std::string Word(int id) {
    LocalizeManager* loc = LocalizeManager::TryInstance();
    return loc ? loc->GetText(id) : std::string();
}
}  // namespace

void UIItem_StageSelect::Initialize(int no, std::function<void(int)> callback) {
    m_no = no;
    m_selectCallback = std::move(callback);
}

void UIItem_StageSelect::OnClickSelect() {
    if (m_selectCallback) m_selectCallback(m_no);
}

void UIItem_StageSelect::Set() {
    DataManager* data = DataManager::TryInstance();
    if (!data || !data->IsStageOpen(m_no)) {
        // The other flags and texts keep their old values here, so they mean something only while
        // m_openObject is true.
        m_closeObject = true;
        m_openObject = false;
        return;
    }
    m_openObject = true;
    m_closeObject = false;
    m_restaurantText = Word(WordIds::RestaurantName(m_no)) + "  " + std::to_string(m_no);
    UserDataManager* user = UserDataManager::TryInstance();
    // Without a save the stage counts as locked.
    if (!user || !user->IsStageOpen(m_no)) {
        m_hereObject = m_unlockObject = false;
        m_lockObject = true;
        std::string text = Word(WordIds::StageLocked);
        const std::string condition = std::to_string(data->GetStageOpenCondition(m_no));
        // The search resumes behind the inserted number: with 12, "{0}/{0}" becomes "12/12".
        for (size_t at = text.find("{0}"); at != std::string::npos;
             at = text.find("{0}", at + condition.size()))
            text.replace(at, 3, condition);
        m_lockText = text;
        return;
    }
    GameManager* gm = GameManager::TryInstance();
    bool here = gm && gm->CurrentStageNo == m_no;
    m_hereObject = here;
    m_unlockObject = !here;
    m_lockObject = false;
}

}  // namespace sakanova
