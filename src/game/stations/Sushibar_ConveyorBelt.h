#pragma once
// The belt of a conveyor bar: food slots riding an oval loop past the chefs and the chairs.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

class Sushibar_ConveyorBelt : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_ConveyorBelt)
  public:
    // The slot template, carrying a Sushibar_FoodObject_Conveyor.
    std::string m_sushibarRailObject;
    int dishCount = 0;

    static void Reflect(engine::FieldTable<Sushibar_ConveyorBelt>& t) {
        t.Field("m_sushibarRailObject", &Sushibar_ConveyorBelt::m_sushibarRailObject);
    }
};

}  // namespace sakanova
