/*
 * Runs whole game sessions on the JSON content and checks what arrives in the engine: the manager
 * fields set by the main scene, the stage spawned from its template, and the buffet flag read from
 * a template. Two tests use the content as it stands. The other two copy it to a temporary
 * directory, change one field and open a session there, so the value they read back must have come
 * from the file. Sessions are started before a manager is asked for, since asking first would make
 * one without the scene's settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/ShapeRenderer.h"
#include "game/core/GameManager.h"
#include "game/core/VariableManager.h"
#include "game/save/UserDataManager.h"
#include "game/stage/Stage.h"
#include "support/CliRun.h"
#include "support/GameHarness.h"

namespace sakanova {
namespace {

TEST(SceneTemplates, TheMainSceneSetsTheManagersAndTheFirstStageIsSpawnedFromItsTemplate) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    // Start alone must be enough for the manager fields; the stage is looked at only after
    // RunUntilInGame.
    auto* vm = VariableManager::instance();
    EXPECT_EQ(vm->EnableServingStackCount.x, 2);
    EXPECT_EQ(vm->EnableServingStackCount.y, 4);
    EXPECT_FLOAT_EQ(vm->InteractionPayMoneyCurveTick, 0.05f);
    auto* gm = GameManager::instance();
    ASSERT_EQ(gm->stageList.size(), 3u);
    EXPECT_EQ(gm->stageList[0], "Stage/Stage01");
    ASSERT_TRUE(h.RunUntilInGame());
    ASSERT_NE(gm->CurrentStage, nullptr);
    EXPECT_EQ(gm->CurrentStage->gameObject()->name(), "Stage01");
    engine::GameObject* floor = gm->CurrentStage->gameObject()->FindChild("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetComponent<engine::ShapeRenderer>()->shape, engine::Shape::Box);
    EXPECT_FALSE(gm->IsBuffetStage(0));
    // One of each manager: the main scene's, not a second one made on first use.
    EXPECT_EQ(h.engine().scene().FindObjectsOfType<GameManager>(true).size(), 1u);
    EXPECT_EQ(h.engine().scene().FindObjectsOfType<VariableManager>(true).size(), 1u);
}

TEST(SceneTemplates, TravelReplacesTheStageWithTheNextTemplate) {
    test::GameHarness h;
    ASSERT_TRUE(h.session->Start());
    ASSERT_TRUE(h.RunUntilInGame());
    auto* gm = GameManager::instance();
    // Travel takes 2 for Stage02, while the list index that IsBuffetStage takes starts at 0 for
    // Stage01.
    gm->Travel(2);
    h.RunSeconds(2);
    ASSERT_NE(gm->CurrentStage, nullptr);
    EXPECT_EQ(gm->CurrentStage->gameObject()->name(), "Stage02");
    // A count of one shows that the old stage is gone, which CurrentStage alone would not tell.
    EXPECT_EQ(h.engine().scene().FindObjectsOfType<Stage>(true).size(), 1u);
}

TEST(SceneTemplates, TheBuffetFlagIsReadFromTheTemplateOfTheStageIndexModuloTheList) {
    test::TempDir dir;
    std::filesystem::path content = std::filesystem::path(dir.path) / "content";
    // The test rewrites a template, so it works on a copy and leaves the source tree as it was for
    // the others.
    std::filesystem::copy(SAKANOVA_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    nlohmann::json stage;
    {
        // The block closes the reader before the same path is opened for writing.
        std::ifstream in(content / "Stage/Stage02.json");
        stage = nlohmann::json::parse(in);
    }
    // The component is picked by position: if the template's first object or its first component
    // changes, this index must follow.
    stage["objects"][0]["components"][0]["fields"]["m_buffet"] = true;
    // The unnamed stream is destroyed at the end of the statement, so the file is complete before
    // the session reads it.
    std::ofstream(content / "Stage/Stage02.json") << stage.dump();

    SessionOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = content.string();
    o.clock = std::make_unique<engine::FixedClock>();
    std::string error;
    auto session = GameSession::Open(std::move(o), &error);
    ASSERT_TRUE(session) << error;
    ASSERT_TRUE(session->Start(&error)) << error;
    auto* gm = GameManager::instance();
    EXPECT_FALSE(gm->IsBuffetStage(0));
    EXPECT_TRUE(gm->IsBuffetStage(1));
    EXPECT_TRUE(gm->IsBuffetStage(2)) << "the market is a buffet";
    // With three stages in the list, index 3 becomes 3 % 3 = 0 and index 4 becomes 1, the edited
    // template.
    EXPECT_FALSE(gm->IsBuffetStage(3));  // past the end of the list: wraps round
    EXPECT_TRUE(gm->IsBuffetStage(4));
    // Reading the flag builds nothing.
    EXPECT_TRUE(session->engine().scene().FindObjectsOfType<Stage>(true).empty());
}

}  // namespace
}  // namespace sakanova

namespace sakanova {
namespace {

TEST(SceneTemplates, TheMainSceneSetsTheSaveManagersWriteInterval) {
    test::TempDir dir;
    std::filesystem::path content = std::filesystem::path(dir.path) / "content";
    std::filesystem::copy(SAKANOVA_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    nlohmann::json main;
    {
        std::ifstream in(content / "Scene/Main.json");
        main = nlohmann::json::parse(in);
    }
    bool set = false;
    for (auto& object : main["objects"])
        for (auto& component : object["components"])
            if (component["type"] == "UserDataManager") {
                // The component is found by its type, so the scene may be reordered; the flag
                // tells a missing component from a value that was not applied.
                component["fields"]["m_saveInterval"] = 5;
                set = true;
            }
    ASSERT_TRUE(set) << "the main scene names the save manager";
    std::ofstream(content / "Scene/Main.json") << main.dump(2);

    SessionOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = content.string();
    o.clock = std::make_unique<engine::FixedClock>();
    std::string error;
    auto session = GameSession::Open(std::move(o), &error);
    ASSERT_NE(session, nullptr) << error;
    ASSERT_TRUE(session->Start(&error)) << error;
    EXPECT_FLOAT_EQ(UserDataManager::instance()->SaveInterval(), 5.0f);
    EXPECT_EQ(session->engine().scene().FindObjectsOfType<UserDataManager>(true).size(), 1u)
        << "the scene's save manager, not a second one made on first use";
}

}  // namespace
}  // namespace sakanova
