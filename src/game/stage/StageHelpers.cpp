/*
 * Shared stage helpers for number text, random numbers and the current stage.
 */
#include "game/stage/StageHelpers.h"

#include <cstdio>

#include "engine/Engine.h"
#include "game/core/GameManager.h"

namespace sakanova::stage_helpers {

// Digits(7, 3) gives "007"; longer numbers are not cut.
std::string Digits(int v, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

// Needs a running engine.
engine::Random& Rng() {
    return engine::Engine::Current()->random();
}

int CurrentStageNo() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? gm->CurrentStageNo : 1;
}

}  // namespace sakanova::stage_helpers
