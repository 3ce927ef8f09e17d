#include "game/tutorial/Tutorial_OpenPort.h"

#include "game/stage/Stage.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_OpenPort)

// Reports success at once so the script goes on; the effect follows on the next frame.
void Tutorial_OpenPort::Execute() {
    m_executed = true;
    SetEnabled(true);
    Success();
}

void Tutorial_OpenPort::StepEnded() {
    if (!m_executed) SetEnabled(true);
}

void Tutorial_OpenPort::Update() {
    SetEnabled(false);
    if (Stage* stage = OwnerStage()) stage->SetPort();
}

}  // namespace sakanova
