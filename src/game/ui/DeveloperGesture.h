#pragma once
// The hidden gesture of the option popup that switches developer mode: taps on hidden areas of
// the popup in a set order, the whole sequence within a few seconds. The option popup feeds it
// every tap on its hidden areas and resets it when it opens.
#include <utility>
#include <vector>

namespace sakanova {

class DeveloperGesture {
  public:
    // The hidden areas: the popup's top-left and top-right corners.
    enum Area : int { TopLeft = 0, TopRight = 1 };
    static constexpr float kWindowSeconds = 5.0f;

    // Left, right, left, left, right: unlikely by chance, easy on purpose.
    DeveloperGesture() : DeveloperGesture({TopLeft, TopRight, TopLeft, TopLeft, TopRight}) {}
    explicit DeveloperGesture(std::vector<int> sequence) : m_sequence(std::move(sequence)) {}

    // A tap on `area` at `time` (seconds, real time). True when it completes the sequence within
    // the window; the sequence then starts afresh. A wrong tap starts over, counting itself
    // when it is the first of the sequence.
    bool Tap(int area, float time);
    void Reset() { m_progress = 0; }
    int Progress() const { return m_progress; }

  private:
    std::vector<int> m_sequence;
    int m_progress = 0;
    float m_start = 0;
};

}  // namespace sakanova
