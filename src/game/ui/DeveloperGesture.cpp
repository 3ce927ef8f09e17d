/*
 * Matches taps one by one against a set sequence, restarting on a late or wrong tap.
 */
#include "game/ui/DeveloperGesture.h"

#include <cstddef>

namespace sakanova {

bool DeveloperGesture::Tap(int area, float time) {
    if (m_sequence.empty()) return false;
    if (m_progress > 0 && time - m_start > kWindowSeconds) m_progress = 0;  // too slow: start over
    if (area != m_sequence[static_cast<std::size_t>(m_progress)]) m_progress = 0;
    // Tested again because the position may just have gone back to the first tap.
    if (area != m_sequence[static_cast<std::size_t>(m_progress)]) return false;
    if (m_progress == 0) m_start = time;
    if (++m_progress < static_cast<int>(m_sequence.size())) return false;
    m_progress = 0;
    return true;
}

}  // namespace sakanova
