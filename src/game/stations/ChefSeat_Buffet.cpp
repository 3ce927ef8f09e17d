#include "game/stations/ChefSeat_Buffet.h"

#include "game/seating/BuffetLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(ChefSeat_Buffet)

void ChefSeat_Buffet::Reflect(engine::FieldTable<ChefSeat_Buffet>& t) {
    t.Inherit<ChefSeat>();
    t.Field("m_fishType", &ChefSeat_Buffet::m_fishType);
    t.Field("m_buffetChefNo", &ChefSeat_Buffet::m_buffetChefNo);
    t.Field("m_buffetLines", &ChefSeat_Buffet::m_buffetLines);
}

BuffetLine* ChefSeat_Buffet::GetBuffetLine(int no) const {
    if (no < 0 || no >= static_cast<int>(m_buffetLines.size())) return nullptr;
    return m_buffetLines[static_cast<size_t>(no)].Get();
}

}  // namespace sakanova
