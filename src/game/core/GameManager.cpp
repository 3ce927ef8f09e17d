#include "game/core/GameManager.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/log/Log.h"
#include "engine/resources/TemplateLibrary.h"
#include "engine/scene/Reflect.h"
#include "engine/time/FrameWork.h"
#include "game/characters/BuildStageNavMesh.h"
#include "game/characters/CameraFollow.h"
#include "game/characters/InputManager.h"
#include "game/characters/NPCGenerateManager.h"
#include "game/core/BuffManager.h"
#include "game/core/OfflineEarning.h"
#include "game/core/StageSpawn.h"
#include "game/core/VariableManager.h"
#include "game/data/DataManager.h"
#include "game/effects/EffectManager.h"
#include "game/save/UserDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/stacks/PickupObjectManager.h"
#include "game/stage/Stage.h"
#include "game/ui/LocalizeManager.h"
#include "game/ui/UIInGame.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIWorldPanels.h"

namespace sakanova {

// These strings are the field names used in templates. The stage list check looks up "stageList"
// by the same name, so a rename here must be made there and in the scene too.
void GameManager::Reflect(engine::FieldTable<GameManager>& t) {
    t.Field("stageList", &GameManager::stageList);
    t.Field("Develop", &GameManager::Develop);
}

SAKANOVA_REGISTER_COMPONENT(GameManager)

namespace {
std::string Format2(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}
std::string Format3(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", v);
    return buf;
}
// Dereferences without a test, so callers must run while an engine is current.
engine::Engine& E() {
    return *engine::Engine::Current();
}
}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::Init() {
    SingletonComponent::Init();
    // 60 frames per second and a screen that never sleeps are the front end's to honour.
    gameStep = GameStep::Loading;
    UIManager::instance()->SetUI(UIType::Loading);
    // Through the registered instance: a notice that comes after the manager is gone is dropped
    // instead of reaching a destroyed object.
    E().onApplicationPause = [](bool pause) {
        if (auto* gm = TryInstance()) gm->OnApplicationPause(pause);
    };
    E().onApplicationQuit = [] {
        if (auto* gm = TryInstance()) gm->OnApplicationQuit();
    };
}

void GameManager::OnGameStart() {
    instance()->StartChain();
}

void GameManager::StartChain() {
    engine::Log::Write("OnGameStart");
    // m_firstInstall decides two later steps: whether GetABTest is asked at all, and whether
    // LoadComplete sends the first day's event.
    if (!E().prefs().HasKey("GameData")) {
        m_firstInstall = true;
        engine::Log::Write("First Install");
    }
    // Each later step sits inside the callback of the one before, so CurrentStageNo holds the
    // saved number before analytics, ads or a stage are touched.
    UserDataManager::instance()->Load([this] {
        CurrentStageNo = UserDataManager::instance()->CurrentStageNo();
        engine::Log::Write("Analytics Init");
        AnalyticsManager::instance()->Load([this] {
            engine::Log::Write("Analytics Initialized");
            if (m_firstInstall)
                GetABTest(5, [this] { AfterAB(); });
            else
                AfterAB();
        });
    });
}

// Polls once a second until the remote values are ready. Starting from 5 it looks up to six times
// with five waits between, then calls action anyway, so a missing connection delays the start but
// does not stop it.
void GameManager::GetABTest(int count, Action action) {
    auto& analytics = *E().services().analytics;
    if (analytics.RemoteConfigReady()) {
        try {
            if (auto value = analytics.GetRemoteConfig("ABTest")) {
                engine::Log::Write("ABTest Value : " + *value);
                // A value other than "B" counts as A; when no value comes back the mode is left
                // alone.
                UserDataManager::instance()->SetABTest(*value == "B" ? Mode::B : Mode::A);
            }
        } catch (const std::exception& e) {
            // A broken remote value must not stop the start; the mode stays as it is.
            engine::Log::Write(std::string("ABTest read failed : ") + e.what());
        }
        // Called outside the try, so an exception from the rest of the start is not logged as a
        // failed read.
        action();
        return;
    }
    engine::Log::Write(std::to_string(count));
    if (count <= 0) {
        action();
        return;
    }
    // The gauge creeps over the first fifth while waiting: count 5 gives 0, count 3 gives 0.08,
    // count 1 gives 0.16, and AfterAB then sets 0.2.
    UIManager::instance()->SetLoadingGauge(0.2f * static_cast<float>(5 - count) / 5.0f, 0.2f);
    Delay(gameObject(), 1.0f, [this, count, action] { GetABTest(count - 1, action); });
}

void GameManager::AfterAB() {
    auto* ui = UIManager::instance();
    ui->SetLoadingGauge(0.2f, 0.1f);
    engine::Log::Write(std::string("AB Type : ") + ModeName(UserDataManager::instance()->ABTest()));
    engine::Log::Write("AdsManager Init");
    AdsManager::instance()->Load([this, ui] {
        engine::Log::Write("AdsManager Initialized");
        ui->SetLoadingGauge(0.5f, 0.5f);
        Delay(gameObject(), 0.5f, [this] { Load([] {}); });
    });
}

void GameManager::Load(Action action) {
    UIManager::instance()->SetLoadingGauge(0.6f, 0.1f);
    engine::Log::Write("GameManager Initialize");
    std::vector<Loader> list = {
        [](Action a) { LocalizeManager::instance()->Load(a); },
        [](Action a) { DataManager::instance()->Load(a); },
        [](Action a) { InputManager::instance()->Load(a); },
        [](Action a) { UIManager::instance()->Load(a); },
        [](Action a) { PickupObjectManager::instance()->Load(a); },
        [](Action a) { CameraFollow::instance()->Load(a); },
        [](Action a) { BuffManager::instance()->Load(a); },
    };
    // The 7 must equal the number of loaders above, since LoadProcess works out the gauge from it.
    // The action below runs as soon as LoadProcess returns, which does not mean the loaders have
    // finished; LoadComplete is the step that follows the last one.
    LoadProcess(std::move(list), 7);
    action();
}

void GameManager::LoadProcess(std::vector<Loader> loadList, int count) {
    if (loadList.empty()) {
        LoadComplete();
        return;
    }
    // One manager's tables a frame: all of them at once held the loading screen for over a
    // millisecond. The next starts a frame after this one is done, so nothing nests.
    Loader first = loadList.front();
    engine::ScopedFrameWork work("game data load");
    first([this, rest = std::move(loadList), count]() mutable {
        rest.erase(rest.begin());
        float done = static_cast<float>(count - static_cast<int>(rest.size()));
        UIManager::instance()->SetLoadingGauge(0.5f + 0.3f * done / static_cast<float>(count), 0.1f);
        Delay(gameObject(), 0.0f,
              [this, rest = std::move(rest), count]() mutable { LoadProcess(std::move(rest), count); });
    });
}

void GameManager::LoadComplete() {
    engine::Log::Write("GameManager LoadComplete");
    UIManager::instance()->SetLoadingGauge(1.0f, 0.3f);
    auto* user = UserDataManager::instance();
    if (m_firstInstall) {
        Mode mode = user->ABTest();
        // Default yields "Retention:Day00", while mode B yields "AB:Retention:DayB00".
        if (mode == Mode::Default)
            AnalyticsManager::instance()->DesignEvent("Retention:Day" + Format2(0));
        else
            AnalyticsManager::instance()->DesignEvent(std::string("AB:Retention:Day") + ModeName(mode) +
                                                      Format2(0));
        m_firstInstall = false;
        user->SetDay();
    }
    AdsManager::instance()->RefreshAdsState();
    AnalyticsManager::instance()->StartTracking();
    Delay(gameObject(), 0.6f, [this] { LoadStage(true); });
}

// Pooled objects, customers and effects are cleared before the stage they belong to is destroyed.
// CurrentStage is set to null at once, because the new stage arrives only after a delay and code
// running in between must not find the destroyed one.
void GameManager::LoadStage(bool init) {
    PickupObjectManager::instance()->Clear();
    NPCGenerateManager::instance()->Clear();
    EffectManager::instance()->Clear();
    if (CurrentStage) {
        CurrentStage->Clear();
        E().scene().DestroyImmediate(CurrentStage->gameObject());
        CurrentStage = nullptr;
    }
    // A stage still being built is cancelled here, since it is not yet in CurrentStage and the
    // block above does not reach it.
    if (m_stageSpawn) {
        m_stageSpawn->Cancel();
        m_stageSpawn.reset();
    }
    if (!init) UIManager::instance()->SetLoadingGauge(0.3f, 0.1f);
    Delay(gameObject(), 0.1f, [this, init] {
        if (stageList.empty()) {
            // Broken content: say so and stay on the loading screen rather than crash.
            engine::Log::Write("LoadStage : no stage templates, nothing to build");
            return;
        }
        // The index is in range because the list was just found not empty and CurrentStageNo_Real
        // wraps the number into it.
        const std::string name = stageList.at(static_cast<size_t>(CurrentStageNo_Real()));
        // When this hook is set it delivers the stage in one call and the step-by-step build is
        // bypassed.
        if (spawnStage) {
            CurrentStage = spawnStage(name);
            InitializeStage(init, name);
            return;
        }
        // The restaurant's objects a share a frame, then its start: no frame of the loading
        // screen stops for the whole stage.
        m_stageSpawn = std::make_unique<StageSpawn>(E(), name);
        SpawnStageStep(init, name);
    });
}

void GameManager::SpawnStageStep(bool init, const std::string& name) {
    // An unfinished build asks to be called again through a zero delay, which lets a frame pass
    // between two shares of work.
    if (!m_stageSpawn->Step()) {
        Delay(gameObject(), 0.0f, [this, init, name] { SpawnStageStep(init, name); });
        return;
    }
    // The last step only woke the built objects (little work): the stage starts in the same
    // frame, before any of them runs its Start.
    CurrentStage = m_stageSpawn->stage();
    m_stageSpawn.reset();
    InitializeStage(init, name);
}

void GameManager::InitializeStage(bool init, const std::string& name) {
    if (!CurrentStage) {
        // A template that gives no stage leaves an empty restaurant object.
        auto* go = E().scene().CreateObject(name);
        CurrentStage = go->AddComponent<Stage>();
    }
    {
        // The restored restaurant's stations, staff, customers and goods.
        engine::ScopedFrameWork work("stage start");
        CurrentStage->Initialize();
        if (init)
            NPCGenerateManager::instance()->Load([] {});
        else
            UIManager::instance()->SetLoadingGauge(1.0f, 0.4f);
    }
    Delay(gameObject(), 0.5f, [this] { FinishLoadStageWhenFloorStands(); });
}

// The stage's floor is built a few tiles a frame after Initialize; the restaurant opens once it
// stands (a large restaurant may take longer than the half second).
void GameManager::FinishLoadStageWhenFloorStands() {
    // Looks again after each frame while tiles are still being laid; a missing stage does not hold
    // up the opening.
    if (CurrentStage && StageNavMeshLoading(CurrentStage)) {
        Delay(gameObject(), 0.0f, [this] { FinishLoadStageWhenFloorStands(); });
        return;
    }
    FinishLoadStage();
}

void GameManager::FinishLoadStage() {
    gameStep = GameStep::InGame;
    UIManager::instance()->SetUI(UIType::InGame);
    auto* user = UserDataManager::instance();
    AnalyticsManager::instance()->SetStepTime(user->StepTime());

    int64_t nowMs = E().clock().NowLocalMs();
    int64_t lastMs = engine::WallClock::ToMs(user->LastConnectTime());
    int64_t minutes = OfflineEarning::MinutesAway(lastMs, nowMs);
    // Time away below the minimum is passed over. Above it the offlineIncome hook, when set,
    // replaces the normal offer, and an income of zero or less opens no popup.
    if (minutes >= VariableManager::instance()->IncomeTimeMinMinute && CurrentStage) {
        int m = static_cast<int>(minutes);
        int64_t income = offlineIncome ? offlineIncome(m) : OfflineEarning::Offer(*CurrentStage, m);
        engine::Log::Write("Offline earnings : " + std::to_string(m) + " minutes, offer " +
                           std::to_string(income));
        if (income > 0) {
            UIManager::instance()->SetPopup(PopupType::Income, {UIParam{income}}, true);
        }
    }

    // The flag is cleared as the events go out, so they are sent once for each time it is set. In
    // mode B at stage 3 the first event carries "203" and "001".
    if (user->InitLog()) {
        user->SetInitLog(false);
        AnalyticsManager::instance()->ProgressionEvent(
            "Start", std::to_string(static_cast<int>(user->ABTest())) + Format2(CurrentStageNo), Format3(1));
        AnalyticsManager::instance()->CustomEvent(
            "Start", {{"StageNo", Format3(CurrentStageNo)}, {"Step", Format3(1)}});
    }
    engine::Log::Write("GameStep : InGame");
}

void GameManager::Travel(int no) {
    if (no == CurrentStageNo) return;
    auto* user = UserDataManager::instance();
    // The time and data of the restaurant being left are stored while CurrentStageNo still names
    // it; the number changes further down.
    user->SetLastConnectTime(E().clock().Now());
    user->SaveStageData(true);
    AnalyticsManager::instance()->StepTimeSave();
    if (UIInGame* hud = UIManager::instance()->GetUI<UIInGame>()) hud->Clear();
    if (onClearInGameUI) onClearInGameUI();
    UIWorldPanels::Clear();  // also without a HUD: nothing of the restaurant left behind stays up
    CurrentStageNo = no;
    user->SetCurrentStageNo(no);
    AdsManager::instance()->SetInterstitial(false);
    // Drops the old stage's listeners before the new stage is built, so its objects can subscribe
    // to a clean list.
    BuffManager::instance()->Clear();
    // Saved stages are keyed from 0: travelling to stage 3 looks for "StageData2". Data is added
    // only where none exists, so a return visit keeps its progress.
    if (!E().prefs().HasKey("StageData" + std::to_string(no - 1))) user->AddStageData(no - 1);
    gameStep = GameStep::Loading;
    UIManager::instance()->SetUI(UIType::Loading);
    LoadStage(false);
}

// The callback is registered under the owner's id, or 0 without an owner. The returned number is
// the scheduler's own handle for it.
uint64_t GameManager::Delay(engine::GameObject* owner, float seconds, Action callback) {
    return E().scheduler().After(owner ? owner->id() : 0, seconds, std::move(callback));
}

void GameManager::OnApplicationPause(bool pause) {
    // Saved before the listeners are told, so what they change in response is not part of this
    // save.
    if (pause) UserDataManager::instance()->SaveStageData(true);
    engine::Log::Write(std::string("Pause : ") + (pause ? "True" : "False"));
    RaisePause(pause);
}

void GameManager::OnApplicationQuit() {
    engine::Log::Write("Pause : True");
    // Listeners hear a quit as a pause and need no separate case for it.
    RaisePause(true);
}

void GameManager::RaisePause(bool pause) {
    // The copy is called to its end, so a receiver removed during the round still gets this one
    // call.
    auto receivers = m_pauseReceivers;  // a listener may unsubscribe while being told
    for (auto& [id, fn] : receivers) fn(pause);
}

// The returned id is the only key RemovePauseReceiver accepts, so the caller has to keep it.
int GameManager::AddPauseReceiver(std::function<void(bool)> fn) {
    m_pauseReceivers.emplace_back(m_nextReceiver, std::move(fn));
    return m_nextReceiver++;
}

void GameManager::RemovePauseReceiver(int id) {
    std::erase_if(m_pauseReceivers, [id](const auto& r) { return r.first == id; });
}

int GameManager::CurrentStageNo_Real() const {
    int c = StageListCount();
    if (c <= 0) return 0;
    // Stages repeat once the list is used up: with three entries, stages 1 and 4 both give index
    // 0. C++ keeps the sign of a negative remainder, so stage 0 gives -1, which the next line
    // turns into 2.
    int r = (CurrentStageNo - 1) % c;
    return r < 0 ? r + c : r;
}

// Here the number is an index from 0, without the step of one that CurrentStageNo_Real takes off:
// with three entries, 3 wraps to the first template. A template whose m_buffet is absent or not a
// boolean counts as no buffet.
bool GameManager::IsBuffetStage(int no) const {
    int c = StageListCount();
    if (c <= 0) return false;
    int i = no % c;
    if (i < 0) i += c;
    // Read from the template itself, without building the stage.
    auto flag = E().templates().PeekField(stageList[static_cast<size_t>(i)], "Stage", "m_buffet");
    return flag && flag->is_boolean() && flag->get<bool>();
}

}  // namespace sakanova
