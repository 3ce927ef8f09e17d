#pragma once
// One parsed template file, shared by every instance built from it.
#include <string>

#include <nlohmann/json.hpp>

namespace sakanova::engine {

struct TemplateDocument {
    std::string path;      // "Stage/Stage01": relative to the content folder, without ".json"
    std::string fileName;  // "Stage/Stage01.json", as messages name it
    nlohmann::json json;
};

}  // namespace sakanova::engine
