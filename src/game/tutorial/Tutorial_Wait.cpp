#include "game/tutorial/Tutorial_Wait.h"

#include "engine/scene/ObjectRef.h"
#include "game/core/GameManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_Wait)

void Tutorial_Wait::Execute() {
    engine::ObjectRef<Tutorial_Wait> self(this);
    GameManager::Delay(GameManager::instance()->gameObject(), m_waitTime, [self] {
        if (Tutorial_Wait* w = self.Get()) w->Success();
    });
}

}  // namespace sakanova
