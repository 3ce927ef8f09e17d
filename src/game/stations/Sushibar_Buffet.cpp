/*
 * Sizes a buffet counter by its level and adds its chefs to the customers' line. One end of the
 * counter stays in place while the centre piece stretches and the end piece on the growing side
 * moves outward.
 */
#include "game/stations/Sushibar_Buffet.h"

#include "engine/scene/Reflect.h"
#include "game/characters/PathController_Buffet.h"
#include "game/stage/Stage.h"
#include "game/stations/ChefSeat_Buffet.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Sushibar_Buffet)

void Sushibar_Buffet::Reflect(engine::FieldTable<Sushibar_Buffet>& t) {
    t.Inherit<Sushibar>();
    t.Field("m_leftBar", &Sushibar_Buffet::m_leftBar);
    t.Field("m_centerBar", &Sushibar_Buffet::m_centerBar);
    t.Field("m_rightBar", &Sushibar_Buffet::m_rightBar);
}

void Sushibar_Buffet::Regist(ChefSeat* chefSeat) {
    Sushibar::Regist(chefSeat);
    auto* chef = dynamic_cast<ChefSeat_Buffet*>(chefSeat);
    Stage* stage = Stage::Of(this);
    auto* path = stage ? dynamic_cast<PathController_Buffet*>(stage->PathManager()) : nullptr;
    // Other kinds of chef seat, or a stage with another kind of path, keep the base registration
    // alone.
    if (chef && path) path->RegistChefSeat(chef);
}

void Sushibar_Buffet::SetSushibarScale(bool init) {
    float lv = static_cast<float>(m_sushibarLv);
    if (engine::Transform* centre = m_centerBar.Get()) {
        centre->SetLocalScale(engine::Vec3(2 * lv, 1, 1.2f));
        // The centre lies midway between the fixed end and the moving one. At level 2 it is at
        // 2.5, between −1.5 and 6.5; mirrored it is at −1.5, between 2.5 and −5.5.
        centre->SetLocalPosition(engine::Vec3(reverse ? 2.5f - 2 * lv : 2 * lv - 1.5f, 0, 0));
    }
    if (reverse) {
        if (engine::Transform* left = m_leftBar.Get())
            left->SetLocalPosition(engine::Vec3(2.5f - 4 * lv, 0, 0));
    } else if (engine::Transform* right = m_rightBar.Get()) {
        right->SetLocalPosition(engine::Vec3(4 * lv - 1.5f, 0, 0));
    }
    if (init) return;
    engine::Vec3 P = transform()->position(), R = transform()->right();
    // Level 3 gives i = 0 and 2, so clouds rise at 0 and 8 units.
    for (int i = 0; i < m_sushibarLv; i += 2) BuildDustAt(P + 4.0f * static_cast<float>(i) * R);
}

}  // namespace sakanova
