#include "game/stations/Sushibar_TableTuna.h"

#include "engine/scene/Reflect.h"
#include "game/stacks/Stack.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_TableTuna)

void Sushibar_TableTuna::Reflect(engine::FieldTable<Sushibar_TableTuna>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_tunaStack", &Sushibar_TableTuna::m_tunaStack);
}

int Sushibar_TableTuna::StackCount() const {
    const Stack* s = m_tunaStack.Get();
    return s ? s->StackCount() : 0;
}

}  // namespace sakanova
