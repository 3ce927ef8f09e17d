#pragma once
// The interface fonts. Korean needs NanumGothic; its atlas holds only the characters the
// interface actually shows (every Latin character plus those of the registered texts), since
// the whole Hangul block makes a huge atlas that is slow to build.
#include <set>
#include <string>
#include <string_view>

#include <imgui.h>

namespace sakanova::desktop {

class HudFont {
  public:
    static constexpr const char* kNanumGothicPath = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";
    // The file of a font the language's font set names ("NanumGothic"); NanumGothic for a name
    // that is empty or not a plain font name.
    static std::string FontPath(const std::string& name);

    // Screen pixels per window point; the glyphs are made this much larger (call before Build).
    void SetPixelDensity(float density) { m_density = density; }
    float pixelDensity() const { return m_density; }
    // Registers the characters of a UTF-8 text to be in the atlas at the next Build.
    void AddText(std::string_view utf8);
    // Builds the body and title fonts into ImGui's atlas. Without NanumGothic the ImGui default
    // font is used (Latin only) and a log line says so. Call before the renderer backend makes
    // its font texture, or rebuild that texture afterwards.
    void Build(const std::string& fontPath = kNanumGothicPath);
    // True when the texts added since the last Build need characters the atlas lacks.
    bool NeedsRebuild() const { return m_dirty; }

    ImFont* body() const { return m_body; }
    ImFont* title() const { return m_title; }
    bool korean() const { return m_korean; }
    size_t glyphCount() const { return m_codepoints.size(); }

  private:
    void UseDefaultFont();

    std::set<unsigned> m_codepoints;
    ImVector<ImWchar> m_ranges;  // the atlas reads them until it is built
    ImFont* m_body = nullptr;
    ImFont* m_title = nullptr;
    bool m_korean = false;
    bool m_dirty = true;
    float m_density = 1.0f;
};

}  // namespace sakanova::desktop
