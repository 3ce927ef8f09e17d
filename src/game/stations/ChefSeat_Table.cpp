/*
 * Adds a second knife and a cooking fire to the basic chef seat. Each override runs the ChefSeat
 * step first and then brings the knife or the fire into line with the result. The fire effect is
 * made once in Initialize, and the seat goes on cooking without it when none could be made.
 */
#include "game/stations/ChefSeat_Table.h"

#include "engine/scene/Reflect.h"
#include "game/characters/HumanController.h"
#include "game/effects/EffectManager.h"
#include "game/effects/Effect_CookFire.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Table)

void ChefSeat_Table::Reflect(engine::FieldTable<ChefSeat_Table>& t) {
    t.Inherit<ChefSeat>();
    t.Field("m_cleaverParent2", &ChefSeat_Table::m_cleaverParent2);
    t.Field("m_cleaver2", &ChefSeat_Table::m_cleaver2);
    t.Field("m_parentSushibar", &ChefSeat_Table::m_parentSushibar);
}

void ChefSeat_Table::Initialize() {
    ChefSeat::Initialize();
    if (engine::GameObject* knife = m_cleaver2.Get()) {
        // The rack pose has to be read before the knife first goes to the hand, as EqupCleaver
        // puts it back by these values.
        m_cleaverPosition2 = knife->transform()->localPosition();
        m_cleaverRotation2 = knife->transform()->localRotation();
        m_cleaverCopy2 = knife;
    }
    if (EffectManager* effects = EffectManager::TryInstance(); effects && !m_cookFire.Get())
        if (auto* fire = dynamic_cast<Effect_CookFire*>(effects->GenerateEffect(EffectType::CookFire))) {
            // PositionChange moves the fire through m_cookFire, so the reference is set before the
            // call.
            m_cookFire = fire;
            PositionChange();
            fire->Initialize({});
        }
    SetFire(false);
}

void ChefSeat_Table::SetFire(bool on) {
    // Kept even without an effect, so FireBurning still answers.
    m_fireOn = on;
    if (Effect_CookFire* fire = m_cookFire.Get()) fire->SetNormalFire(on);
}

void ChefSeat_Table::CookSetting() {
    ChefSeat::CookSetting();
    HumanController* w = Worker.Get();
    // Read after the base call, which may have put the cook to sleep: the fire needs both a worker
    // in the Cook state and an item on the board.
    SetFire(w && w->CharacterState() == CharacterState::Cook && m_cookedFish.Get());
}

void ChefSeat_Table::CookComplete() {
    ChefSeat::CookComplete();
    if (Effect_CookFire* fire = m_cookFire.Get()) fire->CookFire();
}

void ChefSeat_Table::EqupCleaver(bool equip) {
    ChefSeat::EqupCleaver(equip);
    // Covers a knife that was not yet there when Initialize ran.
    if (!m_cleaverCopy2.Get()) m_cleaverCopy2 = m_cleaver2.Get();
    if (equip)
        KnifeToHand(m_cleaverCopy2.Get(), BodyPart::RightWrist);
    else
        KnifeToRack(m_cleaverCopy2.Get(), m_cleaverParent2.Get(), m_cleaverPosition2, m_cleaverRotation2);
}

void ChefSeat_Table::PositionChange() {
    if (HumanController* w = Worker.Get(); w && workerTransform.Get())
        w->transform()->SetPositionAndRotation(workerTransform->position(), workerTransform->rotation());
    if (Effect_CookFire* fire = m_cookFire.Get()) {
        // Without a board the fire stands at the seat itself.
        engine::Transform* board = m_fishParent.Get() ? m_fishParent.Get() : transform();
        fire->transform()->SetPosition(board->position());
    }
}

void ChefSeat_Table::InteractionStayOut() {
    ChefSeat::InteractionStayOut();
    SetFire(false);
}

}  // namespace sakanova
