/*
 * Follows a run frame by frame and gathers the points and marks of its chart. Frame compares the
 * stage in play with the restaurant and step it saw last, marks the differences and samples the
 * money once a game minute; Finish adds the closing sample. While no stage is in play, Frame
 * records nothing.
 */
#include "app/cli/PlayChart.h"

#include "game/core/Enums.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"

namespace sakanova::cli {

namespace {
// Gives null unless the game is InGame; *gm is set either way and may itself be null.
Stage* InPlay(GameManager** gm) {
    *gm = GameManager::TryInstance();
    return *gm && (*gm)->gameStep == GameStep::InGame ? (*gm)->CurrentStage : nullptr;
}
}  // namespace

SvgChart PlayChart::Init() {
    SvgChart c;
    c.title = "Money over the run";
    c.xLabel = "game minutes";
    c.yLabel = "money";
    // Sample fills these series by index, so their order must stay held, earned, spent.
    c.series = {{"money held", "#1f6fb4", {}}, {"earned", "#2a9d4a", {}}, {"spent", "#d2691e", {}}};
    return c;
}

std::string PlayChart::StepText() {
    GameManager* gm = nullptr;
    Stage* stage = InPlay(&gm);
    if (!stage) return {};
    return "step " + std::to_string(stage->StageLv) + " of " +
           std::to_string(stage->stageProgressDataList.size()) + " (restaurant " +
           std::to_string(gm->CurrentStageNo) + ")";
}

void PlayChart::Sample(double minute) {
    const PlayStats& s = PlayStats::Current();
    UserDataManager* user = UserDataManager::TryInstance();
    m_chart.series[0].points.emplace_back(minute, user ? user->Money() : 0);
    m_chart.series[1].points.emplace_back(minute, static_cast<double>(s.moneyEarned));
    m_chart.series[2].points.emplace_back(minute, static_cast<double>(s.moneySpent));
}

void PlayChart::Frame(double gameSeconds) {
    const double minute = gameSeconds / 60.0;
    GameManager* gm = nullptr;
    if (Stage* stage = InPlay(&gm)) {
        if (gm->CurrentStageNo != m_stageNo) {
            // The first restaurant of the run is no travel; each later one is.
            if (m_stageNo >= 0)
                m_chart.marks.push_back(
                    {minute, "travel", "to restaurant " + std::to_string(gm->CurrentStageNo)});
            // Starting from the step the new restaurant is already at keeps its earlier steps from
            // being marked.
            m_stageNo = gm->CurrentStageNo;
            m_lv = stage->StageLv;
        }
        // A jump from 3 to 5 between two frames marks both step 3 and step 4.
        while (m_lv < stage->StageLv) {
            ++m_lv;
            ++m_stepMarks;
            m_chart.marks.push_back({minute, "step", "step " + std::to_string(m_lv - 1)});
        }
        if (minute >= m_nextSample) {
            Sample(minute);
            // Counts on from the due minute and not the current one, so a sample taken at 1.01
            // leaves the next due at 2.
            m_nextSample += 1.0;
        }
    }
}

void PlayChart::Finish(double gameSeconds) {
    if (m_stageNo >= 0) Sample(gameSeconds / 60.0);
}

}  // namespace sakanova::cli
