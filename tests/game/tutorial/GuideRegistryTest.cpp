// The guide registry: every kind of stage script entry has a maker, each maker puts its own
// entry on the script holder (a registration copied from a neighbour would make the wrong one),
// and the wait entry reads its seconds from the Variable.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <typeindex>

#include "engine/meta/EnumNames.h"
#include "game/core/Function.h"
#include "game/stage/Stage.h"
#include "game/stage/StageTestSupport.h"
#include "game/tutorial/GuideContext.h"
#include "game/tutorial/GuideRegistry.h"
#include "game/tutorial/Tutorial_AdsOn.h"
#include "game/tutorial/Tutorial_CameraMove.h"
#include "game/tutorial/Tutorial_CameraMove_EnterChairNpc.h"
#include "game/tutorial/Tutorial_CameraMove_ExitChairNpc.h"
#include "game/tutorial/Tutorial_CheckPickupFish.h"
#include "game/tutorial/Tutorial_CheckPickupFish2.h"
#include "game/tutorial/Tutorial_CookComplete.h"
#include "game/tutorial/Tutorial_GuideArrow_CounterSeat.h"
#include "game/tutorial/Tutorial_GuideArrow_PayToOpen.h"
#include "game/tutorial/Tutorial_GuideArrow_Seat.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPull.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullFishing.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPullSushibar.h"
#include "game/tutorial/Tutorial_GuideArrow_StackPush.h"
#include "game/tutorial/Tutorial_OpenCheck.h"
#include "game/tutorial/Tutorial_OpenPort.h"
#include "game/tutorial/Tutorial_OpenSushibar.h"
#include "game/tutorial/Tutorial_OpenTravel.h"
#include "game/tutorial/Tutorial_PortFreeEnd.h"
#include "game/tutorial/Tutorial_Review.h"
#include "game/tutorial/Tutorial_StackCheck.h"
#include "game/tutorial/Tutorial_Wait.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// One expected pairing: a kind of guide and the entry class its maker must create. The class is
// kept as a type_index because a bare typeid result can't be copied into a table, while a
// type_index can be stored and compared with ==.
struct Makes {
    GuideType type;
    std::type_index entry;
};

// A new kind needs a row here as well as a maker: the first test walks the enum's names and fails
// for a kind without a row, and the second makes one entry per row and checks its class.
const Makes kMakes[] = {
    {GuideType::T_CameraMove, typeid(Tutorial_CameraMove)},
    {GuideType::T_Wait, typeid(Tutorial_Wait)},
    {GuideType::T_GuideArrow_Seat, typeid(Tutorial_GuideArrow_Seat)},
    {GuideType::T_GuideArrow_Seat_Counter, typeid(Tutorial_GuideArrow_CounterSeat)},
    {GuideType::T_GuideArrow_StackPull, typeid(Tutorial_GuideArrow_StackPull)},
    {GuideType::T_GuideArrow_StackPull_Fishing, typeid(Tutorial_GuideArrow_StackPullFishing)},
    {GuideType::T_GuideArrow_StackPullSushibar, typeid(Tutorial_GuideArrow_StackPullSushibar)},
    {GuideType::T_GuideArrow_StackPush, typeid(Tutorial_GuideArrow_StackPush)},
    {GuideType::T_GuideArrow_PayToOpen, typeid(Tutorial_GuideArrow_PayToOpen)},
    {GuideType::T_StackCheck, typeid(Tutorial_StackCheck)},
    {GuideType::T_CookComplete, typeid(Tutorial_CookComplete)},
    {GuideType::T_OpenSushibar, typeid(Tutorial_OpenSushibar)},
    {GuideType::T_OpenTravel, typeid(Tutorial_OpenTravel)},
    {GuideType::T_CameraMoveEnterNpc, typeid(Tutorial_CameraMove_EnterChairNpc)},
    {GuideType::T_CameraMoveExitNpc, typeid(Tutorial_CameraMove_ExitChairNpc)},
    {GuideType::T_OpenPort, typeid(Tutorial_OpenPort)},
    {GuideType::T_PortFreeEnd, typeid(Tutorial_PortFreeEnd)},
    {GuideType::T_AdsOn, typeid(Tutorial_AdsOn)},
    {GuideType::T_Review, typeid(Tutorial_Review)},
    {GuideType::T_CheckPickupFish, typeid(Tutorial_CheckPickupFish)},
    {GuideType::T_CheckPickupFish2, typeid(Tutorial_CheckPickupFish2)},
    {GuideType::T_OpenCheck, typeid(Tutorial_OpenCheck)},
};

// Members are built in the order they are declared: the engine first, then the small stage inside
// it, then the script object under that stage's root. Each one uses the one before it, so they
// can't be reordered.
class GuideRegistryTest : public ::testing::Test {
  protected:
    test::EngineFixture f;
    test::MiniStage mini{f.engine};
    engine::GameObject* script = f.engine.scene().CreateObject("GuideScript", mini.root->transform());

