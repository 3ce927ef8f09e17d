#pragma once
// The template files of the content folder, parsed once and kept. A template is named by its
// path inside the content folder without ".json" ("Stage/Stage01", "Scene/Main"); a name that
// would leave the content folder is refused.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/TemplateDocument.h"

namespace sakanova::engine {

class TemplateLibrary {
  public:
    explicit TemplateLibrary(std::string contentDir);

    const std::string& contentDir() const { return m_contentDir; }

    // The parsed template; nullptr with a one-line message naming the file when it is missing,
    // outside the content folder or not valid JSON (with line and column).
    std::shared_ptr<const TemplateDocument> Load(std::string_view path, std::string* error);
    // Puts a template given as text under `path`, as if it were a file (tests and tools).
    bool AddText(std::string_view path, const std::string& text, std::string* error);
    void Clear() { m_docs.clear(); }

    // The value of `field` on the first `componentType` among the template's root objects
    // (following prefabs and their overrides), or the field's default when the template does
    // not set it. None when the template has no such component or field. Nothing is built.
    std::optional<nlohmann::json> PeekField(std::string_view path, std::string_view componentType,
                                            std::string_view field, std::string* error = nullptr);

    // Every .json file under the content folder whose top level is an object with "objects",
    // plus every .json that does not parse (so a broken template is never skipped), as
    // template names, sorted.
    std::vector<std::string> ListTemplates() const;

    // "Stage/Stage01" from "Stage/Stage01" or "Stage/Stage01.json".
    static std::string Normalize(std::string_view path);

  private:
    std::shared_ptr<const TemplateDocument> Parse(const std::string& path, const std::string& text,
                                                  std::string* error);
    std::optional<nlohmann::json> Peek(const nlohmann::json& objects, std::string_view componentType,
                                       std::string_view field, int depth, std::string* error);

    std::string m_contentDir;
    std::map<std::string, std::shared_ptr<const TemplateDocument>, std::less<>> m_docs;
};

}  // namespace sakanova::engine
