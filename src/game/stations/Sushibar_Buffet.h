#pragma once
// A buffet counter: the buffet chefs set their dishes out on their own counters along it, and
// customers walk the line of slots in front of them. A chef registered here also joins that
// line. The counter grows by two units a level.
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/stations/Sushibar.h"

namespace sakanova {

class Sushibar_Buffet : public Sushibar {
    SAKANOVA_COMPONENT(Sushibar_Buffet)
  public:
    engine::ObjectRef<engine::Transform> m_leftBar;
    engine::ObjectRef<engine::Transform> m_centerBar;
    engine::ObjectRef<engine::Transform> m_rightBar;

    // The bar registration, then the chef's two slots join the customers' buffet line.
    void Regist(ChefSeat* chefSeat) override;
    using Sushibar::Regist;
    // Dishes wait on the chefs' counters with their plates hidden.
    bool ShowPlate() const override { return false; }
    // Centre piece 2 × level long; the end piece follows it; build dust unless restoring.
    void SetSushibarScale(bool init) override;

    static void Reflect(engine::FieldTable<Sushibar_Buffet>& t);
};

}  // namespace sakanova
