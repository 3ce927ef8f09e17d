/*
 * Keeps a figure's carried pile and its "Pickup" animator flag in step with the character state. A
 * state change shows or hides the pile and sets the flag before the base class gets the new state,
 * while adding an item raises the flag at once if the figure idles or moves.
 */
#include "game/characters/WorkerController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "game/stacks/PlayerStack.h"
#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(WorkerController)

namespace {
bool Walking(CharacterState s) {
    return s == CharacterState::Idle || s == CharacterState::Move;
}
}  // namespace

void WorkerController::Reflect(engine::FieldTable<WorkerController>& t) {
    t.Inherit<HumanController>();
    t.Field("stack", &WorkerController::stack);
}

void WorkerController::Awake() {
    HumanController::Awake();
    if (!stack) stack = GetComponentInChildren<sakanova::Stack>(true);
}

void WorkerController::Initialize() {
    HumanController::Initialize();
    SetAnimatorBool("Pickup", false);
}

void WorkerController::SetState(sakanova::CharacterState state) {
    // Must be tested before the base call below; repeating the current state leaves pile and flag
    // untouched.
    if (state != m_characterState) {
        sakanova::Stack* pile = Stack();
        // The pile rides on its own object under the figure; hiding it never hides the figure.
        engine::GameObject* pileObject =
            pile && pile->gameObject() != gameObject() ? pile->gameObject() : nullptr;
        if (Walking(state)) {
            if (pileObject) pileObject->SetActive(true);
            SetAnimatorBool("Pickup", pile && pile->StackCount() > 0);
        } else if (state != sakanova::CharacterState::Seat) {
            // Seat reaches neither branch, so a figure sitting down keeps its pile and flag as
            // they were.
            if (pileObject) pileObject->SetActive(false);
            SetAnimatorBool("Pickup", false);
        }
    }
    HumanController::SetState(state);
}

void WorkerController::AddPickupItem(PickupObject* item) {
    if (sakanova::Stack* pile = Stack()) pile->AddStack(item, false);
    // In other states the flag waits: the next change to Idle or Move sets it from the pile's
    // count.
    if (Walking(m_characterState)) SetAnimatorBool("Pickup", true);
}

void WorkerController::AddPickupItemForce(PickupObject* item) {
    sakanova::Stack* pile = Stack();
    // AddStackForce is called only on a PlayerStack; another kind of pile gets the ordinary add.
    if (auto* player = dynamic_cast<PlayerStack*>(pile))
        player->AddStackForce(item, false);
    else if (pile)
        pile->AddStack(item, false);
    if (Walking(m_characterState)) SetAnimatorBool("Pickup", true);
}

}  // namespace sakanova
