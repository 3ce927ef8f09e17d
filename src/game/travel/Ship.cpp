#include "game/travel/Ship.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void Ship::Reflect(engine::FieldTable<Ship>& t) {
    t.Inherit<Stack>();
}

SAKANOVA_REGISTER_COMPONENT(Ship)

}  // namespace sakanova
