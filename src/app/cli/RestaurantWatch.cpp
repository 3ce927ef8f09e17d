/*
 * Samples the current stage once per frame and turns the running totals in PlayStats into figures
 * for one watched stretch. The first frame that finds a stage records the baselines; later frames
 * fill the hour buckets and time how long plate piles and washers stay full. The report then sets
 * customers served, bundles paid and the saved pile against those baselines.
 */
#include "app/cli/RestaurantWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/characters/ServingWorkerController.h"
#include "game/core/GameManager.h"
#include "game/core/PlayStats.h"
#include "game/save/UserDataManager.h"
#include "game/seating/ChairSeat.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stage/Stage.h"

namespace sakanova::cli {

namespace {

Stage* CurrentStage() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? gm->CurrentStage : nullptr;
}

// Reads the pile stored under index -1, or 0 while no user data manager exists. The baseline and
// the report both read it here, so their difference is the growth.
int64_t SavedCounterPile() {
    UserDataManager* user = UserDataManager::TryInstance();
    return user ? user->GetMoneyStack(-1) : 0;
}

}  // namespace

void RestaurantWatch::Frame(double gameSeconds) {
    Stage* stage = CurrentStage();
    if (!stage) return;
    const PlayStats& stats = PlayStats::Current();
    if (!m_started) {
        m_started = true;
        m_start = gameSeconds;
        m_servedAtStart = stats.customersServed;
        m_bundlesPaidAtStart = stats.bundlesPaid;
        m_savedPileAtStart = SavedCounterPile();
    }
    m_now = gameSeconds;
    // Hours run from the first watched frame: with a start of 1000, a frame at 8300 gives
    // floor(7300 / 3600) = 2. The clamp keeps a negative value out of the cast to size_t.
    size_t hour = static_cast<size_t>(std::max(0.0, std::floor((gameSeconds - m_start) / 3600.0)));
    if (m_servedByHour.size() <= hour) m_servedByHour.resize(hour + 1, 0);
    int64_t servedSoFar = stats.customersServed - m_servedAtStart;
    int64_t before = 0;
    // The current hour gets what the earlier ones do not account for: 12 served so far, with 5 and
    // 4 in hours 0 and 1, leaves 3 for hour 2. Assigning instead of adding lets this run again on
    // each frame.
    for (size_t h = 0; h < hour; ++h) before += m_servedByHour[h];
    m_servedByHour[hour] = servedSoFar - before;

    auto watch = [&](const Stack* pile, bool full) {
        // A pile on an inactive object counts as not full, which also ends a stretch already being
        // timed.
        if (!pile->gameObject()->activeInHierarchy()) full = false;
        auto it = m_fullSince.find(pile->id());
        if (full && it == m_fullSince.end()) m_fullSince.emplace(pile->id(), gameSeconds);
        if (!full && it != m_fullSince.end()) m_fullSince.erase(it);
        // Updated while the pile is still full, so one that never empties counts too: full since
        // 100 and still full at 130 gives 30.
        if (full) m_longestFull = std::max(m_longestFull, gameSeconds - m_fullSince[pile->id()]);
    };
    for (ChairDishObjectStack* plates :
         stage->gameObject()->GetComponentsInChildren<ChairDishObjectStack>(true))
        watch(plates, plates->StackCount() >= ChairDishObjectStack::MaxCount());
    for (DishObjectStack* washer : stage->gameObject()->GetComponentsInChildren<DishObjectStack>(true))
        watch(washer, washer->RemainCount() <= 0);
}

nlohmann::json RestaurantWatch::Report() const {
    const PlayStats& stats = PlayStats::Current();
    return {
        {"customersServed", stats.customersServed - m_servedAtStart},
        {"customersServedPerHour", m_servedByHour},
        {"dishesEaten", stats.dishesEaten},
        {"dishesCooked", stats.dishesCooked},
        {"fishCaught", stats.fishCaught},
        {"bundlesPaid", stats.bundlesPaid - m_bundlesPaidAtStart},
        {"counterPileSavedGrowth", SavedCounterPile() - m_savedPileAtStart},
        {"longestFullPlatePileSeconds", m_longestFull},
        {"watchedSeconds", m_now - m_start},
    };
}

void RestaurantWatch::DismissServers() {
    Stage* stage = CurrentStage();
    if (!stage) return;
    for (ServingWorkerController* server : stage->scene()->FindObjectsOfType<ServingWorkerController>())
        if (server->gameObject()->activeInHierarchy()) server->Fire();
}

}  // namespace sakanova::cli
