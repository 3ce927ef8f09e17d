// The template checks of check-content: every template under the content folder builds
// (every type, field and reference resolves), the component registry is sound, and the main
// scene's stage list names stage templates.
#include "engine/resources/TemplateLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/content/ContentCheck.h"
#include "game/content/SceneTemplates.h"

namespace sakanova {

namespace {

void CheckTemplates(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    for (const std::string& p : engine::ComponentRegistry::Get().Problems())
        problems.push_back("registry: " + p);
    for (const std::string& path : ctx.templates.ListTemplates())
        for (std::string& p : engine::TemplateLoader::Validate(ctx.templates, path))
            problems.push_back(std::move(p));
}

void CheckStageList(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    std::string main = std::string(SceneTemplates::kMainScene) + ".json";
    std::string error;
    auto list = ctx.templates.PeekField(SceneTemplates::kMainScene, "GameManager", "stageList", &error);
    if (!list) {
        problems.push_back(error.empty() ? main + ": no root object carries a GameManager component" : error);
        return;
    }
    if (!list->is_array() || list->empty()) {
        problems.push_back(main + ": object with GameManager, field 'stageList': names no stage");
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_string()) continue;  // the template check reports the wrong type
        std::string name = entry.get<std::string>();
        auto doc = ctx.templates.Load(name, &error);
        if (!doc) {
            problems.push_back(main + ": object with GameManager, field 'stageList': " + error);
            continue;
        }
        if (doc->json["objects"].size() != 1 || !ctx.templates.PeekField(name, "Stage", "m_buffet"))
            problems.push_back(doc->fileName +
                               ": a stage template has one root object, carrying the Stage component");
    }
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("templates", CheckTemplates)
SAKANOVA_REGISTER_CONTENT_CHECK("stage list", CheckStageList)

}  // namespace sakanova
