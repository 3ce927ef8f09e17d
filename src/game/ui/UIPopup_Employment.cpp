/*
 * Sets the three staff rows up once and refreshes them on each opening, with the renewal button
 * off.
 */
#include "game/ui/UIPopup_Employment.h"

namespace sakanova {

void UIPopup_Employment::Initialize() {
    UIPopup::Initialize();
    for (UIItem_PartTime& row : m_uiitem_partTimes) row.Initialize();
}

void UIPopup_Employment::OnEnter(const UIParams&) {
    m_contractRenewalBtn = false;
    for (UIItem_PartTime& row : m_uiitem_partTimes) row.Set();
}

}  // namespace sakanova
