#pragma once
// A throw-away content folder with an engine pointed at it, for table tests: write the
// tables a case needs, then read them the way the game does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/time/WallClock.h"

namespace sakanova::test {

class TableFolder {
  public:
    TableFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sakanova-tables-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        root = pattern;
        std::filesystem::create_directories(root + "/Table");
        engine::Log::Clear();
        engine::Log::SetEchoToStderr(false);
    }
    ~TableFolder() {
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
        engine::Log::SetEchoToStderr(true);
    }

    // Writes Table/<name>.csv as UTF-8 with a byte-order mark, like the shipped tables.
    void Write(const std::string& name, const std::string& text) { WriteBytes(name, "\xEF\xBB\xBF" + text); }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream out(root + "/Table/" + name + ".csv", std::ios::binary);
        out << bytes;
    }
    void Remove(const std::string& name) { std::filesystem::remove(root + "/Table/" + name + ".csv"); }

    // Starts an engine whose content folder is this one (replacing an earlier one).
    engine::Engine& Start() {
        engine.reset();
        engine::EngineConfig config;
        config.contentDir = root;
        engine = std::make_unique<engine::Engine>(config, std::make_unique<engine::MemoryPrefsStore>(),
                                                  std::make_unique<engine::FixedClock>());
        return *engine;
    }

    std::string root;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace sakanova::test
