#pragma once
// A named animator parameter: an integer, a float, a bool or a trigger (a bool that a
// transition switches off when it uses it).
#include <string>

namespace sakanova::engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;  // bools and triggers

    static const char* TypeName(AnimatorParameterType t);
    // "an int", "a float", ... for messages.
    static std::string WithArticle(AnimatorParameterType t);
};

}  // namespace sakanova::engine
