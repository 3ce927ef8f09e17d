/*
 * Loads figures' timelines from the Anim folder of a content folder and keeps each outcome, good
 * or bad, under the figure's name. Load fills an entry on first request, AddText replaces one with
 * parsed text, and CheckAll runs Load over the names List finds on disk.
 */
#include "engine/anim/ClipLibrary.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/Paths.h"

namespace fs = std::filesystem;

namespace sakanova::engine {

ClipLibrary::ClipLibrary(std::string contentDir) : m_contentDir(std::move(contentDir)) {}

ClipLibrary& ClipLibrary::Shared(const std::string& contentDir) {
    // Entries are never removed, so the returned reference holds until the program ends. Folders
    // are compared as plain text: "content" and "content/" get separate libraries.
    static std::map<std::string, std::unique_ptr<ClipLibrary>, std::less<>> libraries;
    auto it = libraries.find(contentDir);
    if (it == libraries.end())
        it = libraries.emplace(contentDir, std::make_unique<ClipLibrary>(contentDir)).first;
    return *it->second;
}

std::shared_ptr<const AnimatorController> ClipLibrary::Load(std::string_view figure, std::string* error) {
    auto it = m_entries.find(figure);
    if (it == m_entries.end()) {
        Entry e;
        std::string file = "Anim/" + std::string(figure) + ".json";
        auto full = Paths::ResolveInside(m_contentDir, file);
        std::string text;
        if (figure.empty() || !full) {
            e.error = "clip timeline name '" + std::string(figure) + "' leaves the content folder";
        } else if (std::error_code ec; !fs::is_regular_file(*full, ec)) {
            e.error = file + ": no such file in the content folder " + m_contentDir;
        } else if (!Paths::ReadFile(*full, &text)) {
            e.error = file + ": cannot be read";
        } else {
            e.controller = AnimatorController::Parse(text, file, &e.error);
        }
        // Failures are stored too, so a file added after a failed Load is not noticed until
        // AddText replaces the entry.
        it = m_entries.emplace(std::string(figure), std::move(e)).first;
    }
    if (!it->second.controller && error) *error = it->second.error;
    return it->second.controller;
}

bool ClipLibrary::AddText(std::string_view figure, const std::string& text, std::string* error) {
    Entry e;
    e.controller = AnimatorController::Parse(text, "Anim/" + std::string(figure) + ".json", &e.error);
    if (!e.controller) {
        if (error) *error = e.error;
        return false;
    }
    // Reached only by text that parsed, so a faulty one leaves the earlier entry in place.
    // Controllers already handed out live on through their shared_ptr.
    m_entries.insert_or_assign(std::string(figure), std::move(e));
    return true;
}

std::vector<std::string> ClipLibrary::List() const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path dir = fs::path(m_contentDir) / "Anim";
    // With an error_code, a missing folder gives an empty list instead of an exception.
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") out.push_back(it->path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> ClipLibrary::CheckAll() {
    std::vector<std::string> problems;
    for (const std::string& figure : List()) {
        std::string error;
        // Figures already in the cache are answered from it, not read again.
        if (!Load(figure, &error)) problems.push_back(error);
    }
    return problems;
}

}  // namespace sakanova::engine
