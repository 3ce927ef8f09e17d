// The framing check of check-content: every stage template carries its camera framing on its
// root, with values the camera can use.
#include <string>
#include <vector>

#include "engine/resources/TemplateLoader.h"
#include "engine/scene/GameObject.h"
#include "game/characters/StageCamera.h"
#include "game/content/ContentCheck.h"
#include "game/content/SceneTemplates.h"
#include "game/stage/Stage.h"

namespace sakanova {

namespace {

void CheckCameras(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    auto list = ctx.templates.PeekField(SceneTemplates::kMainScene, "GameManager", "stageList");
    if (!list || !list->is_array()) return;  // the stage-list check reports it
    for (const auto& entry : *list) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        engine::TemplateLoader loader(ctx.engine.scene(), ctx.templates);
        std::string error;
        auto instance = loader.Instantiate(name, nullptr, &error);
        if (!instance) continue;  // the template check reports why it does not build
        if (Stage* stage = instance->Find<Stage>()) {
            const std::string where = name + ".json: object '" + stage->gameObject()->name() + "'";
            StageCamera* camera = stage->GetComponent<StageCamera>();
            if (!camera)
                problems.push_back(where +
                                   ": has no StageCamera, so the stage is framed by the camera's defaults");
            else if (std::string why = camera->Problem(); !why.empty())
                problems.push_back(where + ": StageCamera: " + why);
        }
        for (engine::GameObject* root : instance->roots) ctx.engine.scene().DestroyImmediate(root);
    }
}

}  // namespace

}  // namespace sakanova

SAKANOVA_REGISTER_CONTENT_CHECK("stage cameras", sakanova::CheckCameras)
