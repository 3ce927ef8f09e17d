/*
 * Builds analytics events and hands them to the engine's analytics service, while counting total
 * play time and the time spent on the current step. StartTracking takes the play time from the
 * save and reports a new calendar day; only after it does Update advance the clocks and turn whole
 * intervals of play into numbered records. The play time, record, day and last visit are kept
 * through UserDataManager, written at records and on pause. Outside the default mode, the
 * retention, play-time and step events carry an "AB:" prefix and the mode's name.
 */
#include "game/services/AnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/log/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameTime.h"
#include "engine/time/WallClock.h"
#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/save/UserDataManager.h"

namespace sakanova {

void AnalyticsManager::Reflect(engine::FieldTable<AnalyticsManager>& t) {
    t.Field("m_playTimeRecordInterval", &AnalyticsManager::m_playTimeRecordInterval);
}

SAKANOVA_REGISTER_COMPONENT(AnalyticsManager)

namespace {
engine::Engine& E() {
    return *engine::Engine::Current();
}
engine::AnalyticsService& Service() {
    return *E().services().analytics;
}
// Zero-pads to at least `width` digits and never cuts: Pad(7, 3) gives "007", Pad(1234, 3) gives
// "1234".
std::string Pad(int v, int width) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}
Mode SavedMode() {
    UserDataManager* u = UserDataManager::TryInstance();
    return u ? u->ABTest() : Mode::Default;
}
// Every event the manager sends is stamped with the game's wall clock and the play time.
engine::AnalyticsEvent Event(const char* kind, const std::string& name, double playTime) {
    engine::AnalyticsEvent e;
    e.kind = kind;
    e.name = name;
    e.timeMs = E().clock().NowLocalMs();
    e.playTime = playTime;
    return e;
}
}  // namespace

// Calls `complete` before returning, and starts no clock: that is StartTracking's work.
void AnalyticsManager::Load(std::function<void()> complete) {
    Service().Initialize();
    complete();
}

void AnalyticsManager::OnDestroy() {
    // The receiver's lambda holds `this`, so it must not outlive this component. TryInstance
    // covers a GameManager that is already gone.
    if (m_pauseReceiver)
        if (GameManager* gm = GameManager::TryInstance()) gm->RemovePauseReceiver(m_pauseReceiver);
    m_pauseReceiver = 0;
}

void AnalyticsManager::DesignEvent(const std::string& name) {
    Service().Send(Event("design", name, PlayTime()));
}

void AnalyticsManager::DesignEvent(const std::string& name, double value) {
    engine::AnalyticsEvent e = Event("design", name, PlayTime());
    e.value = value;
    Service().Send(std::move(e));
}

void AnalyticsManager::ProgressionEvent(const std::string& status, const std::string& p1,
                                        const std::string& p2) {
    engine::AnalyticsEvent e = Event("progression", status, PlayTime());
    e.fields = {{"p1", p1}, {"p2", p2}};
    Service().Send(std::move(e));
}

void AnalyticsManager::CustomEvent(const std::string& name, const std::map<std::string, std::string>& data) {
    engine::AnalyticsEvent e = Event("custom", name, PlayTime());
    // The map hands over its fields sorted by key, whatever order the caller filled them in.
    e.fields.assign(data.begin(), data.end());
    Service().Send(std::move(e));
}

void AnalyticsManager::AdEvent(const std::string& action, const std::string& network,
                               const std::string& placement) {
    engine::AnalyticsEvent e = Event("ad", action, PlayTime());
    e.fields = {{"network", network}, {"placement", placement}};
    Service().Send(std::move(e));
}

int AnalyticsManager::RecordInterval() const {
    return m_playTimeRecordInterval > 0 ? m_playTimeRecordInterval : 60;
}

// Whole intervals played: 150 at an interval of 60 gives 2. The cap is applied before the cast,
// because a double beyond int's range has no defined conversion.
int AnalyticsManager::RecordsReached() const {
    return static_cast<int>(std::min(std::floor(m_time / RecordInterval()), 2.0e9));
}

