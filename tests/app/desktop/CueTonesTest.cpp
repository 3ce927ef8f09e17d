#include "app/desktop/CueTones.h"

#include <gtest/gtest.h>

#include "game/characters/PathController.h"
#include "game/seating/ChairSeat_TableTuna.h"
#include "game/stacks/ChairDishObjectStack.h"
#include "game/stacks/CookObjectStack.h"
#include "game/stacks/DishObjectStack.h"
#include "game/stacks/TunaStack.h"
#include "game/stations/ChefSeat.h"
#include "game/stations/CounterSeat.h"
#include "game/stations/FishingSeat.h"

namespace sakanova::desktop {
namespace {

// Every cue the game's stations play out of the box has an effect on the desktop: the cues
// are named the game's way ("Cash"), the effects the synthesiser's ("coin").
TEST(CueTones, EveryStationCueSoundsOnTheDesktop) {
    struct Case {
        const char* who;
        std::string cue;
    };
    const Case cases[] = {
        {"fishing place", FishingSeat().m_audio},
        {"chef", ChefSeat().m_audio},
        {"cook's pile", CookObjectStack().m_audio},
        {"chair's plates", ChairDishObjectStack().m_audio},
        {"washer", DishObjectStack().m_audio},
        {"washer's drop", DishObjectStack().m_audioStack},
        {"tuna pile", TunaStack().m_audio},
        {"till", CounterSeat().m_audio},
        {"tuna table", ChairSeat_TableTuna().m_audio},
        {"customer sent to a chair", PathController().m_audio},
    };
    for (const Case& c : cases) EXPECT_NE(CueTones::Of(c.cue), CueTone::None) << c.who << ": " << c.cue;
}

TEST(CueTones, NamesMatchWithoutRegardToCaseAndUnknownOnesAreSilent) {
    EXPECT_EQ(CueTones::Of("Cash"), CueTone::Coin);
    EXPECT_EQ(CueTones::Of("CASH"), CueTones::Of("cash"));
    EXPECT_EQ(CueTones::Of("Drop"), CueTone::Pop);
    EXPECT_EQ(CueTones::Of(""), CueTone::None);
    EXPECT_EQ(CueTones::Of("Thunder"), CueTone::None);
}

}  // namespace
}  // namespace sakanova::desktop
