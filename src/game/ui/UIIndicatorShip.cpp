/*
 * Empties both ship gauges before handing over to the base class, so an indicator initialized
 * again does not show old fills.
 */
#include "game/ui/UIIndicatorShip.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void UIIndicatorShip::Reflect(engine::FieldTable<UIIndicatorShip>& t) {
    t.Inherit<UIIndicator>();
}

SAKANOVA_REGISTER_COMPONENT(UIIndicatorShip)

void UIIndicatorShip::Initialize(engine::Transform* followed) {
    m_gauge = m_interactionGauge = 0;
    UIIndicator::Initialize(followed);
}

}  // namespace sakanova
