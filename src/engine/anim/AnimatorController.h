#pragma once
// A figure's clip timeline file (content/Anim/<figure>.json) once read: its parameters with
// their starting values, its clips, and how the "State" integer picks a clip. The format is
// described in docs/animation.md.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameter.h"

namespace sakanova::engine {

struct AnimatorStateVariant {
    std::string when;  // a bool parameter; when it is true this clip plays instead
    std::string clip;
};

struct AnimatorState {
    int value = 0;  // of the state parameter
    std::string clip;
    std::vector<AnimatorStateVariant> variants;  // the first that holds wins
};

class AnimatorController {
  public:
    std::string name;                           // the file it came from, for messages
    std::vector<AnimatorParameter> parameters;  // with their starting values
    std::map<std::string, AnimationClip, std::less<>> clips;
    std::vector<AnimatorState> states;
    std::string stateParameter;  // the int that picks a state's clip ("State"); may be empty
    std::string stateTrigger;    // restarts the state's clip ("StateChange"); may be empty
    std::string entry;           // the clip played first when no state applies
    // Trigger → clip started from whatever plays, checked in name order after the clip's own.
    std::vector<std::pair<std::string, std::string>> triggers;

    const AnimationClip* FindClip(std::string_view clip) const;
    const AnimatorState* FindState(int value) const;
    const AnimatorParameter* FindParameter(std::string_view parameter) const;

    // Reads a timeline file's text. On a fault returns nullptr and one line naming the file,
    // the place in it and what is wrong.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text,
                                                           const std::string& fileName, std::string* error);
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                              const std::string& fileName,
                                                              std::string* error);
};

}  // namespace sakanova::engine
