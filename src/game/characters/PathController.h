#pragma once
// The stage's routes: the points customers and staff walk in by, and the polylines the bar's
// and the counter's waiting lines are laid out along. It hands waiting customers to free
// chairs and the head of the counter line to the till.
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/ReflectDecl.h"
#include "game/data/PathData.h"

namespace sakanova {

class VIPSeat;
class VisitLine;
class WaitingLine;
class CounterWaitingLine;
class ChairSeat;

class PathController : public engine::Component {
    SAKANOVA_COMPONENT(PathController)
  public:
    // A slot of a line: where it stands and which way it faces.
    struct SlotPose {
        engine::Vec3 position{0};
        engine::Quat rotation{1, 0, 0, 0};
    };

    // ---- editor values ----
    engine::ObjectRef<VIPSeat> m_vipSeat;
    std::vector<PathData> m_watingRoute;         // the bar's waiting line, head first
    std::vector<PathData> m_watingCounterRoute;  // the pay counter's line, head first
    std::vector<PathData> m_customerVisitRoutes;
    std::vector<PathData> m_workerVisitRoutes;
    std::string m_audio = "Seat";  // a waiting customer sent to a chair

    // ---- built at Initialize ----
    std::vector<WaitingLine*> m_waitingLineList;
    std::vector<CounterWaitingLine*> m_waitingCountLineList;
    std::vector<VisitLine*> m_customerRouteStarts;
    std::vector<VisitLine*> m_workerRouteStarts;

    WaitingLine* FirstWaitingList() const;
    CounterWaitingLine* FirstCounterWaitingList() const;
    VIPSeat* GetVIPSeat() const;

    // Builds the route markers and both lines, and links the lines' slots. Runs once.
    virtual void Initialize();
    // The marker at the start of a random customer route (or staff route); none without routes.
    VisitLine* GetRandomCustomerGenerate() const;
    VisitLine* GetRandomWorkerGenerate() const;
    // The first bar slot from the head with nobody standing on it (walkers not considered).
    WaitingLine* GetWaitingLine() const;
    // The first counter slot with nobody on it and nobody walking to it.
    CounterWaitingLine* GetCounterWaitingLine() const;

    // Sends the customer on the bar line's head slot to a free chair, if the bar is open.
    virtual void EnterSushibar(WaitingLine* waitingLine);
    void EnterSushibar();
    // A chair became free: the head customer of the line is sent to it.
    virtual void EnterSushibar(ChairSeat* chair);
    // The head customer of the counter line is the one to pay at the till.
    void EnterCounter(WaitingLine* waitingLine);

    // Slots every `distance` of path length along the polyline through `points` (the head
    // first). Points from the second on are turned to look at the point before them; each
    // slot faces like the far end of its segment. A route of one point gives one slot.
    static std::vector<SlotPose> LayoutWaitingLine(const std::vector<engine::Transform*>& points,
                                                   float distance);

    static void Reflect(engine::FieldTable<PathController>& t);

  protected:
    static void ReflectRoutes(engine::FieldTable<PathData>& s);
    // Sends the head customer to `chair` and moves the line up.
    void SendToChair(WaitingLine* waitingLine, ChairSeat* chair);
    bool BarOpen() const;

  private:
    template <class Slot>
    void BuildLine(const std::vector<PathData>& routes, std::vector<Slot*>& list, const char* name);
    void BuildVisitRoutes(const std::vector<PathData>& routes, std::vector<VisitLine*>& starts);
    bool m_initialized = false;
};

}  // namespace sakanova
