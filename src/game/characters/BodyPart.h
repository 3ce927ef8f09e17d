#pragma once
// Attachment points of a figure: the wrists hold tools, the head carries effects and markers.
#include <array>
#include <cstdint>
#include <utility>

#include "engine/meta/EnumNames.h"

namespace sakanova {

enum class BodyPart : int32_t { None = -1, LeftWrist = 0, RightWrist = 1, Head = 2 };

template <>
struct engine::EnumNames<BodyPart> {
    using T = BodyPart;
    static constexpr std::array<std::pair<const char*, T>, 4> Entries() {
        return {{{"None", T::None},
                 {"LeftWrist", T::LeftWrist},
                 {"RightWrist", T::RightWrist},
                 {"Head", T::Head}}};
    }
};

}  // namespace sakanova
