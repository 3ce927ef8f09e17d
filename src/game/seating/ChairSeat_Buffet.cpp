/*
 * Feeds a seated customer from the dishes it brought. MoveFood fills the table and asks for the
 * first dish; after that, a finished dish that leaves the customer seated asks for the next, until
 * the table has none to give or the plate pile is full. m_foodTypeList mirrors what is still
 * uneaten and is saved under m_no, both on seating and after a dish, so it has to change together
 * with the meal.
 */
#include "game/seating/ChairSeat_Buffet.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/characters/CustomerContoller.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/BuffetTableStack.h"
#include "game/stacks/CustomerStack.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/PickupObject.h"
#include "game/stacks/PickupObjectManager.h"

namespace sakanova {

void ChairSeat_Buffet::Reflect(engine::FieldTable<ChairSeat_Buffet>& t) {
    t.Inherit<ChairSeat>();
    t.Field("m_buffetTableStack", &ChairSeat_Buffet::m_buffetTableStack);
}

SAKANOVA_REGISTER_COMPONENT(ChairSeat_Buffet)

sakanova::BuffetTableStack* ChairSeat_Buffet::BuffetTableStack() const {
    return m_buffetTableStack.Get();
}

void ChairSeat_Buffet::SaveFoodList() {
    if (UserDataManager* user = UserDataManager::TryInstance())
        user->SetBuffetTableFoodList(m_no, m_foodTypeList);
}

void ChairSeat_Buffet::SeatCustomer(CustomerContoller* customer) {
    ChairSeat::SeatCustomer(customer);
    const sakanova::CustomerStack* tray = customer ? customer->CustomerStack() : nullptr;
    // Without a customer or a tray the list becomes empty, and the empty list is saved like any
    // other.
    m_foodTypeList = tray ? tray->FoodTypeList() : std::vector<int>{};
    SaveFoodList();
    if (UserDataManager* user = UserDataManager::TryInstance()) user->AddSushibarCustomer(m_no, 0);
}

void ChairSeat_Buffet::Load_SeatCustomer(CustomerContoller* customer) {
    // Calls the base version directly: this class's own SeatCustomer would replace the saved
    // dishes with the tray's and start a new bill.
    ChairSeat::SeatCustomer(customer);
    UserDataManager* user = UserDataManager::TryInstance();
    const std::vector<int>* saved = user ? user->GetBuffetTableFoodList(m_no) : nullptr;
    m_foodTypeList = saved ? *saved : std::vector<int>{};
}

void ChairSeat_Buffet::MoveFood(CustomerStack* tray, bool fly) {
    if (sakanova::BuffetTableStack* table = m_buffetTableStack.Get()) table->MoveFood(tray, fly);
    SetTargetFood(fly);
}

void ChairSeat_Buffet::SetTargetFood(bool fly) {
    // Checked before PickupFood, so no dish is requested while the chair cannot eat it. This also
    // makes MoveFood harmless during a meal: the table is filled, and the next dish waits for the
    // current one to finish.
    if (Max() || Eat) return;
    sakanova::BuffetTableStack* table = m_buffetTableStack.Get();
    Sushibar_FoodObject* dish = table ? table->PickupFood() : nullptr;
    if (dish) ChairSeat::SetTargetFood(dish, fly);
}

void ChairSeat_Buffet::Eating(PickupObjectType sushiType, std::vector<PickupObject*> foods) {
    // Replaces the base version without calling it, because the delay ignores m_speed and the meal
    // has to end in FinishBuffetEating, which updates the list of brought dishes instead of
    // removing food from the save.
    EatingSushiType = sushiType;
    m_foods.clear();
    for (PickupObject* f : foods) m_foods.emplace_back(f);
    if (CustomerContoller* customer = Customer.Get()) customer->SetAnimatorBool("Eat", true);
    VariableManager* v = VariableManager::instance();
    float time = sushiType == PickupObjectType::Tuna ? v->TunaEatTime : v->EatTime;
    GameManager::Delay(gameObject(), time, [this, sushiType] {
        auto eaten = std::move(m_foods);
        m_foods.clear();
        FinishBuffetEating(sushiType, eaten);
    });
}

void ChairSeat_Buffet::FinishBuffetEating(PickupObjectType sushiType,
                                          const std::vector<engine::ObjectRef<PickupObject>>& foods) {
    // Has to be cleared before the SetTargetFood call at the end, which returns at once while Eat
    // is set.
    Eat = false;
    EatingSushiType = PickupObjectType::None;
    ++PlayStats::Current().dishesEaten;
    bool stays = false;
    if (CustomerContoller* customer = Customer.Get()) {
        customer->SetAnimatorBool("Eat", false);
        stays = customer->EatFood(sushiType);
        if (stays) {
            // Only one matching entry is erased, since the customer may have brought several of a
            // kind: from 3, 3, 5, eating a 3 leaves 3, 5.
            auto it = std::find(m_foodTypeList.begin(), m_foodTypeList.end(), static_cast<int>(sushiType));
            if (it != m_foodTypeList.end()) m_foodTypeList.erase(it);
        } else {
            // A customer who is done leaves nothing to restore, so the list is saved empty.
            m_foodTypeList.clear();
        }
        // The dishes left on the table, so that a restart neither serves an eaten dish again
        // nor bills it twice (the bill already counts it).
        SaveFoodList();
        // The chair is freed only after saving, so the list stored under this number is settled
        // before another customer can be invited.
        if (!stays) {
            customer->transform()->SetPosition(NPCPosition());
            LeaveChair();
        }
    }
    PickupObjectManager* pool = PickupObjectManager::instance();
    sakanova::ObjectStack* pile = m_dishStack.Get();
    for (size_t i = 0; i < foods.size(); ++i) {
        PickupObject* item = foods[i].Get();
        if (!item) continue;
        if (i == 0 && pile)
            pile->AddStack(item, true);  // the used plate stays on the chair
        else
            pool->ReturnPickupObject(item, true);
    }
    // Comes last, once the used plate has been handed to the pile, so the check for a full pile is
    // made after it.
    if (stays) SetTargetFood(true);
}

}  // namespace sakanova
