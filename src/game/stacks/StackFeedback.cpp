/*
 * Reads the player's haptic and sound settings before giving feedback; while no user data exists,
 * both count as on.
 */
#include "game/stacks/StackFeedback.h"

#include "engine/Engine.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

void StackFeedback::LightTick() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || !e->services().haptics) return;
    UserDataManager* user = UserDataManager::TryInstance();
    // Only an existing setting that is off stops the tick.
    if (user && !user->Haptic()) return;
    e->services().haptics->Tick();
}

bool StackFeedback::SoundOn() {
    UserDataManager* user = UserDataManager::TryInstance();
    return !user || user->Sound();
}

}  // namespace sakanova
