/*
 * A lookup goes to the map first and only on a miss to the PNG file and OpenGL; either outcome is
 * then stored under the name.
 */
#include "app/desktop/TextureCache.h"

#include <epoxy/gl.h>

#include "app/desktop/PngReader.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"

namespace sakanova::desktop {

TextureCache::~TextureCache() {
    for (auto& [name, id] : m_textures)
        if (id) glDeleteTextures(1, &id);
}

unsigned TextureCache::Get(const std::string& name) {
    // A stored 0 is returned too, which keeps a failed picture from being read and logged again.
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
    unsigned id = 0;
    engine::Engine* e = engine::Engine::Current();
    std::string why;
    // With no current engine there is no content folder to read from, so `why` stays empty and the
    // log gives the name instead.
    auto img = e ? PngReader::ReadFile(e->config().contentDir + "/" + name + ".png", &why) : std::nullopt;
    if (img) {
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Only level 0 is uploaded; the default minifying filter expects mipmaps and would leave
        // the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img->width, img->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     img->rgba.data());
    } else {
        // Said once; what wanted it is drawn without it.
        engine::Log::Write("Picture not shown : " + (why.empty() ? name : why));
    }
    m_textures[name] = id;
    return id;
}

}  // namespace sakanova::desktop
