#pragma once
// Base of every walking figure: its state and the animation parameters its animator reads.
// (First cut: what the item piles need. The animator, body, equipment and looks join here
// with the figures themselves.)
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterType.h"

namespace sakanova {

class HumanController : public engine::Component {
    SAKANOVA_COMPONENT(HumanController)
  public:
    // A figure taken from its pool starts over from here.
    virtual void Initialize();
    virtual void SetState(sakanova::CharacterState state);
    virtual void SetCharacter(CharacterType type) { (void)type; }
    // The boost factor (1 without boost); figures scale their own speeds by it.
    virtual void SetSpeed(float boostSpeed) { (void)boostSpeed; }

    sakanova::CharacterState CharacterState() const { return m_characterState; }

    // Animator parameters by name ("Pickup", ...). Kept here until the animator arrives.
    virtual void SetAnimatorBool(const std::string& name, bool value) { m_animatorBools[name] = value; }
    virtual bool GetAnimatorBool(const std::string& name) const {
        auto it = m_animatorBools.find(name);
        return it != m_animatorBools.end() && it->second;
    }

  protected:
    sakanova::CharacterState m_characterState = sakanova::CharacterState::Idle;

  private:
    std::map<std::string, bool> m_animatorBools;
};

}  // namespace sakanova
