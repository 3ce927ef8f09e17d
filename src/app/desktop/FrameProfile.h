#pragma once
// What a frame of play costs on the CPU (`sakanova --profile`): the game's own frame and the
// renderer's draw lists, as a mean and the worst frame.
#include <string>

namespace sakanova::desktop {

class FrameProfile {
  public:
    void Add(double gameSeconds, double listSeconds);
    int frames() const { return m_frames; }
    // "Frame CPU : game 0.21 ms (worst 0.80), draw lists 0.05 ms (worst 0.10), 600 frames in play"
    std::string Report() const;

  private:
    int m_frames = 0;
    double m_game = 0, m_lists = 0, m_worstGame = 0, m_worstLists = 0;
};

}  // namespace sakanova::desktop
