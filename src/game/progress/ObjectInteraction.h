#pragma once
// An interaction with two looks: the station as it stands once bought, and the placeholder
// shown until then.
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/progress/Interaction.h"

namespace sakanova {

class ObjectInteraction : public Interaction {
    SAKANOVA_COMPONENT(ObjectInteraction)
  public:
    engine::ObjectRef<engine::GameObject> m_openObject;
    engine::ObjectRef<engine::GameObject> m_closeObject;

    void Initialize(bool open) override;
    void OpenAnimation(bool init) override;

    static void Reflect(engine::FieldTable<ObjectInteraction>& t);

  protected:
    void ShowLook(bool open);
};

}  // namespace sakanova
