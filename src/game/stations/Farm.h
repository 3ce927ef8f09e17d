#pragma once
// A farm field: crops at fixed places grow by themselves and, once ripe, are offered to
// carriers through the field's pile.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class PickupObject;
class ObjectStack;

class Farm : public engine::Component {
    SAKANOVA_COMPONENT(Farm)
  public:
    std::vector<engine::ObjectRef<PickupObject>> m_crops;
    engine::ObjectRef<ObjectStack> m_farmStack;
    float m_growUpTime = 10;
    bool m_init = false;

    // Growing and harvesting join with the farms.
    virtual void Initialize() { m_init = true; }

    static void Reflect(engine::FieldTable<Farm>& t);
};

}  // namespace sakanova
