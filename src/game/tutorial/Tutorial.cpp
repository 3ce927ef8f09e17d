#include "game/tutorial/Tutorial.h"

#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial)

sakanova::Stage* Tutorial::OwnerStage() const {
    return Stage::Of(this);
}

}  // namespace sakanova