void AnalyticsManager::StartTracking() {
    UserDataManager* user = UserDataManager::instance();
    m_time = user->PlayTime();
    if (!std::isfinite(m_time) || m_time < 0) m_time = 0;  // a damaged saved time starts over
    // From record 500 on the record count is no longer stored, but the play time is: count from
    // the record the saved time has reached, or the first frame would take a record at once and
    // overwrite the last visit before the offline earnings are counted from it.
    m_prevRecord = std::max(user->Record(), RecordsReached());
    // Set before the events below, so that PlayTime() stamps them with the checked m_time instead
    // of the raw saved value.
    m_start = true;
    if (m_playTimeRecordInterval <= 0)
        engine::Log::Write("AnalyticsManager : m_playTimeRecordInterval " +
                           std::to_string(m_playTimeRecordInterval) + " is not above 0, 60 is used");

    engine::LocalDateTime last = user->GetDay();
    // Counting from midnight of the saved day makes this a calendar test: a day saved at 23:50 and
    // a start at 00:05 the next morning give 86,700,000 ms, past the limit after only 15 minutes.
    last.hour = last.minute = last.second = last.millisecond = 0;
    int64_t since = E().clock().NowLocalMs() - engine::WallClock::ToMs(last);
    if (since >= 86400000LL) {
        Mode mode = user->ABTest();
        int day = user->Day();
        // Play time since the previous day report, so it must be read before the mark moves to
        // m_time below. With 5400 played and the mark at 3600 it is 1800.
        double played = m_time - user->PrevRetensionPlayTime();
        if (mode == Mode::Default)
            DesignEvent("RetenionPlayTime:Day" + Pad(day, 2), played);
        else
            DesignEvent(std::string("AB:RetenionPlayTime:Day") + ModeName(mode) + Pad(day, 2), played);
        user->SetDay();
        // The day number rises by one however many calendar days have passed.
        user->SetDay(day + 1);
        if (mode == Mode::Default)
            DesignEvent("Retention:Day" + Pad(day + 1, 2));
        else
            DesignEvent(std::string("AB:Retention:Day") + ModeName(mode) + Pad(day + 1, 2));
        user->SetPrevRetensionPlayTime(m_time);
    }

    GameManager* gm = GameManager::instance();
    // A repeated start replaces its receiver, or each pause would be handled twice.
    if (m_pauseReceiver) gm->RemovePauseReceiver(m_pauseReceiver);
    m_pauseReceiver = gm->AddPauseReceiver([this](bool pause) { OnPause(pause); });
}

void AnalyticsManager::Update() {
    if (!m_start) return;
    // Unscaled, so slowing or speeding up the game's time does not distort the play time.
    double dt = engine::FrameTime::UnscaledDelta();
    m_time += dt;
    m_stepTime += dt;
    int r = RecordsReached();
    // A long frame that crosses several intervals sends one event, for the latest: going from 3 to
    // 5 reports only 5.
    if (r > m_prevRecord) {
        UserDataManager* user = UserDataManager::instance();
        user->SetLastConnectTime(E().clock().Now());
        if (r < kRecordEventsBelow) {
            user->SetPlayTime(m_time);
            user->SetRecord(r);
            Mode mode = user->ABTest();
            if (mode == Mode::Default)
                DesignEvent("PlayTime:" + std::to_string(r));
            else
                DesignEvent(std::string("AB:PlayTime") + ModeName(mode) + ":" + std::to_string(r));
        }
    }
    m_prevRecord = r;
}

void AnalyticsManager::StepEnd(int stageNo, int stepNo) {
    Mode mode = SavedMode();
    if (mode == Mode::Default)
        DesignEvent("StepTime:Stage" + Pad(stageNo, 3) + ":Step" + Pad(stepNo, 2), m_stepTime);
    else
        DesignEvent(
            std::string("AB:StepTime:Stage") + ModeName(mode) + Pad(stageNo, 3) + ":Step" + Pad(stepNo, 2),
            m_stepTime);
}

void AnalyticsManager::StepTimeSave() {
    if (auto* u = UserDataManager::TryInstance()) u->SetStepTime(m_stepTime);
}

void AnalyticsManager::OnPause(bool pause) {
    if (!pause) return;
    UserDataManager* user = UserDataManager::TryInstance();
    if (!user) return;
    // Before tracking starts m_time has not been taken from the save, and writing it would
    // overwrite the stored play time.
    if (m_start) user->SetPlayTime(m_time);
    user->SetStepTime(m_stepTime);
    user->SetLastConnectTime(E().clock().Now());
    // The quit notice forces no save of its own: without this the offline earnings of the
    // next start could count from an older visit.
    user->SaveStageData(true);
}

// Events sent before StartTracking carry the saved play time, or 0 when there is no user data yet.
double AnalyticsManager::PlayTime() const {
    if (m_start) return m_time;
    UserDataManager* u = UserDataManager::TryInstance();
    return u ? u->PlayTime() : 0.0;
}

}  // namespace sakanova
