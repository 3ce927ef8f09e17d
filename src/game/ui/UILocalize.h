#pragma once
// A text element that shows a fixed word of the language table by its number. The element
// is a text-mesh label when its object carries a world text, else a plain interface text
// (unless `plainText` is off: then it has neither and nothing is written). The front end
// draws `shownText` with `font`, `lineSpacing` and, for labels, `material`.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/core/LanguageType.h"
#include "game/ui/LangaugeMaterialType.h"

namespace sakanova {

namespace engine {
template <class T>
class FieldTable;
}

class UILocalize : public engine::Component {
    SAKANOVA_COMPONENT(UILocalize)
  public:
    int32_t WordCode = 0;  // 0 or less: filled by code only
    LangaugeMaterialType MaterialType = LangaugeMaterialType::None;
    bool initialize = false;  // filled once
    std::string Text;         // the last text taken from the dictionary

    bool plainText = true;  // editor value: the element is a plain interface text
    std::string shownText;  // what a plain text shows (a label's text is its world text)
    std::string font;       // empty: the front end's default
    float lineSpacing = 0;  // 0: the front end's default
    std::string material;   // text-mesh labels only

    static void Reflect(engine::FieldTable<UILocalize>& t);

    void OnEnable() override { Initialize(); }
    // Once only: registers with the manager and fills itself in the language in use.
    void Initialize();
    void SetLanguage(LanguageType language, bool changeFont);
    // Shows word `ID` in the language in use.
    void SetText(int32_t ID);
    // Shows a text built by code, with no dictionary and no font change.
    void SetText(const std::string& text);
};

}  // namespace sakanova
