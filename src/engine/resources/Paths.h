#pragma once
// Where content is read from and where the player's data is written.
#include <optional>
#include <string>

namespace sakanova::engine {

class Paths {
  public:
    // Content: SAKANOVA_CONTENT, else `content/` next to the executable, else the installed
    // `../share/sakanova/` from it, else `content/` beside a folder above it, else `content/` in the
    // working folder. `exePath` is argv[0] or /proc/self/exe.
    static std::string FindContentDir(const std::string& exePath);
    // Data: the explicit folder when given, else SAKANOVA_DATA_DIR, else $XDG_DATA_HOME/sakanova,
    // else ~/.local/share/sakanova.
    static std::string FindDataDir(const std::string& explicitDir);
    // Creates the folder (and parents) and checks that it can be written. On failure returns
    // false with a one-line reason.
    static bool EnsureWritableDir(const std::string& dir, std::string* error);

    // Joins a relative path from content to the content root; refuses absolute paths and any
    // path that would leave the root ("..", symlinks out of it).
    static std::optional<std::string> ResolveInside(const std::string& root, const std::string& relative);
    static bool ReadFile(const std::string& path, std::string* out);
};

}  // namespace sakanova::engine
