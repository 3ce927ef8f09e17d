#include "app/desktop/SdlHapticsService.h"

namespace sakanova::desktop {

void SdlHapticsService::Tick() {
    HapticsService::Tick();
    Rumble(0x1800, 0x3000, 25);  // a short, light buzz per hand-over or payment tick
}

void SdlHapticsService::Vibrate() {
    HapticsService::Vibrate();
    Rumble(0x6000, 0x9000, 180);  // a catch, a finished dish, a payment taken
}

void SdlHapticsService::Rumble(Uint16 low, Uint16 high, Uint32 ms) {
    SDL_GameController* pad = m_pad ? m_pad() : nullptr;
    // A pad without rumble motors says so; that is no fault of the game's.
    if (pad) SDL_GameControllerRumble(pad, low, high, ms);
}

}  // namespace sakanova::desktop
