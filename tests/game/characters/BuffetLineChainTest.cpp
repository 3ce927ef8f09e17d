// The buffet line: chefs opened in any order join one chain entry → serving → entry → … →
// exit slot of the highest open chef, with the invitation of the next waiting customer on the
// first entry slot only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/characters/PathController_Buffet.h"
#include "game/seating/BuffetLine.h"
#include "game/stations/ChefSeat_Buffet.h"
#include "support/EngineFixture.h"

namespace sakanova {
namespace {

// Three chefs with their slots, none of them registered with the path yet. For chef c the entry
// slot is numbered 2c - 1, the serving slot 2c and the exit slot 100 + c, so chef 2 has 3, 4 and
// 102 and a number in a chain tells whose slot it is. The pointers lead to objects made through
// the fixture, so use a Market only while its fixture lives.
struct Market {
    explicit Market(test::EngineFixture& f) {
        path = f.Make("Paths")->AddComponent<PathController_Buffet>();
        for (int c = 1; c <= 3; ++c) {
            engine::GameObject* exit = f.Make("Exit" + std::to_string(c));
            auto* line = exit->AddComponent<BuffetLine>();
            line->m_buffetLineNo = 100 + c;
            path->m_lastBuffetLines.emplace_back(line);
            auto* chef = f.Make("Chef" + std::to_string(c))->AddComponent<ChefSeat_Buffet>();
            chef->m_buffetChefNo = c;
            auto* serving = f.Make("Serving")->AddComponent<BuffetLine>();
            serving->m_buffetLineNo = 2 * c;
            auto* entry = f.Make("Entry")->AddComponent<BuffetLine>();
            entry->m_buffetLineNo = 2 * c - 1;
            // Serving slot first, entry slot second: the last test drops the entry slot by popping
            // the back.
            chef->m_buffetLines = {serving, entry};
            chefs.push_back(chef);
        }
    }
    // The chain from the first entry slot, as slot numbers; the walk backwards must agree.
    std::string Chain() const {
        std::string out;
        std::vector<BuffetLine*> seen;
        // The longest right chain has 7 slots (three pairs and an exit), so the limit of 20 only
        // ends a walk through slots linked in a circle.
        for (BuffetLine* s = path->FirstBuffetLine(); s && seen.size() < 20; s = s->Next) {
            seen.push_back(s);
            out += std::to_string(s->BuffetLineNo()) + (s->ChefSeat ? "c" : "") + " ";
        }
        // A wrong back link adds text to the result, so the one string comparison in a test checks
        // both directions.
        for (size_t i = 1; i < seen.size(); ++i)
            if (seen[i]->Prev != seen[i - 1])
                out += "(prev of " + std::to_string(seen[i]->BuffetLineNo()) + " wrong)";
        if (!seen.empty() && seen.back() != path->LastBuffetLine()) out += "(last slot wrong)";
        return out;
    }
    int Callbacks() const {
        int n = 0;
        // Counts over both slots of all three chefs, registered or not, so a callback left on a
        // later entry slot raises the sum above 1. Exit slots are not counted.
        for (ChefSeat_Buffet* c : chefs)
            for (int i = 0; i < 2; ++i) n += c->GetBuffetLine(i)->LeaveCallback ? 1 : 0;
        return n;
    }

    PathController_Buffet* path = nullptr;
    std::vector<ChefSeat_Buffet*> chefs;
};

TEST(BuffetLineChain, ChefsOpenedInAnyOrderMakeTheSameChain) {
    struct Case {
        std::vector<int> order;
        std::string chain;
    };
    // A "c" marks a slot that has a chef seat. With chefs 1 and 3 open the chain goes from 2
    // straight to 5 and ends at 103, the exit of the highest chef; registering a chef twice must
    // change nothing.
    const Case cases[] = {
        {{1}, "1 2c 101 "},
        {{2}, "3 4c 102 "},
        {{1, 2, 3}, "1 2c 3 4c 5 6c 103 "},
        {{3, 2, 1}, "1 2c 3 4c 5 6c 103 "},
        {{2, 3, 1}, "1 2c 3 4c 5 6c 103 "},
        {{1, 3}, "1 2c 5 6c 103 "},
        {{3, 1, 1, 3}, "1 2c 5 6c 103 "},
    };
    for (const Case& c : cases) {
        std::string name;
        for (int no : c.order) name += std::to_string(no);
        SCOPED_TRACE("opened in the order " + name);
        // A new scene for each order, so no links from the previous case remain.
        test::EngineFixture f;
        Market m(f);
        for (int no : c.order) m.path->RegistChefSeat(m.chefs[static_cast<size_t>(no - 1)]);
        EXPECT_EQ(m.Chain(), c.chain);
        EXPECT_EQ(m.Callbacks(), 1) << "only the first entry slot invites the next customer";
        EXPECT_TRUE(m.path->FirstBuffetLine()->LeaveCallback);
        EXPECT_EQ(m.path->m_maxChefNo, *std::max_element(c.order.begin(), c.order.end()));
    }
}

TEST(BuffetLineChain, AChefWithoutItsSlotsStaysOutOfTheLineAndSaysSo) {
    test::EngineFixture f;
    Market m(f);
    // Chef 2 keeps his serving slot but loses his entry slot. He registers first, so chef 1 must
    // still form a whole line ending at his own exit 101, not at 102.
    m.chefs[1]->m_buffetLines.pop_back();
    m.path->RegistChefSeat(m.chefs[1]);
    m.path->RegistChefSeat(m.chefs[0]);
    EXPECT_EQ(m.Chain(), "1 2c 101 ");
    auto lines = engine::Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("buffet chef 2 has no serving and entry slot") != std::string::npos;
    }));
}

}  // namespace
}  // namespace sakanova
