/*
 * Reads a number of seconds from the guide's variable and reports success through a GameManager
 * delay of that length.
 */
#include "game/tutorial/Tutorial_Wait.h"

#include <charconv>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "game/core/GameManager.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

namespace {

// A number of seconds in decimal, nothing before or after it.
bool ParseFloat(const std::string& text, float* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, *out);
    // "2s" parses as 2 but stops at the s, so the end check rejects it.
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

void Tutorial_Wait::Reflect(engine::FieldTable<Tutorial_Wait>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_waitTime", &Tutorial_Wait::m_waitTime);
}

SAKANOVA_REGISTER_COMPONENT(Tutorial_Wait)
SAKANOVA_REGISTER_GUIDE(GuideType::T_Wait, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_Wait>();
    if (!ParseFloat(g.variable, &c->m_waitTime)) {
        engine::Log::Write("Stage script : T_Wait needs seconds, got \"" + g.variable + "\"; waiting 0 s");
        // A rejected text such as "2s" has already stored its leading number, so it is cleared
        // here.
        c->m_waitTime = 0;
    }
    return c;
})

void Tutorial_Wait::Execute() {
    // The delayed call holds a reference, not `this`: the component may be destroyed before the
    // time is up, and then nothing happens.
    engine::ObjectRef<Tutorial_Wait> self(this);
    GameManager::Delay(GameManager::instance()->gameObject(), m_waitTime, [self] {
        if (Tutorial_Wait* w = self.Get()) w->Success();
    });
}

}  // namespace sakanova
