#pragma once
// The checks `sakanova-cli check-content` runs over a content folder. Each subsystem adds its
// own from its .cpp:
//
//   SAKANOVA_REGISTER_CONTENT_CHECK("tables", [](sakanova::ContentCheckContext& ctx,
//                                                std::vector<std::string>& problems) { ... });
//
// A problem is one line that names the file and the object ("Stage/Stage01.json: object
// 'Chair3' (id 30): ..."). Checks run in name order in a headless engine of their own.
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/resources/TemplateLibrary.h"

namespace sakanova {

struct ContentCheckContext {
    std::string contentDir;
    engine::Engine& engine;  // headless, in-memory store, content from contentDir
    engine::TemplateLibrary& templates;
};

class ContentCheck {
  public:
    using Fn = std::function<void(ContentCheckContext& ctx, std::vector<std::string>& problems)>;

    static bool Register(std::string name, Fn fn);
    static std::vector<std::string> Names();

    struct Result {
        std::vector<std::string> problems;  // each prefixed by nothing: the check writes whole lines
        int checksRun = 0;
    };
    // Runs every registered check on `contentDir`.
    static Result RunAll(const std::string& contentDir);
};

}  // namespace sakanova

#define SAKANOVA_CONTENT_CHECK_CONCAT_(a, b) a##b
#define SAKANOVA_CONTENT_CHECK_CONCAT(a, b) SAKANOVA_CONTENT_CHECK_CONCAT_(a, b)
#define SAKANOVA_REGISTER_CONTENT_CHECK(name, fn)                                                \
    namespace {                                                                                  \
    [[maybe_unused]] const bool SAKANOVA_CONTENT_CHECK_CONCAT(sakanovaContentCheck_, __LINE__) = \
        ::sakanova::ContentCheck::Register(name, fn);                                            \
    }
