/*
 * Links a chef's cooking to a counter pile that customers take from. A finished dish first gets an
 * entry of its own through GetBlank, CookComplete then adds it to the saved count, and PickupFood
 * takes it off again. Load_Food fills the same pile straight from a saved count.
 */
#include "game/stations/ChefSeat_Buffet.h"

#include "engine/scene/Reflect.h"
#include "game/core/Function.h"
#include "game/data/DataManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/BuffetLine.h"
#include "game/stacks/BuffetStack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Buffet)

void ChefSeat_Buffet::Reflect(engine::FieldTable<ChefSeat_Buffet>& t) {
    t.Inherit<ChefSeat>();
    t.Field("m_fishType", &ChefSeat_Buffet::m_fishType);
    t.Field("m_buffetChefNo", &ChefSeat_Buffet::m_buffetChefNo);
    t.Field("m_buffetLines", &ChefSeat_Buffet::m_buffetLines);
    t.Field("m_buffetStack", &ChefSeat_Buffet::m_buffetStack);
}

std::string ChefSeat_Buffet::SignSprite() const {
    return std::string("Texture/") + Function::GetEnumName(m_fishType);
}

BuffetLine* ChefSeat_Buffet::GetBuffetLine(int no) const {
    // With two slots, 0 and 1 are answered while -1 and 2 give null; an empty reference gives null
    // too.
    if (no < 0 || no >= static_cast<int>(m_buffetLines.size())) return nullptr;
    return m_buffetLines[static_cast<size_t>(no)].Get();
}

void ChefSeat_Buffet::RegistBuffetLine(std::vector<BuffetLine*>& list) const {
    // Empty references are skipped and `list` is not cleared, so a position in it need not match a
    // slot number.
    for (const auto& ref : m_buffetLines)
        if (BuffetLine* line = ref.Get()) list.push_back(line);
}

Sushibar_FoodObject* ChefSeat_Buffet::GetBlank() {
    // The type needs its namespace here, because inside the class the bare name finds the
    // BuffetStack() method.
    sakanova::BuffetStack* counter = m_buffetStack.Get();
    // An entry of type None holds the place until the dish arrives. Each success therefore adds to
    // the pile, so this must not be called just to look for room.
    if (!counter || counter->Max() || !counter->AddStack(PickupObjectType::None, false)) return nullptr;
    return counter->GetFoodObject();
}

void ChefSeat_Buffet::Load_Food(int count) {
    sakanova::BuffetStack* counter = m_buffetStack.Get();
    if (!counter) return;
    PickupObjectType dish = DishOf(m_fishType);
    // With room for 3, a count of 5 adds 3 and stops. CountBuffetFood stays out of it, so dishes
    // already saved are not counted twice.
    for (int i = 0; i < count && !counter->Max(); ++i)
        if (!counter->AddStack(dish, true)) return;
}

Sushibar_FoodObject* ChefSeat_Buffet::PickupFood() {
    sakanova::BuffetStack* counter = m_buffetStack.Get();
    return counter ? counter->PickupFoodObject() : nullptr;
}

sakanova::BuffetStack* ChefSeat_Buffet::BuffetStack() const {
    return m_buffetStack.Get();
}

int ChefSeat_Buffet::BuffetStackCount() const {
    const sakanova::BuffetStack* counter = m_buffetStack.Get();
    return counter ? counter->StackCount() : 0;
}

void ChefSeat_Buffet::CountBuffetFood() {
    if (UserDataManager* user = UserDataManager::TryInstance()) user->SetBuffetFoodCount(m_buffetChefNo, 1);
}

void ChefSeat_Buffet::CookComplete() {
    ChefSeat::CookComplete();
    CountBuffetFood();
}

}  // namespace sakanova
