/*
 * Checks how clip timelines written as JSON become AnimatorControllers, and what is reported when
 * they cannot. The parser cases hand text straight to AnimatorController and compare complete
 * error messages. The ClipLibrary cases load timelines by name from the content folder in the
 * source tree, so an edit to that content can fail them too.
 */
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/ClipLibrary.h"

namespace sakanova::engine {
namespace {

// Turns the outcome into one string, so a text that is wrongly accepted shows up as "loaded"
// against the expected message. The path is just a label for the messages; the text does not come
// from disk.
std::string Parse(const std::string& text) {
    std::string error;
    auto c = AnimatorController::Parse(text, "Anim/Bad.json", &error);
    return c ? std::string("loaded") : error;
}

// Messages are compared in full, so rewording one, or adding a key to the list of known ones,
// means changing the case here as well. Places are written as a path with indexes from 0, such as
// clips.a.events[0].time.
TEST(AnimatorControllerParse, FaultsNameTheFileThePlaceAndTheReason) {
    struct Case {
        const char* text;
        const char* expect;
    };
    const Case cases[] = {
        {R"({"entry": "a", "clips": {"a": {"length": 1, "lenght": 2}}})",
         "Anim/Bad.json: clips.a.lenght: unknown key (known: length, loop, speed, speedParameters, events, "
         "next, "
         "triggers)"},
        {R"({"entry": "a", "clips": {"a": {"loop": true}}})",
         "Anim/Bad.json: clips.a: needs a \"length\" in seconds"},
        {R"({"entry": "a", "clips": {"a": {"length": 0}}})",
         "Anim/Bad.json: clips.a.length: must be above 0"},
        {R"({"entry": "a", "clips": {"a": {"length": 1, "events": [{"time": 1.5, "name": "X"}]}}})",
         "Anim/Bad.json: clips.a.events[0].time: must lie within the clip (0 to 1.0 s)"},
        {R"({"entry": "a", "clips": {"a": {"length": 1, "next": "a"}}})",
         "Anim/Bad.json: clips.a.next: a looping clip never ends; set \"loop\": false to go on to another"},
        {R"({"entry": "b", "clips": {"a": {"length": 1}}})", "Anim/Bad.json: entry: no clip called 'b'"},
        {R"({"entry": "a", "clips": {"a": {"length": 1, "loop": false, "next": "z"}}})",
         "Anim/Bad.json: clips.a.next: no clip called 'z'"},
        {R"({"entry": "a", "clips": {"a": {"length": 1, "speedParameters": ["Fast"]}}})",
         "Anim/Bad.json: clips.a.speedParameters[0]: 'Fast' is not a parameter; declare it under "
         "\"parameters\" as a "
         "float"},
        {R"({"parameters": {"S": {"type": "float"}}, "stateParameter": "S", "states": [], "clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: stateParameter: 'S' is a float parameter, an int is needed here"},
        {R"({"parameters": {"S": {"type": "int"}}, "stateParameter": "S",
             "states": [{"value": 0, "clip": "a"}, {"value": 0, "clip": "a"}], "clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: states[1].value: state 0 is listed twice"},
        {R"({"parameters": {"T": {"type": "trigger", "default": true}}, "entry": "a", "clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: parameters.T.default: a trigger starts unset and takes no default"},
        {R"({"parameters": {"T": {"type": "number"}}, "entry": "a", "clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: parameters.T.type: unknown parameter type 'number' (int, float, bool or trigger)"},
        {R"({"states": [{"value": 0, "clip": "a"}], "clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: states: needs a \"stateParameter\" to choose between them"},
        {R"({"clips": {"a": {"length": 1}}})",
         "Anim/Bad.json: entry: needs an \"entry\" clip (or \"states\" to choose one)"},
        {R"({"entry": "a", "clips": {}})", "Anim/Bad.json: clips: needs at least one clip"},
        {R"([1, 2])", "Anim/Bad.json: expected an object, got array"},
        {"{\"entry\": \"a\",\n \"clips\": {\"a\": {\"length\": 1,}}}",
         "Anim/Bad.json: JSON syntax error at line 2, column 30"},
        {R"({"entry": "a", "clips": {"a": {"length": 1e999}}})",
         "Anim/Bad.json: not readable JSON: [json.exception.out_of_range.406] number overflow parsing "
         "'1e999'"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c.text), c.expect) << c.text;
}

// The file lists times 0.8, 0.2 and 0.8, so the result shows both that events are sorted and that
// the sort is stable.
TEST(AnimatorControllerParse, EventsAreKeptInTimeOrder) {
    std::string error;
    auto c = AnimatorController::Parse(
        R"({"entry": "a", "clips": {"a": {"length": 1, "events": [{"time": 0.8, "name": "Late"},
            {"time": 0.2, "name": "Early"}, {"time": 0.8, "name": "Late2"}]}}})",
        "Anim/T.json", &error);
    ASSERT_TRUE(c) << error;
    const AnimationClip* a = c->FindClip("a");
    // An ASSERT, because the indexes below need all three events to exist.
    ASSERT_EQ(a->events.size(), 3u);
    EXPECT_EQ(a->events[0].name, "Early");
    EXPECT_EQ(a->events[1].name, "Late");  // equal times keep the file's order
    EXPECT_EQ(a->events[2].name, "Late2");
}

