#pragma once
// The stage's routes: the points customers and staff walk in by, and the polylines the bar's
// and the counter's waiting lines are laid out along. It hands waiting customers to free
// chairs. (First cut: the editor values and the calls the stage makes; the lines, routes and
// sending customers on join with the customers.)
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Reflect.h"
#include "game/data/PathData.h"

namespace sakanova {

class VIPSeat;
class WaitingLine;
class CounterWaitingLine;
class ChairSeat;

class PathController : public engine::Component {
    SAKANOVA_COMPONENT(PathController)
  public:
    // ---- editor values ----
    engine::ObjectRef<VIPSeat> m_vipSeat;
    std::vector<PathData> m_watingRoute;         // the bar's waiting line, head first
    std::vector<PathData> m_watingCounterRoute;  // the pay counter's line, head first
    std::vector<PathData> m_customerVisitRoutes;
    std::vector<PathData> m_workerVisitRoutes;

    // ---- built at Initialize ----
    std::vector<WaitingLine*> m_waitingLineList;
    std::vector<CounterWaitingLine*> m_waitingCountLineList;

    WaitingLine* FirstWaitingList() const;
    CounterWaitingLine* FirstCounterWaitingList() const;
    VIPSeat* GetVIPSeat() const;

    virtual void Initialize() {}
    // Sends the customer at the head of the bar's line to a free chair, if the bar is open.
    virtual void EnterSushibar() {}
    virtual void EnterSushibar(ChairSeat* chair) { (void)chair; }

    static void Reflect(engine::FieldTable<PathController>& t);

  protected:
    static void ReflectRoutes(engine::FieldTable<PathData>& s) { s.Field("Routes", &PathData::Routes); }
};

}  // namespace sakanova
