#pragma once
// The attachment points of a figure's model, indexed by BodyPart: left wrist, right wrist, head.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/scene/Transform.h"
#include "game/core/BodyPart.h"

namespace sakanova {

class BodyPartController : public engine::Component {
    SAKANOVA_COMPONENT(BodyPartController)
  public:
    std::vector<engine::ObjectRef<engine::Transform>> m_bodyParts;

    static void Reflect(engine::FieldTable<BodyPartController>& t);

    // The point's transform, or nullptr for None or a point the model does not have.
    engine::Transform* GetBodyPart(BodyPart part) const;
};

}  // namespace sakanova
