#pragma once
// Wall times of single frames (or any repeated piece of work), summed up as the benchmark
// reports them: mean, median, 99th percentile and worst, in microseconds.
#include <cstddef>
#include <vector>

namespace sakanova::cli {

class FrameTimes {
  public:
    void Add(double microseconds) { m_us.push_back(microseconds); }
    size_t Count() const { return m_us.size(); }
    double Mean() const;
    // The q-quantile (0..1) by the nearest rank; 0 with no samples.
    double Quantile(double q) const;
    double Max() const;

  private:
    std::vector<double> m_us;
};

}  // namespace sakanova::cli
