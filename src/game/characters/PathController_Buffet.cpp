#include "game/characters/PathController_Buffet.h"

#include "engine/scene/Reflect.h"
#include "game/seating/BuffetLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PathController_Buffet)

void PathController_Buffet::Reflect(engine::FieldTable<PathController_Buffet>& t) {
    t.Inherit<PathController>();
    t.Field("m_lastBuffetLines", &PathController_Buffet::m_lastBuffetLines);
}

BuffetLine* PathController_Buffet::GetLastBuffetLine(int no) const {
    for (const auto& l : m_lastBuffetLines)
        if (BuffetLine* line = l.Get(); line && line->BuffetLineNo() == no) return line;
    return nullptr;
}

}  // namespace sakanova
