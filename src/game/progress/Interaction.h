#pragma once
// Something a pay-to-open spot unlocks. Its number is the key the save keeps open
// interactions by, and equals the number of its spot.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "engine/tween/Tween.h"

namespace sakanova {

class Interaction : public engine::Component {
    SAKANOVA_COMPONENT(Interaction)
  public:
    int m_no = 0;
    // The motion of the opening: all play when it is bought, and jump to their end when it
    // was bought in an earlier session.
    std::vector<engine::ObjectRef<engine::Tween>> tweens;
    bool Open = false;

    int No() const { return m_no; }

    virtual void NumberSetting(int no) { m_no = no; }
    // Restores the open or closed state from the save, without animation.
    virtual void Initialize(bool open);
    // The player has just paid: open with the opening motion.
    virtual void OpenAnimation(bool init);

    static void Reflect(engine::FieldTable<Interaction>& t);
};

}  // namespace sakanova
