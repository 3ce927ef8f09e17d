/*
 * Turns the route points of a stage into linked VisitLine markers and rows of waiting slots, then
 * moves waiting customers on to chairs or the counter. Initialize must run first: it builds the
 * routes and slots, links each slot to its neighbours and gives it a callback into EnterSushibar
 * or EnterCounter. After that, customers ask for a route start or a free slot, and SendToChair
 * passes a waiting customer to a chair and lets the line move up.
 */
#include "game/characters/PathController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/characters/CustomerContoller.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/seating/CounterWaitingLine.h"
#include "game/seating/VIPSeat.h"
#include "game/seating/VisitLine.h"
#include "game/seating/WaitingLine.h"
#include "game/stacks/StationSound.h"
#include "game/stage/Stage.h"
#include "game/stations/CounterSeat.h"

namespace sakanova {

void PathController::ReflectRoutes(engine::FieldTable<PathData>& s) {
    s.Field("Routes", &PathData::Routes);
}

SAKANOVA_REGISTER_COMPONENT(PathController)

namespace {

// Ends a float walk exactly on a point instead of a hair past it.
constexpr float kEndSlack = 1e-4f;

// Null when there are no starts, which callers take as a stage without such a route. Without an
// engine the first start is used.
VisitLine* RandomOf(const std::vector<VisitLine*>& starts) {
    if (starts.empty()) return nullptr;
    engine::Engine* e = engine::Engine::Current();
    int i = e ? e->random().Range(0, static_cast<int>(starts.size())) : 0;
    return starts[static_cast<size_t>(i)];
}

}  // namespace

void PathController::Reflect(engine::FieldTable<PathController>& t) {
    t.Field("m_vipSeat", &PathController::m_vipSeat);
    t.Field("m_audio", &PathController::m_audio);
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

// Spaces slots evenly along a bent line, carrying the distance left over at each corner into the
// next segment. With points at x = 0, 5 and 12 and a distance of 2, the first segment gives 0, 2
// and 4; the next step, 6, overshoots by 1, so the second segment starts at 5 + 1 = 6 and goes on
// with 8, 10 and 12.
std::vector<PathController::SlotPose> PathController::LayoutWaitingLine(
    const std::vector<engine::Transform*>& points, float distance) {
    std::vector<SlotPose> slots;
    if (points.empty() || !points.front()) return slots;
    // Turns the route points themselves, each towards the one before it, so whoever stands in a
    // segment faces the head of the line. The first point keeps its own rotation.
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i] && points[i - 1]) points[i]->LookAt(points[i - 1]->position());
    // The head slot is always on the first point, so a route of one point still gives one slot.
    slots.push_back({points[0]->position(), points[0]->rotation()});
    // A spacing of nothing would never leave the first segment.
    if (distance <= 0) return slots;
    float a = 0;  // overshoot carried into the current segment
    bool first = true;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!points[i] || !points[i + 1]) break;
        engine::Vec3 from = points[i]->position();
        engine::Vec3 to = points[i + 1]->position();
        engine::Quat facing = points[i + 1]->rotation();
        engine::Vec3 delta = to - from;
        float length = glm::length(delta);
        // Two points in the same place would otherwise divide by zero and spread invalid positions
        // to the slots.
        engine::Vec3 dir = length > 0 ? delta / length : engine::Vec3(0);
        // Entering a segment puts a slot at the overshoot, even past a short segment's end.
        if (!first) slots.push_back({from + dir * a, facing});
        for (int k = 1;; ++k) {
            float d = a + distance * static_cast<float>(k);
            // The slack lets a slot that rounding puts just past the end still count for this
            // segment. Without it the last slot of a line could be lost.
            if (d > length + kEndSlack) {
                a = d - length;
                break;
            }
            slots.push_back({from + dir * d, facing});
        }
        first = false;
    }
    return slots;
}

template <class Slot>
void PathController::BuildLine(const std::vector<PathData>& routes, std::vector<Slot*>& list,
                               const char* name) {
    // All routes append to one list, so numbering runs on across them and Initialize links the
    // last slot of one route to the first of the next: several routes work as a single line.
    float distance = VariableManager::instance()->WaitingDistance;
    for (const PathData& route : routes) {
        std::vector<engine::Transform*> points;
        for (const auto& ref : route.Routes)
            if (engine::Transform* t = ref.Get()) points.push_back(t);
        for (const SlotPose& pose : LayoutWaitingLine(points, distance)) {
            engine::GameObject* go = gameObject()->scene()->CreateObject(std::string(name) + "_" +
                                                                         std::to_string(list.size() + 1));
            // The parent is set before the pose, so the position and rotation taken from the route
            // points are applied last.
            go->transform()->SetParent(transform(), false);
            go->transform()->SetPositionAndRotation(pose.position, pose.rotation);
            list.push_back(go->AddComponent<Slot>());
        }
    }
}

