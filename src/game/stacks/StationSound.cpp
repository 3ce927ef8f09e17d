/*
 * Forwards cues and vibrations to the engine's services, doing nothing when the engine, the
 * service or the player's setting is missing or off.
 */
#include "game/stacks/StationSound.h"

#include "engine/Engine.h"
#include "game/save/UserDataManager.h"
#include "game/stacks/StackFeedback.h"

namespace sakanova {

void StationSound::Play(const std::string& cue) {
    if (cue.empty() || !StackFeedback::SoundOn()) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e || !e->services().audio) return;
    e->services().audio->Play(cue);
}

// Missing user data does not block the vibration; only a setting that is off does.
void StationSound::Vibrate() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || !e->services().haptics) return;
    UserDataManager* user = UserDataManager::TryInstance();
    if (user && !user->Haptic()) return;
    e->services().haptics->Vibrate();
}

}  // namespace sakanova
