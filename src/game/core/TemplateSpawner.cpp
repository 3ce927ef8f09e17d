/*
 * Builds a whole template copy in one call and accepts it only if it has exactly one root. Each
 * failure returns nullptr, and the reason is written only when the caller passed an error string.
 */
#include "game/core/TemplateSpawner.h"

#include "engine/Engine.h"
#include "engine/resources/TemplateLoader.h"

namespace sakanova {

engine::GameObject* TemplateSpawner::Spawn(const std::string& path, engine::Transform* parent,
                                           std::string* error) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) {
        if (error) *error = "no engine to build '" + path + "' in";
        return nullptr;
    }
    if (path.empty()) {
        if (error) *error = "no template named";
        return nullptr;
    }
    engine::TemplateLoader loader(e->scene(), e->templates());
    auto instance = loader.Instantiate(path, parent, error);
    if (!instance) return nullptr;
    // A template with no roots is refused here too, which keeps root() below valid.
    if (instance->roots.size() != 1) {
        // A pooled copy is one object; extra roots would be left unowned.
        for (engine::GameObject* r : instance->roots) e->scene().DestroyImmediate(r);
        // The roots are already destroyed, but their count is still in the list.
        if (error)
            *error = "template '" + path + "' has " + std::to_string(instance->roots.size()) +
                     " root objects, not 1";
        return nullptr;
    }
    return instance->root();
}

}  // namespace sakanova
