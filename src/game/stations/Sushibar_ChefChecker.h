#pragma once
// The zone in front of a chef: which food slots are passing within the chef's reach, in the
// order they came, so the chef can put a finished dish into the first empty one.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class Sushibar_FoodObject;

class Sushibar_ChefChecker : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_ChefChecker)
  public:
    std::vector<Sushibar_FoodObject*> enterObjectList;

    // The first slot in reach without a dish, or none (the chef waits).
    Sushibar_FoodObject* GetRailBlank() const;

    static void Reflect(engine::FieldTable<Sushibar_ChefChecker>& t);
};

}  // namespace sakanova
