/*
 * Puts a word of the language table into a world text label or into shownText, with the font that
 * suits the language. Initialize registers the element with the LocalizeManager and does the first
 * fill; later fills come through SetLanguage or SetText. The initialize flag both stops a second
 * registration and tells SetLanguage whether fonts still have to be set.
 */
#include "game/ui/UILocalize.h"

#include "engine/render/WorldText.h"
#include "engine/scene/Reflect.h"
#include "game/data/DataManager.h"
#include "game/ui/LocalizeManager.h"

namespace sakanova {

SAKANOVA_REGISTER_COMPONENT(UILocalize)

void UILocalize::Reflect(engine::FieldTable<UILocalize>& t) {
    t.Field("WordCode", &UILocalize::WordCode);
    t.Field("MaterialType", &UILocalize::MaterialType);
    t.Field("plainText", &UILocalize::plainText);
    t.Field("shownText", &UILocalize::shownText);
}

void UILocalize::Initialize() {
    if (initialize) return;
    LocalizeManager* manager = LocalizeManager::instance();
    // Without a manager the flag stays false, so the next enable tries again.
    if (!manager) return;
    manager->AddItem(this);
    // Must run before the flag is set: a first fill takes the font even though changeFont is
    // false.
    SetLanguage(manager->selectLanguage, false);
    initialize = true;
}

void UILocalize::SetLanguage(LanguageType language, bool changeFont) {
    if (WordCode <= 0) return;
    DataManager* data = DataManager::instance();
    const LocalizeInfo* info = data ? data->GetLanguageText(WordCode, language) : nullptr;
    if (!info || info->text.empty()) {
        initialize = true;  // the authored text stays
        return;
    }
    Text = info->text;
    bool restyle = changeFont || !initialize;
    LocalizeManager* manager = LocalizeManager::TryInstance();
    if (auto* label = GetComponent<engine::WorldText>()) {
        label->text = Text;
        if (restyle && manager && manager->selectFont) {
            font = manager->GetTMFont();
            material = manager->GetTMFontMaterial(MaterialType);
        }
    } else if (plainText) {
        shownText = Text;
        if (restyle) {
            if (manager && manager->selectFont && !manager->GetTextFont().empty())
                font = manager->GetTextFont();
            if (info->lineSpace > 0) lineSpacing = info->lineSpace;
        }
    }
    initialize = true;
}

void UILocalize::SetText(int32_t ID) {
    WordCode = ID;
    LocalizeManager* manager = LocalizeManager::instance();
    SetLanguage(manager ? manager->selectLanguage : LanguageType::ENG, false);
}

void UILocalize::SetText(const std::string& text) {
    // WordCode is left alone, so with a positive code a later SetLanguage can replace this text.
    if (auto* label = GetComponent<engine::WorldText>())
        label->text = text;
    else if (plainText)
        shownText = text;
}

}  // namespace sakanova
