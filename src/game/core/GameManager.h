#pragma once
// The life of the game: the start-up chain, building the stage in play, stage travel,
// offline earnings and the pause and quit notices.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ReflectDecl.h"
#include "game/core/Enums.h"
#include "game/core/SingletonComponent.h"

namespace sakanova {

class Stage;
class StageSpawn;

class GameManager : public SingletonComponent<GameManager> {
    SAKANOVA_COMPONENT(GameManager)
  public:
    using Action = std::function<void()>;
    using Loader = std::function<void(Action)>;

    // One template per stage, in stage order, named inside the content folder without
    // ".json" ("Stage/Stage01" is content/Stage/Stage01.json).
    std::vector<std::string> stageList = {"Stage/Stage01"};
    bool Develop = false;
    int CurrentStageNo = 1;
    GameStep gameStep = GameStep::Loading;
    Stage* CurrentStage = nullptr;

    static void Reflect(engine::FieldTable<GameManager>& t);

    GameManager();
    ~GameManager() override;
    void Init() override;
    // The entry point, once the first scene has loaded.
    static void OnGameStart();

    void Load(Action action) override;
    void LoadProcess(std::vector<Loader> loadList, int count);
    void GetABTest(int count, Action action);
    void LoadComplete();
    void LoadStage(bool init);
    void Travel(int no);

    // Calls `callback` after `seconds` of game time, only if `owner` still exists then.
    static uint64_t Delay(engine::GameObject* owner, float seconds, Action callback);

    void OnApplicationPause(bool pause);
    void OnApplicationQuit();
    int AddPauseReceiver(std::function<void(bool)> fn);
    void RemovePauseReceiver(int id);

    int CurrentStageNo_Real() const;
    int CurrentStageNo_ForSave() const { return CurrentStageNo - 1; }
    int StageListCount() const { return static_cast<int>(stageList.size()); }
    bool IsBuffetStage(int no) const;
    bool firstInstall() const { return m_firstInstall; }

    // Builds the stage object for a template at once, instead of from the engine's templates a
    // share a frame (tests give their own stages).
    std::function<Stage*(const std::string& templateName)> spawnStage;
    // Clears what else a travel leaves behind on the interface, after the HUD's own clear.
    std::function<void()> onClearInGameUI;
    // Offline earnings for `minutes` away; the stage's own reckoning when unset (tools and
    // tests supply their own).
    std::function<int64_t(int minutes)> offlineIncome;

  private:
    void StartChain();
    void AfterAB();
    void SpawnStageStep(bool init, const std::string& name);
    void InitializeStage(bool init, const std::string& name);
    void FinishLoadStageWhenFloorStands();
    void FinishLoadStage();
    void RaisePause(bool pause);

    bool m_firstInstall = false;
    std::unique_ptr<StageSpawn> m_stageSpawn;  // the stage being built, a share a frame
    std::vector<std::pair<int, std::function<void(bool)>>> m_pauseReceivers;
    int m_nextReceiver = 1;
};

}  // namespace sakanova
