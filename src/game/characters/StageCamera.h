#pragma once
// How a restaurant is framed: the camera's follow offset and field of view, chosen so that the
// whole working area the boss stands in fits the portrait screen, the floor area the followed
// point keeps to (so the view stays on the restaurant at its edges) and how far the player may
// zoom in and out. It sits on the stage's root and sets the camera rig up when the stage
// starts; the zoom the player chose is kept in the save's settings.
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ReflectDecl.h"

namespace sakanova {

class StageCamera : public engine::Component {
    SAKANOVA_COMPONENT(StageCamera)
  public:
    // ---- editor values ----
    engine::Vec3 direction{0.0f, 1.4f, -1.0f};  // times `distance`: the camera's offset at zoom 1
    float distance = 11.0f;
    float fieldOfView = 40.0f;             // vertical, degrees
    engine::Vec2 followMin{-1e9f, -1e9f};  // the floor area (x, z) the followed point keeps to
    engine::Vec2 followMax{1e9f, 1e9f};
    float zoomMin = 1.0f;  // widest view: the offset is `distance` / zoom
    float zoomMax = 1.0f;  // closest view

    static constexpr const char* kZoomSetting = "CameraZoom";
    static constexpr float kZoomStep = 1.1f;  // one wheel notch, key press or shoulder button
    static constexpr float kPortraitAspect = 720.0f / 1280.0f;  // the layout the framing is made for

    static void Reflect(engine::FieldTable<StageCamera>& t);
    // The framing of the stage in play, or nullptr.
    static StageCamera* Current();
    // What is wrong with the authored values, or empty.
    std::string Problem() const;

    void Start() override;
    float Zoom() const { return m_zoom; }
    // Within the limits; applied to the camera at once and stored in the settings.
    void SetZoom(float zoom);
    // `steps` notches in (positive) or out (negative).
    void ZoomBy(int steps);
    // Puts the offset, field of view, follow area and zoom on the camera rig.
    void Apply();

  private:
    float Clamp(float zoom) const;
    float m_zoom = 1.0f;
};

}  // namespace sakanova
