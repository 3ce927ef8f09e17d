#pragma once
// Attachment points of a figure: the wrists hold tools, the head carries effects and markers.
#include <cstdint>

#include "engine/meta/EnumNames.h"

namespace sakanova {

#define SAKANOVA_BODY_PARTS(X) \
    X(None, -1)                \
    X(LeftWrist, 0)            \
    X(RightWrist, 1)           \
    X(Head, 2)

SAKANOVA_ENUM(BodyPart, int32_t, SAKANOVA_BODY_PARTS);

}  // namespace sakanova
