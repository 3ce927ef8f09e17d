/*
 * Gives parameter types the words that messages show, such as "an int" or "a trigger".
 */
#include "engine/anim/AnimatorParameter.h"

namespace sakanova::engine {

const char* AnimatorParameter::TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    // Reached only by a value outside the enum; having no default case lets compilers warn about a
    // type added later.
    return "?";
}

std::string AnimatorParameter::WithArticle(AnimatorParameterType t) {
    return std::string(t == AnimatorParameterType::Int ? "an " : "a ") + TypeName(t);
}

}  // namespace sakanova::engine
