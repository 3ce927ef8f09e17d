#include "game/tutorial/Tutorial_Review.h"

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/core/Enums.h"
#include "game/save/UserDataManager.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void Tutorial_Review::Reflect(engine::FieldTable<Tutorial_Review>& t) {
    t.Inherit<Tutorial>();
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_Review)
SAKANOVA_REGISTER_GUIDE(GuideType::T_Review, [](const GuideContext& g) -> Tutorial* {
    return g.script->AddComponent<Tutorial_Review>();
})

void Tutorial_Review::Execute() {
    UserDataManager* user = UserDataManager::instance();
    if (user->Review()) {
        Success();
        return;
    }
    // Written before the popup shows: a player who quits instead of answering is not asked again.
    user->SetReview(true);
    UIManager* ui = UIManager::instance();
    ui->SetPopup(PopupType::Rating, {}, true);
    if (!ui->popupPresenter) {
        // Nobody can answer it here; the script must not wait for an answer that never comes.
        engine::Log::Write(
            "Tutorial_Review : no front end shows popups, the rating popup is closed unanswered");
        ui->CloseAllPopup();
    }
    SetEnabled(true);
}

void Tutorial_Review::Update() {
    UIManager* ui = UIManager::TryInstance();
    if (ui && ui->PopupShown(PopupType::Rating)) return;
    SetEnabled(false);
    Success();
}

}  // namespace sakanova
