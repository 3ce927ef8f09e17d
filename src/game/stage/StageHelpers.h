#pragma once
// Small helpers the stage's own files share: the analytics' zero-padded numbers, the game's
// one random source and the stage number in play.
#include <string>

namespace sakanova::engine {
class Random;
}

namespace sakanova::stage_helpers {

// `v` in decimal, padded with zeros to `width` digits.
std::string Digits(int v, int width);
engine::Random& Rng();
// The stage in play, 1 before the game manager is up.
int CurrentStageNo();

}  // namespace sakanova::stage_helpers
