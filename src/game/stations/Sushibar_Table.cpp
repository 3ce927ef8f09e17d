/*
 * Runs a bar where each table chair owns one food slot, and a dictionary links the two.
 * Registering a chair fills that dictionary, and registering a chef gives it a query for a blank
 * slot from it. A cooked dish flies to the slot and is passed to the owning chair on landing,
 * while restored dishes are handed over at once. Scaling stretches the table to one side and moves
 * the end piece and end chair along.
 */
#include "game/stations/Sushibar_Table.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat_Table.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar_FoodObject.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_Table)

void Sushibar_Table::Reflect(engine::FieldTable<Sushibar_Table>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_leftBar", &Sushibar_Table::m_leftBar);
    t.Field("m_centerBar", &Sushibar_Table::m_centerBar);
    t.Field("m_rightBar", &Sushibar_Table::m_rightBar);
    t.Field("m_chefParent", &Sushibar_Table::m_chefParent);
    t.Field("m_chairParent", &Sushibar_Table::m_chairParent);
    t.Field("m_sideSeats", &Sushibar_Table::m_sideSeats);
    t.Field("m_navmeshCut", &Sushibar_Table::m_navmeshCut);
}

namespace {
bool Waiting(const ChairSeat* chair) {
    return TablePlates::Waiting(chair);
}
}  // namespace

void Sushibar_Table::Regist(ChairSeat* chair) {
    Sushibar::Regist(chair);
    // A null chair or one of another type fails the cast and stops here, so it gets no slot in the
    // dictionary.
    auto* tableChair = dynamic_cast<ChairSeat_Table*>(chair);
    if (!tableChair) return;
    if (engine::Transform* parent = m_chairParent.Get()) chair->transform()->SetParent(parent, true);
    m_foodObjectDictionary.Add(tableChair->FoodObject(), tableChair);
}

void Sushibar_Table::Regist(ChefSeat* chefSeat) {
    Sushibar::Regist(chefSeat);
    if (!chefSeat) return;
    if (engine::Transform* parent = m_chefParent.Get()) chefSeat->transform()->SetParent(parent, true);
    // The chef keeps this query, so it holds a reference instead of a bare pointer and answers
    // null once the table is gone.
    engine::ObjectRef<Sushibar_Table> self(this);
    chefSeat->SetBlankQuery([self]() -> Sushibar_FoodObject* {
        Sushibar_Table* table = self.Get();
        return table ? table->GetBlankFoodObject() : nullptr;
    });
}

Sushibar_FoodObject* Sushibar_Table::GetBlankFoodObject() const {
    return m_foodObjectDictionary.GetBlank();
}

void Sushibar_Table::CookAction(PickupObjectType sushiType, Sushibar_FoodObject* slot,
                                const engine::Vec3& start) {
    // The base call runs first, so the landing callback below is the last one set on the slot. A
    // slot without an owning chair gets no callback here.
    Sushibar::CookAction(sushiType, slot, start);
    if (!slot) return;
    ChairSeat_Table* owner = m_foodObjectDictionary.ChairOf(slot);
    if (!owner) return;
    engine::ObjectRef<ChairSeat_Table> chair(owner);
    // Landed on the plate place: the customer eats it there, without a second flight.
    slot->SetCallback([chair](Sushibar_FoodObject* landed) {
        if (ChairSeat_Table* c = chair.Get()) c->SetTargetFood(landed, false);
    });
}

// Dishes are served in list order to randomly picked waiting chairs. Served ones are removed from
// `foods`, so what remains afterwards found no customer.
void Sushibar_Table::Load_SetFood(std::vector<int>& foods) {
    std::vector<Sushibar_FoodObject*> candidates;
    for (const auto& [food, chair] : m_foodObjectDictionary.All())
        if (Waiting(chair)) candidates.push_back(food);
    Stage* stage = Stage::Of(this);
    while (!foods.empty() && !candidates.empty()) {
        size_t pick = TablePlates::RandomIndex(candidates.size());
        Sushibar_FoodObject* food = candidates[pick];
        // Removed before any check, so each pass uses up a candidate and the loop ends.
        candidates.erase(candidates.begin() + static_cast<long>(pick));
        ChairSeat_Table* chair = m_foodObjectDictionary.ChairOf(food);
        // Checked again because serving the earlier dishes runs chair code after the list was
        // built. A skipped chair uses up no dish.
        if (!Waiting(chair)) continue;
        auto type = static_cast<PickupObjectType>(foods.front());
        food->SetDish(type, true);
        food->SetRailLayer(true);
        if (stage) stage->SetMenu(type);
        foods.erase(foods.begin());
        chair->SetTargetFood(food, false);
    }
}

void Sushibar_Table::SetSushibarScale(bool init) {
    // Level 0 would give the centre piece a scale of -1, so the level starts at 1.
    int lv = std::max(m_sushibarLv, 1);
    // The table grows towards negative x, or positive x when reversed. At level 3 the centre is
    // scaled to 5 and shifted by two kCenterStep, and the end piece sits two kPieceStep plus its
    // offset out.
    float sigma = reverse ? 1.0f : -1.0f;
    float steps = static_cast<float>(lv - 1);
    if (engine::Transform* centre = m_centerBar.Get()) {
        centre->SetLocalScale(engine::Vec3(2.0f * static_cast<float>(lv) - 1.0f, 1, 1));
        centre->SetLocalPosition(engine::Vec3(sigma * steps * kCenterStep, 0, 0));
    }
    engine::Transform* right = m_rightBar.Get();
    if (engine::Transform* end = reverse ? m_leftBar.Get() : right) {
        // Height and depth come from the right piece even when the left one moves, so both
        // directions line up.
        engine::Vec3 yz = right ? right->localPosition() : end->localPosition();
        end->SetLocalPosition(engine::Vec3(sigma * (steps * kPieceStep + kEndPieceOffset), yz.y, yz.z));
    }
    ChairSeat_Table* side1 = m_sideSeats.size() > 1 ? m_sideSeats[1].Get() : nullptr;
    // The chair at the growing end is side seat 0 when reversed and side seat 1 otherwise.
    ChairSeat_Table* endChair = reverse ? (m_sideSeats.empty() ? nullptr : m_sideSeats[0].Get()) : side1;
    if (endChair) {
        engine::Vec3 yz =
            side1 ? side1->transform()->localPosition() : endChair->transform()->localPosition();
        endChair->transform()->SetLocalPosition(
            engine::Vec3(sigma * (steps * kPieceStep + kEndChairOffset), yz.y, yz.z));
    }
    // Customers on the end chairs move with them.
    for (const auto& ref : m_sideSeats)
        if (ChairSeat_Table* seat = ref.Get()) seat->PositionChange();
    // From level 2 on the table is long enough to cut the floor; a table restored at a
    // higher level needs it just the same.
    if (engine::GameObject* cut = m_navmeshCut.Get()) cut->SetActive(lv >= 2);
    if (init) return;
    engine::Vec3 P = transform()->position(), R = transform()->right();
    // Puffs stand 2 units apart on both sides of the table's origin. Level 3 gives offsets 0, 2,
    // 4, -2 and -4; the second loop starts at 1 so that the origin gets only one.
    for (int i = 0; i < lv; ++i) BuildDustAt(P + 2.0f * static_cast<float>(i) * R);
    for (int i = 1; i < lv; ++i) BuildDustAt(P - 2.0f * static_cast<float>(i) * R);
}

}  // namespace sakanova
