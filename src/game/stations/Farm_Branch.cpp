/*
 * Grows each crop on its own clock by scaling it up from nothing. Update hands a crop to the pile
 * once its time is over and then skips it until Pickup starts it again.
 */
#include "game/stations/Farm_Branch.h"

#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "game/stacks/PickupObject.h"

namespace sakanova {

void Farm_Branch::Reflect(engine::FieldTable<Farm_Branch>& t) {
    t.Inherit<Farm>();
}

SAKANOVA_REGISTER_COMPONENT(Farm_Branch)

void Farm_Branch::Initialize() {
    Farm::Initialize();
    // Both lists run parallel to m_crops, index by index.
    m_growUpTimes.assign(m_crops.size(), 0.0f);
    m_growUp.assign(m_crops.size(), false);
}

void Farm_Branch::Update() {
    if (!m_init) return;
    float dt = engine::FrameTime::Delta();
    for (size_t i = 0; i < m_crops.size() && i < m_growUp.size(); ++i) {
        if (m_growUp[i]) continue;
        PickupObject* crop = m_crops[i].Get();
        if (!crop) continue;
        m_growUpTimes[i] += dt * m_speed;
        engine::Transform* t = crop->transform();
        // At 4 of 10 seconds the crop has scale 0.4. RipeAtOnce is tested first, so the division
        // never sees a grow time of 0.
        if (!RipeAtOnce() && m_growUpTimes[i] <= m_growUpTime) {
            t->SetLocalScale(engine::Vec3(1) * (m_growUpTimes[i] / m_growUpTime));
            continue;
        }
        // Set before GrowUp, so a Pickup during that call would not be overwritten.
        m_growUp[i] = true;
        t->SetLocalScale(engine::Vec3(1));
        GrowUp(crop);
    }
}

void Farm_Branch::Pickup(PickupObject* crop) {
    int i = CropIndex(crop);
    if (i < 0 || i >= static_cast<int>(m_growUp.size())) return;
    m_growUp[static_cast<size_t>(i)] = false;
    m_growUpTimes[static_cast<size_t>(i)] = 0;
    crop->transform()->SetLocalScale(engine::Vec3(0));
}

}  // namespace sakanova
