/*
 * Lays out a bar with a running belt and fits the rail to the bar's level. Registered chef seats
 * get a query that looks for an empty slot in their own zone, and saved dishes are spread at
 * random over the belt's empty slots.
 */
#include "game/stations/Sushibar_Conveyor.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/Sushibar_ChefChecker.h"
#include "game/stations/Sushibar_ConveyorBelt.h"
#include "game/stations/Sushibar_FoodObject_Conveyor.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_Conveyor)

void Sushibar_Conveyor::Reflect(engine::FieldTable<Sushibar_Conveyor>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_leftBar", &Sushibar_Conveyor::m_leftBar);
    t.Field("m_centerBar", &Sushibar_Conveyor::m_centerBar);
    t.Field("m_rightBar", &Sushibar_Conveyor::m_rightBar);
    t.Field("m_sushibarRail", &Sushibar_Conveyor::m_sushibarRail);
}

void Sushibar_Conveyor::Initialize(int no) {
    // The belt comes first, because the base Initialize may call SetSushibarScale, which sets the
    // belt's rail.
    if (Sushibar_ConveyorBelt* belt = m_sushibarRail.Get()) belt->Initialize();
    Sushibar::Initialize(no);
}

void Sushibar_Conveyor::SetSushibarScale(bool init) {
    // The bar grows towards negative x. Level 3 gives L = 6: the centre piece is at −4 with a
    // scale of 6, the right end at −10, and the rail is set to 5.
    float L = 2.0f * static_cast<float>(m_sushibarLv);
    if (engine::Transform* centre = m_centerBar.Get()) {
        centre->SetLocalPosition(engine::Vec3(2 - L, 2.2f, 0));
        centre->SetLocalScale(engine::Vec3(L, 1, 1));
    }
    if (engine::Transform* right = m_rightBar.Get())
        right->SetLocalPosition(engine::Vec3(2 * (1 - L), 2.2f, 0));
    if (!init) {
        engine::Vec3 P = transform()->position(), R = transform()->right();
        // With L = 6, i takes 0, 2 and 4, so clouds rise at 0, 4 and 8 units along the bar.
        for (int i = 0; static_cast<float>(i) < L - 1; i += 2)
            BuildDustAt(P - 2.0f * static_cast<float>(i) * R);
    }
    if (Sushibar_ConveyorBelt* belt = m_sushibarRail.Get()) belt->SetRail(static_cast<int>(L) - 1);
}

void Sushibar_Conveyor::Regist(ChefSeat* chefSeat) {
    Sushibar::Regist(chefSeat);
    if (!chefSeat) return;
    // The zone is looked up once, here. The query holds a reference to it and gives no slot if the
    // zone is gone.
    engine::ObjectRef<Sushibar_ChefChecker> checker(
        chefSeat->gameObject()->GetComponentInChildren<Sushibar_ChefChecker>(true));
    chefSeat->SetBlankQuery([checker]() -> Sushibar_FoodObject* {
        Sushibar_ChefChecker* c = checker.Get();
        return c ? c->GetRailBlank() : nullptr;
    });
}

void Sushibar_Conveyor::Load_SetFood(std::vector<int>& foods) {
    Sushibar_ConveyorBelt* belt = m_sushibarRail.Get();
    if (!belt) return;
    engine::Engine* e = engine::Engine::Current();
    Stage* stage = Stage::Of(this);
    while (!foods.empty()) {
        // The list is built anew for each dish, since the slot just filled is no longer blank.
        std::vector<Sushibar_FoodObject_Conveyor*> blank;
        for (Sushibar_FoodObject_Conveyor* slot : belt->m_conveyorObjects)
            if (slot->IsEmpty()) blank.push_back(slot);
        // On a full belt the dishes not placed stay in `foods` for the caller.
        if (blank.empty()) return;
        int pick = e ? e->random().Range(0, static_cast<int>(blank.size())) : 0;
        Sushibar_FoodObject_Conveyor* slot = blank[static_cast<size_t>(pick)];
        auto type = static_cast<PickupObjectType>(foods.front());
        // Unlike CookAction, this does not add the dish to the save, as it came from there.
        slot->SetDish(type, true);
        slot->SetRailLayer(true);
        if (stage) stage->SetMenu(type);
        foods.erase(foods.begin());
    }
}

}  // namespace sakanova
