#pragma once
// The travel spot: shown once the restaurant is far enough along; standing on it offers the
// other restaurants.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class Travel : public engine::Component {
    SAKANOVA_COMPONENT(Travel)
  public:
    engine::ObjectRef<engine::GameObject> m_spriteRenderer;  // the spot's marker

    static void Reflect(engine::FieldTable<Travel>& t);
};

}  // namespace sakanova
