#pragma once
// The clip timelines of the content folder (content/Anim/<figure>.json), read once and kept.
// A figure's file that is missing or broken is reported once and remembered as such, so a pool
// of figures does not read it again and again.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace sakanova::engine {

class ClipLibrary {
  public:
    explicit ClipLibrary(std::string contentDir);

    // The library for a content folder, shared by every animator that names its timeline.
    static ClipLibrary& Shared(const std::string& contentDir);

    const std::string& contentDir() const { return m_contentDir; }

    // The timeline of `figure` ("Human" reads Anim/Human.json); nullptr with a one-line reason.
    std::shared_ptr<const AnimatorController> Load(std::string_view figure, std::string* error = nullptr);
    // Puts a timeline given as text under `figure`, as if it were a file (tests and tools).
    bool AddText(std::string_view figure, const std::string& text, std::string* error = nullptr);

    // The figures with a file under Anim/, sorted.
    std::vector<std::string> List() const;
    // Reads every file under Anim/; one line per file that does not load.
    std::vector<std::string> CheckAll();

  private:
    struct Entry {
        std::shared_ptr<const AnimatorController> controller;
        std::string error;
    };
    std::string m_contentDir;
    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace sakanova::engine
