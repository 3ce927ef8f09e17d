/*
 * Reflects the fields of UIIndicator and adds none of its own.
 */
#include "game/ui/UIIndicatorThink.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void UIIndicatorThink::Reflect(engine::FieldTable<UIIndicatorThink>& t) {
    t.Inherit<UIIndicator>();
}

SAKANOVA_REGISTER_COMPONENT(UIIndicatorThink)

}  // namespace sakanova
