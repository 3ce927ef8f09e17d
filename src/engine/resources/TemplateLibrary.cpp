/*
 * Turns template names into parsed JSON documents and looks up single field values in them without
 * building objects. Load and AddText both normalize the name and pass the text through Parse,
 * which admits only an object with an "objects" array, so readers of a stored document index that
 * key unchecked. Peek recurses through nested prefabs by way of Load. Documents are shared
 * pointers, so one replaced or cleared from m_docs lives on while a caller holds it.
 */
#include "engine/resources/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/Paths.h"
#include "engine/scene/ComponentRegistry.h"

namespace fs = std::filesystem;

namespace sakanova::engine {

namespace {

// Line and column (1-based) of a byte offset, for syntax errors designers can find.
void LineColumn(const std::string& text, size_t byte, size_t* line, size_t* column) {
    *line = 1;
    *column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++*line;
            *column = 1;
        } else {
            ++*column;
        }
    }
}

// The part of nlohmann's message after "parse error at line L, column C: ".
std::string ParseReason(const std::string& what) {
    // Looking for ": " only after "column" skips the position prefix. Without "column" the search
    // starts at the beginning, and without a colon the whole message is kept.
    size_t at = what.find("column");
    size_t colon = what.find(": ", at == std::string::npos ? 0 : at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Peek starts at depth 0 and gives up at 33, so prefabs that name each other end in none instead
// of endless recursion.
constexpr int kMaxPrefabDepth = 32;

}  // namespace

TemplateLibrary::TemplateLibrary(std::string contentDir) : m_contentDir(std::move(contentDir)) {}

std::string TemplateLibrary::Normalize(std::string_view path) {
    std::string p(path);
    // The match is case-sensitive, and a name that is only ".json" stays as it is.
    if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
    return p;
}

std::shared_ptr<const TemplateDocument> TemplateLibrary::Parse(const std::string& path,
                                                               const std::string& text, std::string* error) {
    auto doc = std::make_shared<TemplateDocument>();
    doc->path = path;
    doc->fileName = path + ".json";
    try {
        doc->json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        size_t line, column;
        // The parser counts bytes from 1, so the offset is one less; a count of 0 must not wrap
        // around to a huge size_t.
        LineColumn(text, e.byte > 0 ? e.byte - 1 : 0, &line, &column);
        if (error)
            *error = doc->fileName + ": JSON syntax error at line " + std::to_string(line) + ", column " +
                     std::to_string(column) + ": " + ParseReason(e.what());
        return nullptr;
    }
    // The contains test has to come before the indexing, because operator[] on a non-const object
    // inserts a missing key.
    if (!doc->json.is_object() || !doc->json.contains("objects") || !doc->json["objects"].is_array()) {
        if (error) *error = doc->fileName + ": a template is an object with an \"objects\" array";
        return nullptr;
    }
    return doc;
}

std::shared_ptr<const TemplateDocument> TemplateLibrary::Load(std::string_view rawPath, std::string* error) {
    std::string path = Normalize(rawPath);
    // A hit never touches the disk: text put in by AddText wins over a file of the same name, and
    // later edits to a file stay unseen until Clear.
    if (auto it = m_docs.find(path); it != m_docs.end()) return it->second;
    auto full = Paths::ResolveInside(m_contentDir, path + ".json");
    if (!full) {
        if (error) *error = "template path '" + std::string(rawPath) + "' leaves the content folder";
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*full, ec)) {
        if (error)
            *error = "template '" + path + "' not found (no file " + path + ".json in " + m_contentDir + ")";
        return nullptr;
    }
    std::string text;
    if (!Paths::ReadFile(*full, &text)) {
        if (error) *error = path + ".json: cannot be read";
        return nullptr;
    }
    auto doc = Parse(path, text, error);
    // Failures are not remembered, so a later Load tries the file again.
    if (doc) m_docs.emplace(path, doc);
    return doc;
}

bool TemplateLibrary::AddText(std::string_view rawPath, const std::string& text, std::string* error) {
    std::string path = Normalize(rawPath);
    auto doc = Parse(path, text, error);
    if (!doc) return false;
    // Replaces any earlier document of that name; a failed parse has already returned and left the
    // old one in place.
    m_docs[path] = doc;
    return true;
}

std::optional<nlohmann::json> TemplateLibrary::PeekField(std::string_view path,
                                                         std::string_view componentType,
                                                         std::string_view field, std::string* error) {
    auto doc = Load(path, error);
    if (!doc) return std::nullopt;
    return Peek(doc->json["objects"], componentType, field, 0, error);
}

std::optional<nlohmann::json> TemplateLibrary::Peek(const nlohmann::json& objects,
                                                    std::string_view componentType, std::string_view field,
                                                    int depth, std::string* error) {
    if (depth > kMaxPrefabDepth || !objects.is_array()) return std::nullopt;
    for (const auto& entry : objects) {
        if (!entry.is_object()) continue;
        if (auto comps = entry.find("components"); comps != entry.end() && comps->is_array()) {
            for (const auto& c : *comps) {
                if (!c.is_object() || c.value("type", "") != componentType) continue;
                if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
                    if (auto v = fields->find(field); v != fields->end()) return *v;
                // The first matching component settles the answer: when it leaves the field unset,
                // the registered default is returned and later objects are not searched.
                const ComponentInfo* info = ComponentRegistry::Get().Find(componentType);
                const FieldInfo* f = info ? info->FindField(field) : nullptr;
                if (!f) return std::nullopt;
                return f->defaultValue;
            }
        }
        auto tmpl = entry.find("template");
        if (tmpl == entry.end() || !tmpl->is_string()) continue;
        // An override beats the prefab's own value, so it is checked first and a hit spares
        // loading the prefab.
        if (auto ov = entry.find("overrides"); ov != entry.end() && ov->is_object())
            if (auto o = ov->find(componentType); o != ov->end() && o->is_object())
                if (auto v = o->find(field); v != o->end()) return *v;
        // A prefab that cannot be loaded ends the whole search, with Load's message left in error.
        auto prefab = Load(tmpl->get<std::string>(), error);
        if (!prefab) return std::nullopt;
        const auto& prefabObjects = prefab->json["objects"];
        // A single-root prefab is the entry's object itself; several roots become its children.
        if (prefabObjects.size() == 1)
            if (auto v = Peek(prefabObjects, componentType, field, depth + 1, error)) return v;
    }
    return std::nullopt;
}

std::vector<std::string> TemplateLibrary::ListTemplates() const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path root(m_contentDir);
    // A failed step sets ec and ends the walk, and the names found so far are still returned.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // The generic form uses forward slashes on every platform, as template names do.
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        // A link leading out of the content folder is listed unread, so that loading it
        // reports the escape.
        std::string text;
        if (Paths::ResolveInside(m_contentDir, rel) && Paths::ReadFile(it->path().string(), &text)) {
            // With exceptions turned off, bad syntax gives a discarded value, which counts as a
            // template below.
            auto j = nlohmann::json::parse(text, nullptr, false);
            bool isTemplate = j.is_discarded() || (j.is_object() && j.contains("objects"));
            if (!isTemplate) continue;
        }
        out.push_back(Normalize(rel));
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace sakanova::engine
