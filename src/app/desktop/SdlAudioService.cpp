/*
 * Builds a few synthesized effects once at start-up and plays them by cue name through SDL_mixer.
 * Without a sound system or device the service still constructs, logs the reason and stays silent.
 * Two flags record how far start-up got, and both playback and teardown go by them.
 */
#include "app/desktop/SdlAudioService.h"

#include <SDL.h>

#include "app/desktop/ToneSynth.h"
#include "engine/log/Log.h"

namespace sakanova::desktop {

namespace {
std::string AudioDriverName() {
    // SDL returns null when no driver is initialised, and a std::string must not be built from
    // null.
    const char* name = SDL_GetCurrentAudioDriver();
    return name ? name : "an unnamed driver";
}
}  // namespace

SdlAudioService::SdlAudioService() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Log::Write(std::string("Audio : no sound system, playing silently: ") + SDL_GetError());
        return;
    }
    // Set before the device is opened, so the destructor still quits the subsystem if opening
    // fails.
    m_subsystem = true;
    if (Mix_OpenAudio(ToneSynth::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Write(std::string("Audio : no sound device, playing silently: ") + Mix_GetError());
        return;
    }
    m_open = true;
    Mix_AllocateChannels(16);
    Mix_Chunk* pop = Load(ToneSynth::Pop());
    Mix_Chunk* coin = Load(ToneSynth::Coin());
    Mix_Chunk* whoosh = Load(ToneSynth::Whoosh());
    m_tones[CueTone::Pop] = pop;
    m_tones[CueTone::Coin] = coin;
    m_tones[CueTone::Whoosh] = whoosh;
    engine::Log::Write(std::string("Audio : ready on ") + AudioDriverName());
}

SdlAudioService::~SdlAudioService() {
    if (m_open) {
        // Channels stop first, then chunks are freed while the mixer is still open.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* c : m_chunks) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioService::Load(const std::vector<int16_t>& samples) {
    std::vector<uint8_t> wav = ToneSynth::ToWav(samples);
    // The mixer converts to the device's format and keeps its own copy.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) {
        engine::Log::Write(std::string("Audio : cannot prepare an effect: ") + Mix_GetError());
        return nullptr;
    }
    // m_chunks owns the chunk for the destructor to free; m_tones only borrows it.
    m_chunks.push_back(chunk);
    return chunk;
}

void SdlAudioService::Play(const std::string& cue) {
    if (!m_open || !enabled) return;
    auto it = m_tones.find(CueTones::Of(cue));
    // A tone whose Load failed is stored as null, so it is skipped here.
    if (it == m_tones.end() || !it->second) return;
    // With every channel busy the effect is dropped; a missed pop is better than a stall.
    Mix_PlayChannel(-1, it->second, 0);
}

void SdlAudioService::SetEnabled(bool on) {
    AudioService::SetEnabled(on);
    if (!on && m_open) Mix_HaltChannel(-1);
}

}  // namespace sakanova::desktop
