/*
 * Sums the CPU seconds of the frames added and keeps the worst of each kind, for a one-line report
 * in milliseconds.
 */
#include "app/desktop/FrameProfile.h"

#include <algorithm>
#include <cstdio>

namespace sakanova::desktop {

void FrameProfile::Add(double gameSeconds, double listSeconds) {
    ++m_frames;
    m_game += gameSeconds;
    m_lists += listSeconds;
    m_worstGame = std::max(m_worstGame, gameSeconds);
    m_worstLists = std::max(m_worstLists, listSeconds);
}

std::string FrameProfile::Report() const {
    // Without this the means would divide by zero.
    if (m_frames == 0) return "Frame CPU : no frames in play to measure";
    char buf[200];
    // A sum of 0.3 s over 600 frames prints as 0.500 ms.
    std::snprintf(buf, sizeof buf,
                  "Frame CPU : game %.3f ms (worst %.3f), draw lists %.3f ms (worst %.3f), %d frames in play",
                  m_game / m_frames * 1000.0, m_worstGame * 1000.0, m_lists / m_frames * 1000.0,
                  m_worstLists * 1000.0, m_frames);
    return buf;
}

}  // namespace sakanova::desktop
