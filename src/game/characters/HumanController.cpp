#include "game/characters/HumanController.h"

namespace sakanova {

void HumanController::Initialize() {
    SetState(sakanova::CharacterState::Idle);
}

void HumanController::SetState(sakanova::CharacterState state) {
    if (state == m_characterState) return;
    m_characterState = state;
}

}  // namespace sakanova
