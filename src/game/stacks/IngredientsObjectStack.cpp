/*
 * Adds the ingredient type to the reflected fields of ObjectStack; the giving itself is inherited.
 */
#include "game/stacks/IngredientsObjectStack.h"

#include "engine/scene/Reflect.h"

namespace sakanova {

void IngredientsObjectStack::Reflect(engine::FieldTable<IngredientsObjectStack>& t) {
    t.Inherit<ObjectStack>();
    t.Field("m_ingredientsType", &IngredientsObjectStack::m_ingredientsType);
}

SAKANOVA_REGISTER_COMPONENT(IngredientsObjectStack)

}  // namespace sakanova
