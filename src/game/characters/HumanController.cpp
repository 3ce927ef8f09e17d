/*
 * Holds what staff and customers share as figures: their state, look, tools in hand and animator
 * parameters. A state change goes through SetState, which informs the animator and the navigation
 * agent together. Stations hang tools on the body with Equip and take them off the list with
 * Unequip; Initialize resets the figure for its next use and destroys the tools still listed. The
 * parameter setters keep a copy of each value, so the getters can answer without an animator.
 */
#include "game/characters/HumanController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/characters/AnimatorReceiver.h"
#include "game/characters/BodyPartController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterMeshRenderer.h"
#include "game/data/NPCColor.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(HumanController)

void HumanController::Reflect(engine::FieldTable<HumanController>& t) {
    t.Field("m_animator", &HumanController::m_animator);
    t.Field("m_skinnedMeshRenderer", &HumanController::m_skinnedMeshRenderer);
    t.Field("m_BodyPartContoller", &HumanController::m_BodyPartContoller);
}

// Searches the children only for references that are still unset, so those wired through the
// reflected fields win.
void HumanController::Awake() {
    if (!m_animator) m_animator = GetComponentInChildren<engine::Animator>(true);
    if (!m_skinnedMeshRenderer) m_skinnedMeshRenderer = GetComponentInChildren<CharacterMeshRenderer>(true);
    if (!m_BodyPartContoller)
        m_BodyPartContoller = GetComponentInChildren<sakanova::BodyPartController>(true);
}

void HumanController::Initialize() {
    // Drops the handlers of the last work place first, so that it no longer hears this figure's
    // clips.
    if (engine::Animator* a = Animator())
        if (auto* receiver = a->GetComponent<AnimatorReceiver>()) receiver->Clear();
    SetState(sakanova::CharacterState::Idle);
    // Tools from the last work place belong to it only while held; whatever is still held goes.
    for (auto& ref : m_equipList)
        if (engine::GameObject* g = ref.Get()) g->scene()->Destroy(g);
    m_equipList.clear();
}

// Setting the current state again does nothing, so the trigger does not fire twice. Going from
// Idle to Cook fires "StateChange", sets "State" to 3 and makes the agent block while stopped;
// going on to Move sets 1 and lifts the block.
void HumanController::SetState(sakanova::CharacterState state) {
    if (state == m_characterState) return;
    SetAnimatorTrigger("StateChange");
    SetAnimatorInteger("State", static_cast<int>(state));
    m_characterState = state;
    // A seated figure's place is taken (a customer on a chair, a worker at his station): the
    // walkers and the boss go round it, not through it.
    if (auto* agent = GetComponent<engine::NavAgent>())
        agent->blocksWhileStopped =
            state != sakanova::CharacterState::Idle && state != sakanova::CharacterState::Move;
}

void HumanController::SetCharacter(CharacterType type) {
    // A figure without a body is skipped; with one, the CharacterManager must already exist.
    if (CharacterMeshRenderer* body = m_skinnedMeshRenderer.Get())
        CharacterManager::instance()->SetCharacter(body, type);
}

void HumanController::Equip(engine::GameObject* object, BodyPart bodyPart) {
    if (!object) return;
    sakanova::BodyPartController* parts = BodyPartController();
    engine::Transform* point = parts ? parts->GetBodyPart(bodyPart) : nullptr;
    // The object is left where it was and is not listed, so Initialize will not destroy it.
    if (!point) {
        engine::Log::Write("Equip : " + gameObject()->name() + " has no attachment point " +
                           std::to_string(static_cast<int>(bodyPart)) + " for " + object->name());
        return;
    }
    engine::Transform* t = object->transform();
    // The local pose is read before the change of parent and written back after it, so the tool
    // keeps its own offset and tilt relative to the wrist or head.
    engine::Vec3 localPosition = t->localPosition();
    engine::Quat localRotation = t->localRotation();
    t->SetParent(point, false);
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    m_equipList.emplace_back(object);
}

// Only takes the object off the list: it stays attached to the body point, and the caller now has
// to move or destroy it.
void HumanController::Unequip(engine::GameObject* object) {
    if (!object) return;
    auto it = std::find_if(
        m_equipList.begin(), m_equipList.end(),
        [object](const engine::ObjectRef<engine::GameObject>& r) { return r.id() == object->id(); });
    if (it != m_equipList.end()) m_equipList.erase(it);
}

void HumanController::SetColor(const NPCColor& colorData, int index) {
    if (CharacterMeshRenderer* body = m_skinnedMeshRenderer.Get())
        body->SetPropertyBlock(index, colorData.MainColor, colorData.HighlightColor);
}

void HumanController::SetAnimatorBool(const std::string& name, bool value) {
    m_bools.insert_or_assign(name, value);
    if (engine::Animator* a = Animator()) a->SetBool(name, value);
}
bool HumanController::GetAnimatorBool(const std::string& name) const {
    // The animator's own value comes first; the stored copy serves only when there is no animator,
    // and a name never set reads as false (0 in the number getters).
    if (engine::Animator* a = Animator()) return a->GetBool(name);
    auto it = m_bools.find(name);
    return it != m_bools.end() && it->second;
}
void HumanController::SetAnimatorFloat(const std::string& name, float value) {
    m_floats.insert_or_assign(name, value);
    if (engine::Animator* a = Animator()) a->SetFloat(name, value);
}
float HumanController::GetAnimatorFloat(const std::string& name) const {
    if (engine::Animator* a = Animator()) return a->GetFloat(name);
    auto it = m_floats.find(name);
    return it != m_floats.end() ? it->second : 0.0f;
}
void HumanController::SetAnimatorInteger(const std::string& name, int value) {
    m_ints.insert_or_assign(name, value);
    if (engine::Animator* a = Animator()) a->SetInteger(name, value);
}
int HumanController::GetAnimatorInteger(const std::string& name) const {
    if (engine::Animator* a = Animator()) return a->GetInteger(name);
    auto it = m_ints.find(name);
    return it != m_ints.end() ? it->second : 0;
}
// Unlike the other parameters a trigger is not stored, so without an animator it is lost.
void HumanController::SetAnimatorTrigger(const std::string& name) {
    if (engine::Animator* a = Animator()) a->SetTrigger(name);
}

}  // namespace sakanova
