#pragma once
// One entry of a stage script step. The stage's step machine hands it a success callback and
// starts it; it reports success exactly once when its condition holds.
#include <functional>
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class Stage;

class Tutorial : public engine::Component {
    SAKANOVA_COMPONENT(Tutorial)
  public:
    std::function<void()> m_success;

    virtual void Initialize(std::function<void()> success) { m_success = std::move(success); }
    virtual void Execute() {}
    // Its step is complete while it still waits (the step's last spot opened first): its later
    // success changes nothing, and an entry that holds the stick or the camera lets them go.
    virtual void StepEnded() {}
    virtual void Success() {
        // Taken out first: the callback may start the next entry, or even this one again.
        auto success = std::move(m_success);
        m_success = nullptr;
        if (success) success();
    }

    static void Reflect(engine::FieldTable<Tutorial>& t);

  protected:
    // The stage this entry belongs to (its script holder sits under the stage).
    sakanova::Stage* OwnerStage() const;
    // The camera follows the boss again at once and his stick works again: for an entry that
    // took both and whose step will not give them back.
    void GiveCameraBackToPlayer() const;
};

}  // namespace sakanova
