#pragma once
// Sound effects through SDL_mixer. Cue names map to the synthesised effects (`CueTones`); a
// cue without an effect is ignored. Without a sound device the game carries on silently.
#include <map>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "app/desktop/CueTones.h"
#include "engine/services/Services.h"

namespace sakanova::desktop {

class SdlAudioService : public engine::AudioService {
  public:
    // Opens the sound device; on failure logs the reason and stays silent.
    SdlAudioService();
    ~SdlAudioService() override;
    SdlAudioService(const SdlAudioService&) = delete;
    SdlAudioService& operator=(const SdlAudioService&) = delete;

    void Play(const std::string& cue) override;
    void SetEnabled(bool on) override;
    bool available() const { return m_open; }

  private:
    Mix_Chunk* Load(const std::vector<int16_t>& samples);

    bool m_subsystem = false;
    bool m_open = false;
    std::vector<Mix_Chunk*> m_chunks;
    std::map<CueTone, Mix_Chunk*> m_tones;
};

}  // namespace sakanova::desktop
