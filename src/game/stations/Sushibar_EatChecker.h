#pragma once
// The zone in front of a chair: dishes passing it are offered to the chair's customer.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class ChairSeat;

class Sushibar_EatChecker : public engine::Component {
    SAKANOVA_COMPONENT(Sushibar_EatChecker)
  public:
    engine::ObjectRef<ChairSeat> m_sushibarChair;

    static void Reflect(engine::FieldTable<Sushibar_EatChecker>& t);
};

}  // namespace sakanova
