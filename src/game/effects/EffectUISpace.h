#pragma once
// Where interface effects live: the interface's global layer, and world points seen on it
// through the main camera (coins bursting from a customer fly to the money counter).
#include "engine/math/MathTypes.h"
#include "engine/render/UILayer.h"

namespace sakanova {

class EffectUISpace {
  public:
    // The global layer of the running scene (made when the interface has none yet).
    static engine::UILayer* Layer();
    // The layer-local point where a world position shows on the screen; the canvas centre
    // when the scene has no camera.
    static engine::Vec3 WorldToLayer(const engine::Vec3& world);
};

}  // namespace sakanova
