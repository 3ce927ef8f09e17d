/*
 * Gathers the characters the interface will show and bakes them into a body and a title font.
 * AddText decodes text into a set and marks it dirty on a new character; Build clears the mark and
 * fills ImGui's atlas from the font file, or from ImGui's own font if that fails. Build needs a
 * live ImGui context, and font pointers fetched before it are stale afterwards.
 */
#include "app/desktop/HudFont.h"

#include <cctype>
#include <cstring>

#include <imgui.h>

#include "engine/log/Log.h"
#include "engine/resources/Paths.h"

namespace sakanova::desktop {

namespace {
constexpr float kBodySize = 22.0f;
constexpr float kTitleSize = 64.0f;

// Decodes one UTF-8 sequence at `i`; a broken byte counts as the replacement character.
unsigned NextCodepoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    // The lead byte's high bits tell how many bytes follow: ED 95 9C has lead 0xED, so two more,
    // and gives 0xD55C.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    if (extra < 0) return 0xfffd;
    unsigned cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call decodes it afresh; the size test
        // catches text cut off mid-character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 0x2) return 0xfffd;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3f);
    }
    return cp;
}
}  // namespace

std::string HudFont::FontPath(const std::string& name) {
    // With no dot or slash allowed, a name cannot lead out of the font folder.
    bool plain = !name.empty() && name.size() < 64;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') plain = false;
    return plain ? "/usr/share/fonts/truetype/nanum/" + name + ".ttf" : std::string(kNanumGothicPath);
}

void HudFont::AddText(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned cp = NextCodepoint(utf8, i);
        // ImGui 1.86 keeps 16-bit glyph ids; characters beyond that plane cannot be shown.
        if (cp < 0x80 || cp > 0xffff) continue;
        if (m_codepoints.insert(cp).second) m_dirty = true;
    }
}

void HudFont::Build(const std::string& fontPath) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    m_korean = false;
    // Cleared before anything can fail, so a missing font is not tried again until a new character
    // arrives.
    m_dirty = false;
    std::string file;
    if (!engine::Paths::ReadFile(fontPath, &file) || file.empty()) {
        engine::Log::Write("HudFont : cannot read " + fontPath +
                           ", Korean text will not show (install fonts-nanum)");
        UseDefaultFont();
        return;
    }
    ImFontGlyphRangesBuilder builder;
    builder.AddRanges(io.Fonts->GetGlyphRangesDefault());
    for (unsigned cp : m_codepoints) builder.AddChar(static_cast<ImWchar>(cp));
    // BuildRanges appends, so the previous build's ranges and their closing zero must go first.
    m_ranges.clear();
    builder.BuildRanges(&m_ranges);
    auto add = [&](float size) {
        // The atlas takes ownership of the copy and frees it with its own allocator.
        void* data = ImGui::MemAlloc(file.size());
        std::memcpy(data, file.data(), file.size());
        return io.Fonts->AddFontFromMemoryTTF(data, static_cast<int>(file.size()), size, nullptr,
                                              m_ranges.Data);
    };
    m_body = add(kBodySize * m_density);
    m_title = add(kTitleSize * m_density);
    if (!m_body || !m_title || !io.Fonts->Build()) {
        engine::Log::Write("HudFont : " + fontPath + " is not a usable font, using the default font");
        // Drops whatever was already added, so the fallback starts from an empty atlas.
        io.Fonts->Clear();
        UseDefaultFont();
        return;
    }
    m_korean = true;
}

void HudFont::UseDefaultFont() {
    ImGuiIO& io = ImGui::GetIO();
    ImFontConfig config;
    config.SizePixels = kBodySize * m_density;
    m_body = io.Fonts->AddFontDefault(&config);
    config.SizePixels = kTitleSize * m_density;
    m_title = io.Fonts->AddFontDefault(&config);
    io.Fonts->Build();
}

}  // namespace sakanova::desktop
