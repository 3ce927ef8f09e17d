#pragma once
// The travel spot: shown once the restaurant is far enough along. Stepping on it offers the
// stage list; choosing a stage sails the boss off and, two seconds later, the game travels.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/tween/TweenPosition.h"

namespace sakanova {

class Travel : public engine::Component {
    SAKANOVA_COMPONENT(Travel)
  public:
    static constexpr float kDepartureSeconds = 2.0f;

    engine::ObjectRef<engine::TweenPosition> m_tweenPosition;  // the departure; none: no motion
    engine::ObjectRef<engine::GameObject> m_spriteRenderer;    // the spot's marker

    static void Reflect(engine::FieldTable<Travel>& t);

    void OnTriggerEnter(engine::TriggerBody* body) override;
    // The stage list's choice from this spot.
    void GoAnotherStage(int no);
    bool Departing() const { return m_departing; }

  private:
    bool m_departing = false;
};

}  // namespace sakanova
