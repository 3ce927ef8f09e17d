/*
 * Runs a table whose plates are each tied to one chair and serves tuna dishes onto them.
 * Registering a chair files its plate in the dictionary, and registering a chef seat hands the
 * chef a query that picks a blank plate from that dictionary. When a dish is cooked, a callback on
 * the plate tells the owning chair to eat once the dish has landed. Loading takes a shorter way
 * and sets saved dishes straight onto plates, so chairs must be registered before it runs.
 */
#include "game/stations/Sushibar_TableTuna.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stacks/TunaStack.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_TableTuna)

void Sushibar_TableTuna::Reflect(engine::FieldTable<Sushibar_TableTuna>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_tunaStack", &Sushibar_TableTuna::m_tunaStack);
}

// Max() serves only as a yes or no here: 1 and 8 both give 1, while 0 or a missing stack gives 0.
int Sushibar_TableTuna::StackCount() const {
    const TunaStack* s = m_tunaStack.Get();
    return s && s->Max() ? 1 : 0;
}

void Sushibar_TableTuna::Initialize(int no) {
    Sushibar::Initialize(no);
    if (TunaStack* pile = m_tunaStack.Get()) pile->Initialize(this);
}

void Sushibar_TableTuna::SetTunaPiece(int count) {
    TunaStack* pile = m_tunaStack.Get();
    PickupObjectManager* pool = PickupObjectManager::TryInstance();
    // Checked before anything is created, so a negative count takes no object from the pool. A
    // count of 0 passes and still puts a tuna down.
    if (!pile || !pool || count < 0) return;
    PickupObject* tuna = pool->CreatePickupObject(PickupObjectType::Tuna);
    if (!tuna) return;
    pile->AddStack(tuna, true);
    pile->SetTunaCount(count);
}

void Sushibar_TableTuna::Regist(ChairSeat* chair) {
    Sushibar::Regist(chair);
    if (auto* tableChair = dynamic_cast<ChairSeat_Table*>(chair))
        m_foodObjectDictionary.Add(tableChair->FoodObject(), tableChair);
}

void Sushibar_TableTuna::Regist(ChefSeat* chefSeat) {
    Sushibar::Regist(chefSeat);
    if (!chefSeat) return;
    // The chef seat keeps this query, so it holds a reference that is looked up at each call; once
    // the table is gone the answer is "no plate".
    engine::ObjectRef<Sushibar_TableTuna> self(this);
    chefSeat->SetBlankQuery([self]() -> Sushibar_FoodObject* {
        Sushibar_TableTuna* table = self.Get();
        return table ? table->GetBlankFoodObject() : nullptr;
    });
}

void Sushibar_TableTuna::CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot,
                                    const engine::Vec3& start) {
    Sushibar::CookAction(sushiType, slot, start);
    ChairSeat_Table* owner = slot ? m_foodObjectDictionary.ChairOf(slot) : nullptr;
    // A null slot, or one that belongs to no registered chair, gets the base handling only.
    if (!owner) return;
    engine::ObjectRef<ChairSeat_Table> chair(owner);
    // Landed on the plate: the customer eats it there, without a second flight.
    slot->SetCallback([chair](Sushibar_FoodObject* landed) {
        if (ChairSeat_Table* c = chair.Get()) c->SetTargetFood(landed, false);
    });
}

void Sushibar_TableTuna::Load_SetFood(std::vector<int>& foods) {
    for (const auto& [food, chair] : m_foodObjectDictionary.All())
        if (auto* tunaChair = dynamic_cast<ChairSeat_TableTuna*>(chair)) tunaChair->LoadMoneyStack();
    std::vector<Sushibar_FoodObject*> candidates;
    for (const auto& [food, chair] : m_foodObjectDictionary.All()) candidates.push_back(food);
    Stage* stage = Stage::Of(this);
    const int dish = static_cast<int>(PickupObjectType::Tunadish);
    // Each candidate is tried once: a saved slice with no customer to eat it stays saved
    // instead of being tried for ever.
    while (!foods.empty() && !candidates.empty()) {
        auto slice = std::find(foods.begin(), foods.end(), dish);
        if (slice == foods.end()) break;
        size_t pick = TablePlates::RandomIndex(candidates.size());
        Sushibar_FoodObject* food = candidates[pick];
        // Dropped before the checks below, so `continue` cannot draw the same plate again. With
        // three saved slices and two plates of which one is waiting, one slice is served and two
        // stay in `foods`.
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        if (stage) stage->SetMenu(PickupObjectType::Tunadish);
        ChairSeat_Table* chair = m_foodObjectDictionary.ChairOf(food);
        if (!TablePlates::Waiting(chair) || !food->IsEmpty()) continue;
        food->SetDish(PickupObjectType::Tunadish, true);
        food->SetRailLayer(true);
        foods.erase(slice);
        chair->SetTargetFood(food, false);
    }
}

void Sushibar_TableTuna::SetSushibarScale(bool init) {
    if (init) return;
    if (Stage* stage = Stage::Of(this)) stage->SetMenu(PickupObjectType::Tunadish);
    int lv = std::max(m_sushibarLv, 1);
    engine::Vec3 P = transform()->position(), R = transform()->right();
    // Level 3 gives five spots: 0, 2 and 4 to the right, then 2 and 4 to the left. The second loop
    // starts at 1 so the centre is not built twice.
    for (int i = 0; i < lv; ++i) BuildDustAt(P + 2.0f * static_cast<float>(i) * R);
    for (int i = 1; i < lv; ++i) BuildDustAt(P - 2.0f * static_cast<float>(i) * R);
}

}  // namespace sakanova
