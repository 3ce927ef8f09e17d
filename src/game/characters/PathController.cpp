#include "game/characters/PathController.h"

#include "game/seating/CounterWaitingLine.h"
#include "game/seating/VIPSeat.h"
#include "game/seating/WaitingLine.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(PathController)

void PathController::Reflect(engine::FieldTable<PathController>& t) {
    t.Field("m_vipSeat", &PathController::m_vipSeat);
    t.StructList("m_watingRoute", &PathController::m_watingRoute, ReflectRoutes);
    t.StructList("m_watingCounterRoute", &PathController::m_watingCounterRoute, ReflectRoutes);
    t.StructList("m_customerVisitRoutes", &PathController::m_customerVisitRoutes, ReflectRoutes);
    t.StructList("m_workerVisitRoutes", &PathController::m_workerVisitRoutes, ReflectRoutes);
}

WaitingLine* PathController::FirstWaitingList() const {
    return m_waitingLineList.empty() ? nullptr : m_waitingLineList.front();
}

CounterWaitingLine* PathController::FirstCounterWaitingList() const {
    return m_waitingCountLineList.empty() ? nullptr : m_waitingCountLineList.front();
}

VIPSeat* PathController::GetVIPSeat() const {
    return m_vipSeat.Get();
}

}  // namespace sakanova
