/*
 * Checks a text script of timed steps that moves the joystick and presses keys. Parse reads the
 * text and fills either the script or an error that names the source and, for a bad line, its
 * number. Apply then overwrites a JoystickState for one moment, while KeysBetween lists the keys
 * due in a span of time. The tests share no state, and refused scripts are judged by a fragment of
 * their message.
 */
#include "app/desktop/InputScript.h"

#include <gtest/gtest.h>

namespace sakanova::desktop {
namespace {

using engine::Vec2;

TEST(InputScript, EachStepHoldsUntilTheNextAndTheLastToTheEnd) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("# walk right, then up slowly, then let go\n"
                           "1 1 0\n"
                           "\n"
                           "  2.5 0 0.5\r\n"
                           "4 0 0\n",
                           "walk.txt", &s, &error))
        << error;
    struct Case {
        double t;
        bool touched;  // the script sets the stick at all
        bool held;
        Vec2 direction;
    };
    // A step takes over at exactly its own time: 2.4 still gives the push to the right from 1 s,
    // 2.5 already gives the half push up. Before the first step, at 0.5, the script has no say. At
    // 100 the closing "4 0 0" still keeps the stick released.
    for (Case c :
         {Case{0.5, false, false, {0, 0}}, Case{1.0, true, true, {1, 0}}, Case{2.4, true, true, {1, 0}},
          Case{2.5, true, true, {0, 0.5f}}, Case{4.0, true, false, {0, 0}}, Case{100, true, false, {0, 0}}}) {
        engine::JoystickState stick;
        // Start held and pushed left, a direction no step uses, so a stick the script left alone
        // can be told from one it set.
        stick.held = true;
        stick.direction = {-1, 0};  // what the player's own devices said
        s.Apply(c.t, stick);
        if (!c.touched) {
            EXPECT_EQ(stick.direction, Vec2(-1, 0)) << c.t;
            continue;
        }
        EXPECT_EQ(stick.held, c.held) << c.t;
        EXPECT_EQ(stick.direction, c.direction) << c.t;
    }
    // While the game has the stick switched off the script leaves it released.
    engine::JoystickState off;
    off.enabled = false;
    // At 1.5 s the script would push right, so the release seen here comes from `enabled` alone.
    s.Apply(1.5, off);
    EXPECT_FALSE(off.held);
    EXPECT_EQ(off.direction, Vec2(0, 0));
}

TEST(InputScript, BadScriptsAreRefusedNamingTheLine) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // "1 1 1" is refused because its length is about 1.41. "nan" counts as a missing number,
    // though common number parsers accept it. A script of comments and blank lines has no line to
    // blame, so its message names only the source.
    for (Case c : {Case{"1 1\n", "walk.txt:1: expected"}, Case{"0 0 0\nx 1 0\n", "walk.txt:2: expected"},
                   Case{"1 0 1 9\n", "walk.txt:1: unexpected \"9\""}, Case{"-1 0 1\n", "not be negative"},
                   Case{"2 0 1\n1 0 1\n", "walk.txt:2: the times must not go backwards"},
                   Case{"1 1 1\n", "longer than 1"}, Case{"1 nan 0\n", "walk.txt:1: expected"},
                   Case{"# only a comment\n\n", "walk.txt: the input script has no steps"}}) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "walk.txt", &s, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // A full diagonal written with four decimals is still a push of length 1.
    InputScript s;
    std::string error;
    // The length here is about 1.00013, which must pass the limit of 1 and then be scaled down:
    // the tolerance of 1e-6 would not let 1.00013 through.
    ASSERT_TRUE(InputScript::Parse("0 0.7072 0.7072\n", "d", &s, &error)) << error;
    EXPECT_NEAR(glm::length(s.steps()[0].direction), 1.0f, 1e-6f);
    EXPECT_FALSE(InputScript::Load("/nonexistent/walk.txt", &s, &error));
    EXPECT_NE(error.find("/nonexistent/walk.txt"), std::string::npos);
}

}  // namespace
}  // namespace sakanova::desktop

namespace sakanova::desktop {
namespace {

TEST(InputScriptKeys, KeysArePressedOnceInTheirOwnTimeBesideTheStick) {
    InputScript s;
    std::string error;
    ASSERT_TRUE(
        InputScript::Parse("0 1 0\n2 key Down\n2 key return\n3 0 0\n4.5 key t\n", "keys.txt", &s, &error))
        << error;
    // A span leaves out its start and includes its end: the keys at 2 s belong to 1.9..2.0 and not
    // to 2.0..4.0. Spans laid end to end therefore press each key once. Names come back in one
    // spelling, so "return" gives "Return" and "t" gives "T".
    struct Case {
        double from, to;
        std::vector<std::string> keys;
    } cases[] = {{-1, 1.9, {}},
                 {1.9, 2.0, {"Down", "Return"}},
                 {2.0, 4.0, {}},
                 {4.0, 10, {"T"}},
                 {-1, 100, {"Down", "Return", "T"}}};
    for (const Case& c : cases) EXPECT_EQ(s.KeysBetween(c.from, c.to), c.keys) << c.from << ".." << c.to;
    // The stick steps are untouched by the keys between them.
    engine::JoystickState stick;
    // The latest lines before 2.5 s are keys, yet the push from 0 s must still hold.
    s.Apply(2.5, stick);
    EXPECT_EQ(stick.direction, Vec2(1, 0));
    // A script of keys alone is a script.
    EXPECT_TRUE(InputScript::Parse("1 key Escape\n", "k.txt", &s, &error)) << error;
}

TEST(InputScriptKeys, BadKeyLinesAreRefusedNamingTheLine) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Key lines obey the same rule on time order as stick lines, and a missing name is told apart
    // from an unknown one.
    for (Case c : {Case{"1 key\n", "keys.txt:1: expected a key name"},
                   Case{"1 key F13\n", "keys.txt:1: unknown key \"F13\""},
                   Case{"1 key Down up\n", "keys.txt:1: unexpected \"up\""},
                   Case{"2 key Down\n1 key Up\n", "keys.txt:2: the times must not go backwards"},
                   Case{"-1 key Down\n", "not be negative"}}) {
        InputScript s;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "keys.txt", &s, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
    }
}

}  // namespace
}  // namespace sakanova::desktop
