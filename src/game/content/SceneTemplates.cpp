/*
 * Builds the main scene from its template, then vets the stage templates that its GameManager
 * lists. The stage check stops at the first fault and passes one message back through the optional
 * error pointer.
 */
#include "game/content/SceneTemplates.h"

#include "engine/log/Log.h"
#include "engine/resources/TemplateLoader.h"
#include "game/core/GameManager.h"
#include "game/stage/Stage.h"

namespace sakanova {

bool SceneTemplates::LoadMainScene(engine::Engine& engine, std::string* error) {
    engine::TemplateLoader loader(engine.scene(), engine.templates());
    return loader.Instantiate(kMainScene, nullptr, error).has_value();
}

bool SceneTemplates::CheckStageList(engine::Engine& engine, std::string* error) {
    // Needs a live GameManager with its list filled in, so the main scene has to be loaded first.
    GameManager* gm = GameManager::instance();
    if (gm->stageList.empty()) {
        if (error) *error = "GameManager.stageList in " + std::string(kMainScene) + ".json names no stage";
        return false;
    }
    for (const std::string& name : gm->stageList) {
        std::string why;
        if (!engine.templates().Load(name, &why)) {
            if (error) *error = std::string(kMainScene) + ".json: GameManager, field 'stageList': " + why;
            return false;
        }
        auto problems = engine::TemplateLoader::Validate(engine.templates(), name);
        if (!problems.empty()) {
            // Only the first problem is passed on; later ones show up once it is cured.
            if (error) *error = problems.front();
            return false;
        }
        // The game manager tears a stage down by its Stage object, so that object must be all of it.
        auto doc = engine.templates().Load(name, error);
        if (!doc) return false;
        // Stage is recognised by its m_buffet field being present in the file, so a Stage that
        // leaves it out is refused too. Two root objects also fail, even when one carries a Stage.
        if (doc->json["objects"].size() != 1 || !engine.templates().PeekField(name, "Stage", "m_buffet")) {
            if (error)
                *error =
                    doc->fileName + ": a stage template has one root object, carrying the Stage component";
            return false;
        }
    }
    return true;
}

}  // namespace sakanova
