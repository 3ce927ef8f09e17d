/*
 * Setting any fill, even zero, also shows the gauge.
 */
#include "game/ui/UIInteraction.h"

#include <algorithm>

namespace sakanova {

void UIInteraction::SetGauge(float fill) {
    m_fill = std::clamp(fill, 0.0f, 1.0f);
    m_active = true;
}

}  // namespace sakanova