void PathController::BuildVisitRoutes(const std::vector<PathData>& routes, std::vector<VisitLine*>& starts) {
    for (const PathData& route : routes) {
        VisitLine* next = nullptr;
        VisitLine* start = nullptr;
        // Walks from the last point to the first, because each marker needs the one after it. The
        // last gets null as its next, empty references are skipped, and the marker handled last
        // becomes the route start.
        for (auto it = route.Routes.rbegin(); it != route.Routes.rend(); ++it) {
            engine::Transform* point = it->Get();
            if (!point) continue;
            VisitLine* marker = point->gameObject()->GetComponent<VisitLine>();
            if (!marker) marker = point->gameObject()->AddComponent<VisitLine>();
            marker->Initialize(next);
            next = start = marker;
        }
        if (start) starts.push_back(start);
    }
}

void PathController::Initialize() {
    // A second run would append every slot and route start again.
    if (m_initialized) return;
    m_initialized = true;
    BuildVisitRoutes(m_customerVisitRoutes, m_customerRouteStarts);
    BuildVisitRoutes(m_workerVisitRoutes, m_workerRouteStarts);
    BuildLine(m_watingRoute, m_waitingLineList, "WaitingLine");
    BuildLine(m_watingCounterRoute, m_waitingCountLineList, "CounterWaitingLine");

    // Runs only after both lines are complete, since each slot is given the slots before and after
    // it. The head has no slot before it, and the last has none behind.
    for (size_t i = 0; i < m_waitingLineList.size(); ++i)
        m_waitingLineList[i]->Initialize(
            i > 0 ? m_waitingLineList[i - 1] : nullptr,
            i + 1 < m_waitingLineList.size() ? m_waitingLineList[i + 1] : nullptr,
            [this](WaitingLine* line) { EnterSushibar(line); });
    for (size_t i = 0; i < m_waitingCountLineList.size(); ++i)
        m_waitingCountLineList[i]->Initialize(
            i > 0 ? m_waitingCountLineList[i - 1] : nullptr,
            i + 1 < m_waitingCountLineList.size() ? m_waitingCountLineList[i + 1] : nullptr,
            [this](WaitingLine* line) { EnterCounter(line); });
    if (CounterWaitingLine* head = FirstCounterWaitingList()) {
        Stage* stage = Stage::Of(this);
        // Only the head slot is tied to the counter here; EnterCounter ignores a slot that has no
        // Counter.
        head->Counter = stage ? stage->GetCounterSeat(1) : nullptr;
    }
}

VisitLine* PathController::GetRandomCustomerGenerate() const {
    return RandomOf(m_customerRouteStarts);
}

VisitLine* PathController::GetRandomWorkerGenerate() const {
    return RandomOf(m_workerRouteStarts);
}

WaitingLine* PathController::GetWaitingLine() const {
    // Searches from the head, so the free slot nearest the front is taken; null means the line is
    // full.
    for (WaitingLine* slot : m_waitingLineList)
        if (!slot->HasCustomer()) return slot;
    return nullptr;
}

CounterWaitingLine* PathController::GetCounterWaitingLine() const {
    for (CounterWaitingLine* slot : m_waitingCountLineList)
        if (!slot->HasCustomer() && slot->IncommingCustomerCount() == 0) return slot;
    return nullptr;
}

bool PathController::BarOpen() const {
    const Stage* stage = Stage::Of(this);
    // False without a stage, which is why EnterSushibar can use the stage after this check without
    // testing it again.
    return stage && stage->SushibarOpen;
}

void PathController::SendToChair(WaitingLine* waitingLine, ChairSeat* chair) {
    CustomerContoller* customer = waitingLine->Customer.Get();
    // Leaves before anything is changed, so a customer for whom no chair was found stays in line
    // and the saved counts still match.
    if (!customer || !chair) return;
    UserDataManager* user = UserDataManager::instance();
    user->SetWaitCustomerCount(user->WaitCustomerCount() - 1);
    user->AddSushibarCustomer(chair->No(), 0);
    customer->SetSeatTarget(chair, chair->NPCPosition());
    chair->SeatCustomer(customer);
    // Comes after the customer has its seat, because the slot still refers to that customer until
    // the line moves up.
    waitingLine->GetNextCustomer();
    StationSound::Play(m_audio);
}

void PathController::EnterSushibar(WaitingLine* waitingLine) {
    if (!BarOpen() || !waitingLine || !waitingLine->HasCustomer()) return;
    Stage* stage = Stage::Of(this);
    // The chair may be null here; SendToChair then does nothing.
    SendToChair(waitingLine, stage->GetSushibarChair());
}

void PathController::EnterSushibar() {
    WaitingLine* head = FirstWaitingList();
    if (BarOpen() && head && head->HasCustomer()) EnterSushibar(head);
}

// Seats the head of the line on a chair the caller already has, instead of asking the stage for
// one.
void PathController::EnterSushibar(ChairSeat* chair) {
    WaitingLine* head = FirstWaitingList();
    if (!chair || !BarOpen() || !head || !head->HasCustomer()) return;
    SendToChair(head, chair);
}

void PathController::EnterCounter(WaitingLine* waitingLine) {
    auto* head = dynamic_cast<CounterWaitingLine*>(waitingLine);
    if (!head || !head->Counter) return;
    // Registers the customer for payment but does not take it out of the slot or move the line.
    if (CustomerContoller* customer = head->Customer.Get()) head->Counter->RegistPayHuman(customer);
}

}  // namespace sakanova
