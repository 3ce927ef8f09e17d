/*
 * Takes a dish from offer to used plate. SetTargetFood hands it to the owner's action, the first
 * Eating marks the chair busy and brings the pieces over, the second starts a timer, and
 * FinishEating tells the customer, frees the chair if the customer is done and clears the pieces
 * away. Eat, EatingSushiType and m_foods carry the dish between these steps. Initialize has to
 * come before the first offer, because offers are dropped while there is no eat action.
 */
#include "game/seating/ChairSeat.h"

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/characters/PathController.h"
#include "game/core/BuffManager.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChairSeat)

void ChairSeat::Reflect(engine::FieldTable<ChairSeat>& t) {
    t.Inherit<CustomerSeat>();
    t.Field("m_no", &ChairSeat::m_no);
    t.Field("m_removeDish", &ChairSeat::m_removeDish);
    t.Field("m_dishStack", &ChairSeat::m_dishStack);
    t.Field("m_npcTransform", &ChairSeat::m_npcTransform);
    t.Field("m_seatTransform", &ChairSeat::m_seatTransform);
    t.Field("m_foodTransform", &ChairSeat::m_foodTransform);
}

bool ChairSeat::Max() const {
    const sakanova::ObjectStack* s = m_dishStack.Get();
    // A chair without a plate pile never counts as full.
    return s && s->Max();
}

sakanova::ObjectStack* ChairSeat::ObjectStack() const {
    return m_dishStack.Get();
}

engine::Vec3 ChairSeat::NPCPosition() const {
    const engine::Transform* t = m_npcTransform.Get();
    return (t ? t : transform())->position();
}

void ChairSeat::Initialize(EatAction eatAction) {
    m_eatAction = std::move(eatAction);
    if (sakanova::ObjectStack* pile = m_dishStack.Get()) pile->Initialize();
}

void ChairSeat::OnEnable() {
    BuffManager* buff = BuffManager::instance();
    if (!buff) return;
    m_speed = buff->GetBuffAbility(BuffType::Boost);
    // Any earlier registration is dropped first, so enabling the chair again does not leave it
    // with two receivers.
    buff->RemoveBuffReceiver(this);
    buff->AddBuffReceiver(this, [this](BuffType type, float value) {
        if (type == BuffType::Boost) m_speed = value;
    });
}

void ChairSeat::OnDestroy() {
    // The receiver captures this chair, so it has to go before the chair does.
    if (BuffManager* buff = BuffManager::TryInstance()) buff->RemoveBuffReceiver(this);
}

void ChairSeat::Seat() {
    Sit = true;
    CustomerContoller* customer = Customer.Get();
    if (!customer) return;
    const engine::Transform* seat = m_seatTransform.Get();
    if (!seat) seat = transform();
    customer->transform()->SetPositionAndRotation(seat->position(), seat->rotation());
    customer->SetState(CharacterState::Seat);
}

void ChairSeat::SetTargetFood(Sushibar_FoodObject* food, bool fly) {
    if (Max() || !m_eatAction) return;
    m_eatAction(this, food, fly);
}

void ChairSeat::Eating(Sushibar_FoodObject* food, bool fly, float moveCurveTime) {
    if (!food) return;
    // Set before the flight starts, so the chair already counts as busy while the dish is in the
    // air.
    Eat = true;
    PickupObjectType sushiType = food->SushiType;
    EatingSushiType = sushiType;
    engine::Transform* eatPoint = m_foodTransform.Get();
    if (!eatPoint) eatPoint = transform();
    std::vector<PickupObject*> foods = food->SetEat(eatPoint, fly);
    // With no flight, or no plate to carry the landing callback, eating starts at once; otherwise
    // nothing would ever start it.
    if (!fly || foods.empty() || !foods.front()) {
        Eating(sushiType, std::move(foods));
        return;
    }
    PickupObject* plate = foods.front();
    plate->SetTargetTransform(eatPoint);
    // The pieces are captured by value because the local list is gone by the time the plate lands.
    plate->SetCallback([this, sushiType, foods](PickupObject*) { Eating(sushiType, foods); });
    plate->SetFly(true, 0.0f, 0.5f, moveCurveTime);
}

void ChairSeat::Eating(PickupObjectType sushiType, std::vector<PickupObject*> foods) {
    EatingSushiType = sushiType;
    m_foods.clear();
    for (PickupObject* f : foods) m_foods.emplace_back(f);
    if (CustomerContoller* customer = Customer.Get()) customer->SetAnimatorBool("Eat", true);
    VariableManager* v = VariableManager::instance();
    // Tuna slices are served as Tunadish; a whole Tuna never reaches a chair, but counts too.
    bool tuna = sushiType == PickupObjectType::Tunadish || sushiType == PickupObjectType::Tuna;
    float time = tuna ? v->TunaEatTime : v->EatTime;
    // A boost of zero or less counts as 1, which also avoids a division by zero. An eat time of 4
    // at speed 2 gives a delay of 2. The speed is read once here, so a boost that changes during
    // the meal affects only later dishes.
    float speed = m_speed > 0 ? m_speed : 1.0f;
    GameManager::Delay(gameObject(), time / speed, [this, sushiType] {
        // Moved into a local list first, so that a dish started while this one is being finished
        // can fill m_foods without mixing the two.
        auto eaten = std::move(m_foods);
        m_foods.clear();
        FinishEating(sushiType, eaten);
    });
}

void ChairSeat::FinishEating(PickupObjectType sushiType,
                             const std::vector<engine::ObjectRef<PickupObject>>& foods) {
    // The eating state is cleared before the customer is told, so whatever EatFood sets off no
    // longer sees a meal in progress.
    Eat = false;
    EatingSushiType = PickupObjectType::None;
    UserDataManager::instance()->RemoveFood(static_cast<int>(sushiType));
    ++PlayStats::Current().dishesEaten;
    CustomerContoller* customer = Customer.Get();
    if (customer) {
        customer->SetAnimatorBool("Eat", false);
        // A false result means the customer is done. It is put on the standing point before the
        // chair is freed, since freeing it brings in the next customer.
        if (!customer->EatFood(sushiType)) {
            customer->transform()->SetPosition(NPCPosition());
            LeaveChair();
        }
    }
    PickupObjectManager* pool = PickupObjectManager::instance();
    for (size_t i = 0; i < foods.size(); ++i) {
        PickupObject* item = foods[i].Get();
        if (!item) continue;
        sakanova::ObjectStack* pile = m_dishStack.Get();
        // Only the first piece, the plate, can stay. Of three pieces, one goes on the pile and two
        // return to the pool; with m_removeDish set or no pile, all three return.
        if (i == 0 && !m_removeDish && pile)
            pile->AddStack(item, true);  // the used plate stays on the chair
        else
            pool->ReturnPickupObject(item, true);
    }
}

void ChairSeat::LeaveChair() {
    // The chair is emptied before the path controller is called, so it is already free when the
    // next customer is chosen.
    Customer.Reset(nullptr);
    Sit = false;
    if (Stage* stage = Stage::Of(this))
        if (PathController* path = stage->PathManager()) path->EnterSushibar(this);
}

}  // namespace sakanova
