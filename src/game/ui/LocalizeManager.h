#pragma once
// Picks the interface language once, from the device's language (Korean on a Korean device,
// English everywhere else), keeps the font set for it and refills every registered text
// element from the language dictionary when the language changes.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/core/LanguageType.h"
#include "game/core/SingletonComponent.h"
#include "game/ui/FontInfo.h"
#include "game/ui/LangaugeMaterialType.h"

namespace sakanova {

class UILocalize;

class LocalizeManager : public SingletonComponent<LocalizeManager> {
    SAKANOVA_COMPONENT(LocalizeManager)
  public:
    LanguageType language = LanguageType::ENG;           // not used for the choice
    std::vector<FontInfo> fontList = DefaultFontList();  // editor value
    // NanumGothic for both languages: it covers Hangul and Latin alike.
    static std::vector<FontInfo> DefaultFontList();
    std::map<LanguageType, FontInfo> fontInfo;  // from fontList, first entry of a language wins
    LanguageType selectLanguage = LanguageType::ENG;
    const FontInfo* selectFont = nullptr;  // none until a font set for the language exists
    std::vector<engine::ObjectRef<UILocalize>> itemList;

    void Init() override;
    // Only calls back: the language is chosen at set-up.
    void Load(std::function<void()> complete) override { complete(); }

    // From the device's language; stored in `selectLanguage`.
    LanguageType SetLanguageType();
    void SetLanguageType(LanguageType type) { selectLanguage = type; }
    LanguageType GetLanguageType() const { return selectLanguage; }
    void ChangeLanguage() { ChangeLanguage(selectLanguage); }
    void ChangeLanguage(LanguageType type);
    void AddItem(UILocalize* item);

    std::string GetTextFont() const { return selectFont ? selectFont->UITextFont : std::string(); }
    std::string GetTMFont() const { return selectFont ? selectFont->LabelFont : std::string(); }
    std::string GetTMFontMaterial(LangaugeMaterialType type) const;

    // The text of `id` in the language in use; empty when there is none. For texts built by
    // code (the station pay panels).
    std::string GetText(int id) const;
};

}  // namespace sakanova
