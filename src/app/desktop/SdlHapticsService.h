#pragma once
// Haptics on the desktop: the light ticks and the vibrations rumble the gamepad when one is
// open. The game asks only when the player's vibration option is on.
#include <functional>

#include <SDL.h>

#include "engine/services/Services.h"

namespace sakanova::desktop {

class SdlHapticsService : public engine::HapticsService {
  public:
    // `pad` gives the open gamepad, or nullptr.
    explicit SdlHapticsService(std::function<SDL_GameController*()> pad) : m_pad(std::move(pad)) {}
    void Tick() override;
    void Vibrate() override;

  private:
    void Rumble(Uint16 low, Uint16 high, Uint32 ms);
    std::function<SDL_GameController*()> m_pad;
};

}  // namespace sakanova::desktop
