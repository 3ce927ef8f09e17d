#include "game/progress/Interaction.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Interaction)

// The opening tweens join with the interface's tweens; until then the state alone changes.
void Interaction::Initialize(bool open) {
    Open = open;
}

void Interaction::OpenAnimation(bool init) {
    (void)init;
    Open = true;
}

}  // namespace sakanova
