#pragma once
// A restaurant in play: spawned from its template and rebuilt from its save record.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Reflect.h"

namespace sakanova {

class Stage : public engine::Component {
    SAKANOVA_COMPONENT(Stage)
public:
    bool m_buffet = false;

    static void Reflect(engine::FieldTable<Stage>& t) { t.Field("m_buffet", &Stage::m_buffet); }

    void Initialize() {}
    void Clear() {}
    // Offline earnings for `minutes` away.
    int64_t GetIncome(int minutes) const {
        (void)minutes;
        return 0;
    }
};

}  // namespace sakanova
