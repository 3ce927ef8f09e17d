/*
 * Stacks the HUD's buttons down the right edge and finds the smallest shift that takes a floating
 * item off them. The constructor fixes all the geometry once, so a new window size, scale or label
 * width needs a new object. KeepClear then tests items against the top bar and the column that the
 * constructor stored.
 */
#include "app/desktop/HudLayout.h"

#include <algorithm>
#include <cmath>

namespace sakanova::desktop {

HudLayout::HudLayout(float width, float height, float scale, int buttons, float labelWidth)
    : m_width(width), m_height(height), m_unit(std::max(scale, kMinScale)), m_scale(scale) {
    const float u = m_unit;
    m_topBar = kTopBarHeight * u;
    const float button = kButton * u;
    // Must be settled before the widths and rows below, which leave room for labels only when they
    // show. At scale 1 a button is 64 pixels, so labels up to 108.8 wide fit.
    m_labels = labelWidth <= kWidestLabel * button;
    const float half = std::max(button, m_labels ? labelWidth : 0.0f) * 0.5f;
    const float centre = width - kMargin * u - half;
    const float labelRow = m_labels ? LabelSize() * 1.15f + 2.0f * u : 0.0f;
    float y = m_topBar + kMargin * u;
    for (int i = 0; i < buttons; ++i) {
        m_buttons.push_back({centre - button * 0.5f, y, centre + button * 0.5f, y + button});
        y += button + labelRow + kGap * u;
    }
    if (!m_buttons.empty()) {
        // A little room round the buttons, so what is kept out of the column does not touch them.
        const float room = 4.0f * u;
        m_column = {centre - half - room, m_buttons.front().y0 - room, std::min(width, centre + half + room),
                    m_buttons.back().y1 + labelRow + room};
    }
}

float HudLayout::LabelSize() const {
    // Takes the raw scale, not the clamped unit, so the text stops shrinking at about 0.88 while
    // the buttons shrink on to 0.72.
    return std::max(kLabelText * m_scale, kMinText);
}

HudBox HudLayout::Label(int i) const {
    if (!m_labels) return {};
    const HudBox& b = m_buttons[i];
    const float cx = (b.x0 + b.x1) * 0.5f, half = (m_column.x1 - m_column.x0) * 0.5f;
    const float top = b.y1 + 2.0f * m_unit;
    return {cx - half, top, cx + half, top + LabelSize() * 1.15f};
}

HudShift HudLayout::KeepClear(const HudBox& item) const {
    std::vector<HudBox> blockers = {TopBar()};
    if (!m_buttons.empty()) blockers.push_back(m_column);
    auto clear = [&](const HudBox& b) {
        for (const HudBox& k : blockers)
            if (b.Overlaps(k)) return false;
        return true;
    };
    if (clear(item)) return {};
    // Every way out past a blocker's side, alone or with one past another's: the shortest that
    // ends on screen and clear of them all.
    std::vector<float> xs = {0}, ys = {0};
    for (const HudBox& k : blockers) {
        xs.push_back(k.x0 - item.x1), xs.push_back(k.x1 - item.x0);
        ys.push_back(k.y0 - item.y1), ys.push_back(k.y1 - item.y0);
    }
    // Stays at no move if every candidate fails. With a column starting at x 640, an item spanning
    // 630 to 670 beside the buttons can clear it with dx = 640 - 670 = -30.
    HudShift best;
    float bestLength = -1;
    for (float dx : xs)
        for (float dy : ys) {
            HudBox moved = item.Moved(dx, dy);
            const bool onScreen =
                moved.x0 >= 0 && moved.y0 >= 0 && moved.x1 <= m_width && moved.y1 <= m_height;
            const float length = std::hypot(dx, dy);
            if (onScreen && clear(moved) && (bestLength < 0 || length < bestLength)) {
                best = {dx, dy};
                bestLength = length;
            }
        }
    return best;
}

}  // namespace sakanova::desktop
