#include "game/ui/UIItem_PartTime.h"

namespace sakanova {

void UIItem_PartTime::Set() {
    m_hiredObject = true;
    m_permanent = true;
    m_firedObject = false;
    m_hiredTimer = false;
}

void UIItem_PartTime::OnClickHire() {
    // There is no hiring from here: every kind is hired for good when the stage is built.
    if (m_bound) Set();
}

}  // namespace sakanova