    // As the stage builds its script: inactive, so no entry wakes while it is being made.
    GuideRegistryTest() { script->SetActive(false); }

    // Looks up the maker and runs it against the shared script object, or gives null when the kind
    // has no maker. Entries made this way stay on the script object, so they add up within one
    // test; the next test starts with a new fixture.
    Tutorial* Make(GuideType type, const std::string& variable) {
        GuideRegistry::Maker make = GuideRegistry::Find(type);
        return make ? make(GuideContext{script, variable, *mini.stage}) : nullptr;
    }
};

TEST_F(GuideRegistryTest, EveryKindOfScriptEntryHasAMaker) {
    // Walks the enum's own names and not kMakes, so a kind added to the enum but forgotten
    // elsewhere is caught. The checks are EXPECTs, so one run reports all the gaps.
    for (const auto& [name, type] : engine::EnumNames<GuideType>::Entries()) {
        EXPECT_NE(GuideRegistry::Find(type), nullptr)
            << name << " has no maker: its entry's .cpp needs SAKANOVA_REGISTER_GUIDE";
        bool listed = false;
        for (const Makes& m : kMakes) listed = listed || m.type == type;
        EXPECT_TRUE(listed) << name << " is missing from this test's table";
    }
}

TEST_F(GuideRegistryTest, EachKindMakesItsOwnEntryOnTheScriptHolder) {
    for (const Makes& m : kMakes) {
        const char* name = Function::GetEnumName(m.type);
        // An empty key names nothing, quietly: the entry is made without a target.
        Tutorial* entry = Make(m.type, "");
        // Must stop the test here, since the next lines dereference the entry.
        ASSERT_NE(entry, nullptr) << name;
        // The dereference matters: typeid of *entry gives the class that was really made, while
        // typeid of the pointer would be Tutorial* for every row.
        EXPECT_EQ(std::type_index(typeid(*entry)), m.entry) << name << " makes the wrong entry";
        EXPECT_EQ(entry->gameObject(), script) << name;
    }
    // The count covers the whole loop: 22 rows must leave 22 entries on the script object. A maker
    // that added a second entry, or handed back one already there, would pass the checks above but
    // not this one.
    EXPECT_EQ(script->GetComponents<Tutorial>().size(), std::size(kMakes)) << "one entry per maker call";
}

TEST_F(GuideRegistryTest, AKindNoEntryMakesGivesNothing) {
    EXPECT_EQ(GuideRegistry::Find(static_cast<GuideType>(99)), nullptr);
    // The maker offered here returns null on purpose. If it took the place of the real one, the
    // Make call below would give null, so the refusal is checked by its result as well as by the
    // false that Register returns.
    EXPECT_FALSE(GuideRegistry::Register(GuideType::T_Wait, [](const GuideContext&) -> Tutorial* {
        return nullptr;
    })) << "a second maker for a kind must not replace the first";
    EXPECT_NE(Make(GuideType::T_Wait, "1"), nullptr);
}

// One text given as the entry's Variable, the seconds expected from it, and whether a complaint
// must appear in the log.
struct WaitCase {
    const char* variable;
    float seconds;
    bool logged;
};

TEST_F(GuideRegistryTest, TheWaitEntryReadsWholeDecimalSecondsAndWaitsNoTimeOtherwise) {
    // The last two texts separate a strict reader from a lenient one: strtof would skip the blank
    // in " 2", stop at the s in "2s", and give 2 for both. Here both must count as no number and
    // wait 0 s.
    const WaitCase cases[] = {
        {"1.5", 1.5f, false}, {"3", 3.0f, false}, {"", 0.0f, true}, {"2s", 0.0f, true}, {" 2", 0.0f, true},
    };
    for (const WaitCase& c : cases) {
        // Emptied for each case, so only what this maker call logs is looked at.
        engine::Log::Clear();
        auto* wait = dynamic_cast<Tutorial_Wait*>(Make(GuideType::T_Wait, c.variable));
        ASSERT_NE(wait, nullptr) << c.variable;
        EXPECT_FLOAT_EQ(wait->m_waitTime, c.seconds) << '"' << c.variable << '"';
        // The complete line is rebuilt, since std::find below matches whole lines only. For "2s"
        // it ends with: got "2s"; waiting 0 s.
        std::string line =
            std::string("Stage script : T_Wait needs seconds, got \"") + c.variable + "\"; waiting 0 s";
        auto lines = engine::Log::Lines();
        bool logged = std::find(lines.begin(), lines.end(), line) != lines.end();
        // Checked in both directions: a bad text must be logged, and a good one such as "3" must
        // not be.
        EXPECT_EQ(logged, c.logged) << '"' << c.variable << '"';
    }
}

}  // namespace
}  // namespace sakanova
