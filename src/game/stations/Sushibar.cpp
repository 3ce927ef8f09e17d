/*
 * Joins chairs and chef seats to a bar through callbacks. Regist gives a chair a way into
 * EatAction and a chef seat a way into CookAction, so dishes enter the bar's slots through the one
 * and leave through the other. Both lists hold plain pointers that GetBlankChair and GetBlankChef
 * use directly, relying on Regist to keep null out.
 */
#include "game/stations/Sushibar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/characters/HumanController.h"
#include "game/characters/PathController.h"
#include "game/core/EffectType.h"
#include "game/core/GameManager.h"
#include "game/effects/Effect.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

void Sushibar::Reflect(engine::FieldTable<Sushibar>& t) {
    t.Field("reverse", &Sushibar::reverse);
    t.Field("m_sushibarLv", &Sushibar::m_sushibarLv);
}

SAKANOVA_REGISTER_COMPONENT(Sushibar)

namespace {
constexpr float kServeFlight = 0.6f;  // seconds: a dish from the board into its slot
constexpr float kEatFlight = 0.6f;    // seconds: a dish from its slot to the eater
}  // namespace

void Sushibar::Initialize(int no) {
    No = no + 1;
    // Level 0 leaves the pieces as they were placed. Passing true marks a restored length, not a
    // growth.
    if (m_sushibarLv > 0) SetSushibarScale(true);
}

void Sushibar::SetSushibarLv(int lv) {
    if (lv <= m_sushibarLv) return;
    m_sushibarLv = lv;
    SetSushibarScale(false);
    if (Stage* stage = Stage::Of(this)) stage->RefreshSushibarLv();
}

void Sushibar::Regist(ChairSeat* chair) {
    // A chair listed twice would be counted twice by ChairCount and offered twice as blank.
    if (!chair || std::find(ChairList.begin(), ChairList.end(), chair) != ChairList.end()) return;
    ChairList.push_back(chair);
    chair->Initialize([this](ChairSeat* c, Sushibar_FoodObject* slot, bool fly) { EatAction(c, slot, fly); });
    // The chair may be gone when the second is over, so the delayed call keeps a reference and
    // looks it up again. A chair that has a customer by then is not offered.
    engine::ObjectRef<ChairSeat> ref(chair);
    GameManager::Delay(gameObject(), 1.0f, [this, ref] {
        ChairSeat* c = ref.Get();
        if (!c || c->HasCustomer()) return;
        Stage* stage = Stage::Of(this);
        if (PathController* path = stage ? stage->PathManager() : nullptr) path->EnterSushibar(c);
    });
}

void Sushibar::Regist(ChefSeat* chefSeat) {
    if (!chefSeat ||
        std::find(m_chefSeatList.begin(), m_chefSeatList.end(), chefSeat) != m_chefSeatList.end())
        return;
    m_chefSeatList.push_back(chefSeat);
    chefSeat->Setting([this](PickupObjectType type, Sushibar_FoodObject* slot, engine::Vec3 start) {
        CookAction(type, slot, start);
    });
}

void Sushibar::EatAction(ChairSeat* chair, Sushibar_FoodObject* slot, bool fly) {
    // A slot emptied in the meantime ends here, so no dish is eaten twice.
    if (!chair || !slot || slot->IsEmpty()) return;
    chair->Eating(slot, fly, kEatFlight);
    // The rail layer follows the dish: CookAction turns it on with a new one, and this turns it
    // off again.
    slot->SetRailLayer(false);
}

void Sushibar::CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot, const engine::Vec3& start) {
    if (!slot) return;
    // The slot counts as filled from here on, while the dish is still in the air, so another chef
    // is not offered the same slot.
    slot->SetDish(sushiType, ShowPlate());
    slot->SetFly(start, kServeFlight);
    slot->SetRailLayer(true);
    if (Stage* stage = Stage::Of(this)) stage->SetMenu(sushiType);
    if (UserDataManager* user = UserDataManager::TryInstance()) user->AddFood(static_cast<int>(sushiType));
}

void Sushibar::GetBlankChair(std::vector<ChairSeat*>& list) const {
    for (ChairSeat* c : ChairList)
        if (!c->HasCustomer()) list.push_back(c);
}

void Sushibar::GetBlankChef(std::vector<ChefSeat*>& list) const {
    for (ChefSeat* c : m_chefSeatList)
        if (c->gameObject()->activeInHierarchy() && !c->Worker) list.push_back(c);
}

void Sushibar::BuildDustAt(const engine::Vec3& at) {
    EffectManager* effects = EffectManager::TryInstance();
    Effect* dust = effects ? effects->GenerateEffect(EffectType::BuildDust) : nullptr;
    if (!dust) return;
    dust->transform()->SetPosition(at);
    dust->transform()->SetLocalScale(engine::Vec3(1.5f));
    dust->Initialize({});
}

}  // namespace sakanova
