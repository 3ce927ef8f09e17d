#pragma once
// A data folder of its own under $TMPDIR (or /tmp), removed with everything in it when the
// object goes: the headless tools that build a restaurant never touch the player's save.
#include <string>

namespace sakanova::cli {

class ScratchDir {
  public:
    // False with the reason when no folder could be made.
    bool Make(const std::string& prefix, std::string* error);
    ~ScratchDir();
    std::string path;
};

}  // namespace sakanova::cli
