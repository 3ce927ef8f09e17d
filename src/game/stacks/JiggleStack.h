#pragma once
// The pile a character carries: each slot is a spring link hanging from the one below, so the
// load bends and sways as a chain when the carrier turns or stops.
#include <vector>

#include "game/stacks/Stack.h"

namespace sakanova {

class Jiggle;

class JiggleStack : public Stack {
    SAKANOVA_COMPONENT(JiggleStack)
  public:
    float m_tension = 12;
    float m_inercia = 0.5f;
    engine::Vec3 m_gravity{0, 15, 0};
    engine::ObjectRef<engine::Transform> m_parent;  // the carrier's body; its facing is the links' up
    std::vector<Jiggle*> jiggleList;                // one link per slot ever made, bottom first

    using Stack::Initialize;
    // Empties the pile for a carrier taken from its pool; links and holders stay for reuse.
    void Initialize(engine::Transform* parent);
    void AddStack(PickupObject* item, bool direct) override;
    // Advances the links that hold items; those above the top rest.
    void FixedUpdate() override;

    static void Reflect(engine::FieldTable<JiggleStack>& t);

  protected:
    // The carried-pile add shared by the carriers' own rules.
    void AddToChain(PickupObject* item, bool direct);
};

}  // namespace sakanova
