#include "engine/resources/TemplateLoader.h"

#include "engine/resources/TemplateBuilder.h"
#include "engine/time/FrameWork.h"

namespace sakanova::engine {

std::optional<TemplateInstance> TemplateLoader::Instantiate(std::string_view path, Transform* parent,
                                                            std::string* error) {
    ScopedFrameWork work("template spawn");
    TemplateBuilder builder(m_scene, m_library, false);
    TemplateInstance instance;
    if (!builder.Build(path, parent, &instance)) {
        builder.DestroyBuilt();
        if (error)
            *error = builder.errors().empty() ? "template '" + std::string(path) + "' failed to build"
                                              : builder.errors().front();
        return std::nullopt;
    }
    builder.Wake();
    return instance;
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
