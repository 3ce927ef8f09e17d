#include "game/characters/StageCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/characters/CameraFollow.h"
#include "game/core/GameManager.h"
#include "game/save/SettingsRecord.h"
#include "game/stage/Stage.h"

namespace sakanova {

void StageCamera::Reflect(engine::FieldTable<StageCamera>& t) {
    t.Field("direction", &StageCamera::direction);
    t.Field("distance", &StageCamera::distance);
    t.Field("fieldOfView", &StageCamera::fieldOfView);
    t.Field("followMin", &StageCamera::followMin);
    t.Field("followMax", &StageCamera::followMax);
    t.Field("zoomMin", &StageCamera::zoomMin);
    t.Field("zoomMax", &StageCamera::zoomMax);
}

SAKANOVA_REGISTER_COMPONENT(StageCamera)

StageCamera* StageCamera::Current() {
    GameManager* gm = GameManager::TryInstance();
    Stage* stage = gm ? gm->CurrentStage : nullptr;
    return stage ? stage->GetComponent<StageCamera>() : nullptr;
}

std::string StageCamera::Problem() const {
    auto finite = [](float v) { return std::isfinite(v); };
    if (!finite(direction.x) || !finite(direction.y) || !finite(direction.z) || direction.y <= 0)
        return "direction must point up from the followed point (its y above 0)";
    if (!finite(distance) || distance <= 0 || distance > 500)
        return "distance must be above 0 and at most 500";
    if (!finite(fieldOfView) || fieldOfView < 5 || fieldOfView > 120)
        return "fieldOfView must be between 5 and 120 degrees";
    if (!finite(zoomMin) || !finite(zoomMax) || zoomMin < 0.1f || zoomMax > 10 || zoomMin > 1 || zoomMax < 1)
        return "zoomMin and zoomMax must hold 1, between 0.1 and 10";
    if (!(followMin.x <= followMax.x) || !(followMin.y <= followMax.y))
        return "followMin must not lie beyond followMax";
    return {};
}

float StageCamera::Clamp(float zoom) const {
    if (!std::isfinite(zoom)) return 1.0f;
    return std::clamp(zoom, std::min(zoomMin, 1.0f), std::max(zoomMax, 1.0f));
}

void StageCamera::Start() {
    // The stage templates are also loaded by the content check, in an engine of their own that
    // plays nothing: only the restaurant in play frames the camera.
    if (Current() != this) return;
    engine::Engine* e = engine::Engine::Current();
    const auto settings = SettingsRecord::Read(e->prefs());
    float zoom = 1.0f;
    if (auto it = settings.find(kZoomSetting); it != settings.end() && it->is_number())
        zoom = it->get<float>();
    m_zoom = Clamp(zoom);
    Apply();
}

void StageCamera::Apply() {
    CameraFollow* follow = CameraFollow::instance();
    if (!follow) return;
    // Bad authored values would lose the view altogether: they keep the rig's own (check-content
    // names them).
    if (Problem().empty()) {
        follow->direction = direction;
        follow->distance = distance / m_zoom;
        // Zoomed in, the view covers less of the floor: the follow area grows by what the view
        // lost on each side, so the boss never walks out of the picture. Zoomed out it shrinks
        // by what the view gained, towards its middle, so the wider view shows the restaurant
        // rather than more of the sea or the street beside it.
        const float halfTan = std::tan(fieldOfView * 0.5f * engine::kDeg2Rad);
        const float reach = distance * glm::length(direction) * halfTan * (1.0f - 1.0f / m_zoom);
        const engine::Vec2 extra(reach * kPortraitAspect, reach);
        engine::Vec2 lo = followMin - extra, hi = followMax + extra;
        const engine::Vec2 middle = (followMin + followMax) * 0.5f;
        lo = glm::min(lo, middle);
        hi = glm::max(hi, middle);
        follow->followMin = lo;
        follow->followMax = hi;
        if (auto* camera = follow->GetComponent<engine::Camera>()) camera->fieldOfView = fieldOfView;
        follow->transform()->SetRotation(engine::LookRotation(-direction));
    }
    // Where the camera sits now is stale once the offset changed: a locked camera moves there
    // on its next late update, a fresh one at once.
    if (engine::Transform* t = follow->Target(); t && follow->cameraState == CameraState::Lock)
        follow->transform()->SetPosition(follow->GoalFor(t));
}

void StageCamera::SetZoom(float zoom) {
    const float z = Clamp(zoom);
    if (z == m_zoom) return;
    m_zoom = z;
    Apply();
    if (engine::Engine* e = engine::Engine::Current()) SettingsRecord::Set(e->prefs(), kZoomSetting, m_zoom);
}

void StageCamera::ZoomBy(int steps) {
    if (steps == 0) return;
    SetZoom(m_zoom * std::pow(kZoomStep, static_cast<float>(std::clamp(steps, -50, 50))));
}

}  // namespace sakanova
