/*
 * Empties the pay, guide and indicator controllers in turn; a null from TryInstance skips that
 * one, so clearing works even when none of them exists.
 */
#include "game/ui/UIWorldPanels.h"

#include "game/ui/UIGuideController.h"
#include "game/ui/UIIndicatorController.h"
#include "game/ui/UIPayController.h"

namespace sakanova {

void UIWorldPanels::Clear() {
    if (UIPayController* pay = UIPayController::TryInstance()) pay->Clear();
    if (UIGuideController* guide = UIGuideController::TryInstance()) guide->Clear();
    if (UIIndicatorController* indicators = UIIndicatorController::TryInstance()) indicators->Clear();
}

}  // namespace sakanova
