/*
 * Reduces the collected samples to single figures, each computed afresh from the whole list.
 */
#include "app/cli/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sakanova::cli {

double FrameTimes::Mean() const {
    if (m_us.empty()) return 0;
    return std::accumulate(m_us.begin(), m_us.end(), 0.0) / static_cast<double>(m_us.size());
}

double FrameTimes::Quantile(double q) const {
    if (m_us.empty()) return 0;
    // Sorting a copy keeps the samples in the order they were added.
    std::vector<double> sorted = m_us;
    std::sort(sorted.begin(), sorted.end());
    // Five samples and q 0.5 give 2.5, rounded up to rank 3, index 2.
    double rank = std::ceil(q * static_cast<double>(sorted.size()));
    size_t i = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

double FrameTimes::Max() const {
    return m_us.empty() ? 0 : *std::max_element(m_us.begin(), m_us.end());
}

}  // namespace sakanova::cli
