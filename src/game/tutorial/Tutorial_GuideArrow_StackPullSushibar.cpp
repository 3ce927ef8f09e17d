#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ObjectStack.h"
#include "game/stacks/Stack.h"
#include "game/stations/Sushibar.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(Tutorial_GuideArrow_StackPullSushibar)
SAKANOVA_REGISTER_GUIDE(GuideType::T_GuideArrow_StackPullSushibar, [](const GuideContext& g) -> Tutorial* {
    auto* c = g.script->AddComponent<Tutorial_GuideArrow_StackPullSushibar>();
    c->Set(g.TargetComponent<Sushibar>());
    return c;
})

void Tutorial_GuideArrow_StackPullSushibar::Reflect(
    engine::FieldTable<Tutorial_GuideArrow_StackPullSushibar>& t) {
    t.Inherit<Tutorial>();
    t.Field("m_targetSushibar", &Tutorial_GuideArrow_StackPullSushibar::m_targetSushibar);
    t.Field("m_target", &Tutorial_GuideArrow_StackPullSushibar::m_target);
}

void Tutorial_GuideArrow_StackPullSushibar::Set(Sushibar* sushibar) {
    m_targetSushibar.Reset(sushibar);
    m_target.Reset(sushibar ? sushibar->transform() : nullptr);
}

void Tutorial_GuideArrow_StackPullSushibar::Execute() {
    m_stacks.clear();
    m_shown.clear();
    if (const Sushibar* bar = m_targetSushibar.Get())
        for (ChairSeat* chair : bar->ChairList)
            if (ObjectStack* plates = chair ? chair->ObjectStack() : nullptr) {
                m_stacks.emplace_back(plates);
                m_shown.push_back(false);
            }
    if (m_stacks.empty()) {
        engine::Log::Write(
            "Tutorial_GuideArrow_StackPullSushibar : no plates to point at, the script goes on");
        Success();
        return;
    }
    SetEnabled(true);
}

// Each chair's plates show an arrow once some lie there; clearing any one of them is done.
void Tutorial_GuideArrow_StackPullSushibar::Update() {
    for (size_t i = 0; i < m_stacks.size(); ++i) {
        const Stack* pile = m_stacks[i].Get();
        int count = pile ? pile->StackCount() : 0;
        if (m_shown[i] && count <= 0) {
            m_stacks.clear();
            m_shown.clear();
            SetEnabled(false);
            Success();
            return;
        }
        if (!m_shown[i] && count > 0) m_shown[i] = true;
    }
}

}  // namespace sakanova
