#pragma once
// Base of every walking figure: its animator, its body (the look and the two colours it
// wears), its attachment points, what it holds there, and its state. The state's integer
// value drives the animator's "State" parameter, so the pose follows the state.
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/characters/BodyPartController.h"
#include "game/core/BodyPart.h"
#include "game/core/CharacterState.h"
#include "game/core/CharacterType.h"

namespace sakanova {

class CharacterMeshRenderer;
class NPCColor;

class HumanController : public engine::Component {
    SAKANOVA_COMPONENT(HumanController)
  public:
    engine::ObjectRef<engine::Animator> m_animator;
    engine::ObjectRef<CharacterMeshRenderer> m_skinnedMeshRenderer;
    engine::ObjectRef<sakanova::BodyPartController> m_BodyPartContoller;

    static void Reflect(engine::FieldTable<HumanController>& t);

    // A figure taken from its pool starts over from here: no event listeners, standing, and
    // nothing left in its hands.
    virtual void Initialize();
    virtual void SetState(sakanova::CharacterState state);
    // Puts on the look of `type` (plain, fisher, chef, ...).
    virtual void SetCharacter(CharacterType type);
    // The boost factor (1 without boost); figures scale their own speeds by it.
    virtual void SetSpeed(float boostSpeed) { (void)boostSpeed; }

    engine::Animator* Animator() const { return m_animator.Get(); }
    sakanova::CharacterState CharacterState() const { return m_characterState; }
    // Records the state without any of the state change's effects (a figure restored in place).
    void SetCharacterState(sakanova::CharacterState state) { m_characterState = state; }
    sakanova::BodyPartController* BodyPartController() const { return m_BodyPartContoller.Get(); }

    // Holds `object` at `bodyPart`, keeping its authored offset relative to that point.
    void Equip(engine::GameObject* object, BodyPart bodyPart);
    // Forgets `object` (the caller puts it away or destroys it).
    void Unequip(engine::GameObject* object);
    const std::vector<engine::ObjectRef<engine::GameObject>>& EquipList() const { return m_equipList; }
    // Dyes material slot `index` of the body: "_BaseColor" the main colour, "_HColor" the highlight.
    void SetColor(const NPCColor& colorData, int index);

    // Animator parameters by name. Without an animator the values are still kept, so what a
    // figure was told can be read back.
    void SetAnimatorBool(const std::string& name, bool value);
    bool GetAnimatorBool(const std::string& name) const;
    void SetAnimatorFloat(const std::string& name, float value);
    float GetAnimatorFloat(const std::string& name) const;
    void SetAnimatorInteger(const std::string& name, int value);
    int GetAnimatorInteger(const std::string& name) const;
    void SetAnimatorTrigger(const std::string& name);

    // Finds the parts a template left unset on the model below.
    void Awake() override;

  protected:
    sakanova::CharacterState m_characterState = sakanova::CharacterState::Idle;
    std::vector<engine::ObjectRef<engine::GameObject>> m_equipList;

  private:
    std::map<std::string, bool, std::less<>> m_bools;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, int, std::less<>> m_ints;
};

}  // namespace sakanova