TEST(ClipLibrary, EveryContentTimelineLoadsWithTheEventsTheStationsListenFor) {
    ClipLibrary library(SAKANOVA_SOURCE_DIR "/content");
    // CheckAll returns the problems it found; comparing with an empty list prints them when the
    // check fails.
    EXPECT_EQ(library.CheckAll(), std::vector<std::string>{});
    struct Want {
        const char* figure;
        std::vector<std::string> events;
    };
    // Events that must be raised somewhere in the figure's timeline. Further events in the content
    // do no harm.
    const Want wants[] = {
        {"Human", {"FishGetStart", "FishGet", "CookSound", "Eat"}},
        {"DishWasher", {"Washing", "WashingOff"}},
        {"Farm", {"Grow"}},
    };
    for (const Want& w : wants) {
        std::string error;
        auto c = library.Load(w.figure, &error);
        ASSERT_TRUE(c) << error;
        std::set<std::string> raised;
        // Collected over all clips of the figure, so an event may move from one clip to another
        // without failing this.
        for (const auto& [name, clip] : c->clips)
            for (const AnimationEvent& e : clip.events) raised.insert(e.name);
        for (const std::string& e : w.events) EXPECT_TRUE(raised.count(e)) << w.figure << " raises no " << e;
    }
    // Every figure state has a clip.
    auto human = library.Load("Human");
    // States 0 to 6 are checked one by one, so a gap in the numbering fails with the number of the
    // missing state.
    for (int state = 0; state <= 6; ++state) EXPECT_TRUE(human->FindState(state)) << state;
    // These clips are looked up by name, not through a state number, so renaming one in the
    // content fails here.
    for (const char* clip : {"DishWasher_ON", "DishWasher_Washing", "DishWasher_OFF"})
        EXPECT_TRUE(library.Load("DishWasher")->FindClip(clip)) << clip;
}

TEST(ClipLibrary, MissingOrEscapingNamesAreRefused) {
    ClipLibrary library(SAKANOVA_SOURCE_DIR "/content");
    std::string error;
    // The path in the message is built from the name: "Nobody" becomes Anim/Nobody.json.
    EXPECT_EQ(library.Load("Nobody", &error), nullptr);
    EXPECT_NE(error.find("Anim/Nobody.json: no such file"), std::string::npos) << error;
    // Turned down because of the name itself, with a message of its own instead of "no such file".
    EXPECT_EQ(library.Load("../Table/Fish", &error), nullptr);
    EXPECT_EQ(error, "clip timeline name '../Table/Fish' leaves the content folder");
    // An unfinished object is reported as a failure when it is added, without waiting for a Load.
    EXPECT_FALSE(library.AddText("Broken", "{", &error));
    EXPECT_TRUE(library.AddText("Tiny", R"({"entry": "a", "clips": {"a": {"length": 1}}})", &error)) << error;
    // Text added under a name is found by Load in the same way as a timeline file.
    EXPECT_TRUE(library.Load("Tiny"));
}

}  // namespace
}  // namespace sakanova::engine
