/*
 * Takes the boss from the travel spot to another stage. Entering the trigger opens the stage
 * popup, whose choice comes back through a callback to GoAnotherStage; that hides the marker and
 * the boss, plays the tween, disables the stick and leaves the actual travel to a delayed call.
 * m_departing is shared by both steps and blocks a second departure.
 */
#include "game/travel/Travel.h"

#include "engine/physics/TriggerBody.h"
#include "engine/scene/Reflect.h"
#include "game/characters/PlayerController.h"
#include "game/core/GameManager.h"
#include "game/stage/Stage.h"
#include "game/ui/UIManager.h"

namespace sakanova {

void Travel::Reflect(engine::FieldTable<Travel>& t) {
    t.Field("m_tweenPosition", &Travel::m_tweenPosition);
    t.Field("m_spriteRenderer", &Travel::m_spriteRenderer);
}

SAKANOVA_REGISTER_COMPONENT(Travel)

void Travel::OnTriggerEnter(engine::TriggerBody* body) {
    auto* player = body ? body->GetComponent<PlayerController>() : nullptr;
    if (!player || m_departing) return;
    engine::ObjectRef<Travel> self(this);
    std::function<void(int)> choose = [self](int no) {
        if (Travel* t = self.Get()) t->GoAnotherStage(no);
    };
    UIManager::instance()->SetPopup(PopupType::StageSelect, {UIParam{choose}}, true);
}

void Travel::GoAnotherStage(int no) {
    // A second choice, or one from a popup opened earlier, must not queue another travel.
    if (m_departing) return;
    m_departing = true;
    if (engine::GameObject* marker = m_spriteRenderer.Get()) marker->SetActive(false);
    GameManager* gm = GameManager::instance();
    if (Stage* stage = gm->CurrentStage)
        if (PlayerController* player = stage->PlayerController()) player->gameObject()->SetActive(false);
    if (engine::TweenPosition* tween = m_tweenPosition.Get()) tween->Play();
    UIManager::instance()->joystick()->SetEnabled(false);
    // Captures the number alone and looks the manager up again, since it may be gone when the
    // delay ends.
    GameManager::Delay(gameObject(), kDepartureSeconds, [no] {
        if (GameManager* g = GameManager::TryInstance()) g->Travel(no);
    });
}

}  // namespace sakanova
