#pragma once
// The interface's pictures as OpenGL textures, each read from the content's PNG the first time
// it is asked for and kept until the cache goes (which must be while the GL context exists). A
// picture that cannot be had is said once in the log and asked for again never.
#include <map>
#include <string>

namespace sakanova::desktop {

class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a resource name ("Texture/Worker/Fishing"), 0 when there is none.
    unsigned Get(const std::string& name);

  private:
    std::map<std::string, unsigned> m_textures;  // 0: tried and failed
};

}  // namespace sakanova::desktop
