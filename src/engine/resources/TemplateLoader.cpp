/*
 * Offers template building in one call, either by running a TemplateSpawn to its end or by a trial
 * build in a throwaway scene.
 */
#include "engine/resources/TemplateLoader.h"

#include <limits>

#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateSpawn.h"

namespace sakanova::engine {

std::optional<TemplateInstance> TemplateLoader::Instantiate(std::string_view path, Transform* parent,
                                                            std::string* error) {
    TemplateSpawn spawn(m_scene, m_library, std::string(path), parent);
    // The first Step builds with no practical limit; a sound template needs a second one to wake,
    // while a faulty one finishes at once.
    while (!spawn.Step(std::numeric_limits<int>::max())) {
    }
    if (spawn.failed()) {
        if (error) *error = spawn.error();
        return std::nullopt;
    }
    return spawn.instance();
}

std::vector<std::string> TemplateLoader::Validate(TemplateLibrary& library, std::string_view path) {
    Scene scratch;
    TemplateBuilder builder(scratch, library, true);
    TemplateInstance instance;
    builder.Build(path, nullptr, &instance);
    builder.DestroyBuilt();
    return builder.errors();
}

}  // namespace sakanova::engine
