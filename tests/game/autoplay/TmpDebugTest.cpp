/*
 * Plays restaurant 3 for 90 game seconds from a small prepared save, with the self-playing boss
 * steering, and prints how he gets on. It makes no checks: the printed lines are its whole result.
 */
#include <gtest/gtest.h>
#include "game/autoplay/AutoplayBoss.h"
#include "game/autoplay/AutoplayRun.h"
#include "game/save/SaveTestSupport.h"
#include "game/stage/Stage.h"
#include "game/core/GameManager.h"
#include "game/characters/PlayerController.h"
#include "game/progress/PayToOpen.h"
namespace sakanova {
TEST(TmpDebug, Stage3) {
    test::SaveFixture f;
    f.PutJson("GameData", R"({"CurrentStageNo":3,"OpenStageList":[1,2,3],"Money":200})");
    f.h.Start();
    AutoplayBoss boss(1);
    for (int s = 0; s < 90; ++s) {
        // Steering comes before each 1/60 s step, so 60 rounds make one game second.
        for (int i = 0; i < 60; ++i) { boss.Steer(f.h.engine()); f.h.RunSeconds(1.0/60); }
        Stage* st = GameManager::instance()->CurrentStage;
        // Prints at s = 0, 3, … 87, each time after that second has been played.
        if (!st || s % 3) continue;
        auto p = st->PlayerController()->transform()->position();
        std::string shown;
        for (auto& r : st->payToOpenList) if (r.Get() && r.Get()->gameObject()->activeInHierarchy() && !r.Get()->Open) shown += r.Get()->gameObject()->name() + "(" + std::to_string(r.Get()->m_remainPrice) + ") ";
        printf("t=%d lv=%d pos=%.1f,%.1f goal=%d spot=%s shown=%s\n", s, st->StageLv, p.x, p.z, (int)boss.Goal().kind, boss.Goal().spot ? boss.Goal().spot->gameObject()->name().c_str() : "-", shown.c_str());
    }
}
}
