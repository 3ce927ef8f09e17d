/*
 * Chooses the language, font set and texts of the interface. Init settles the language, indexes
 * the font list by it and then runs ChangeLanguage, which selects the fonts and refreshes the
 * registered elements. The font getters read through selectFont, and GetText looks up the
 * dictionary with selectLanguage.
 */
#include "game/ui/LocalizeManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "game/data/DataManager.h"
#include "game/ui/UILocalize.h"

namespace sakanova {

void LocalizeManager::Init() {
    SingletonComponent::Init();
    // Must come before ChangeLanguage below, which is handed the language chosen here.
    SetLanguageType();
    fontInfo.clear();
    for (const FontInfo& f : fontList) fontInfo.emplace(f.type, f);  // emplace keeps the first
    ChangeLanguage(selectLanguage);
}

std::vector<FontInfo> LocalizeManager::DefaultFontList() {
    std::vector<FontInfo> list;
    for (LanguageType type : {LanguageType::KOR, LanguageType::ENG}) {
        FontInfo f;
        f.type = type;
        f.UITextFont = "NanumGothic";
        f.LabelFont = "NanumGothicBold";
        f.Normal = "NanumGothicBold";
        f.OutlineShadow = "NanumGothicBold_OutlineShadow";
        f.Outline = "NanumGothicBold_Outline";
        f.Shadow1 = "NanumGothicBold_Shadow1";
        f.Shadow2 = "NanumGothicBold_Shadow2";
        list.push_back(f);
    }
    return list;
}

LanguageType LocalizeManager::SetLanguageType() {
    selectLanguage = engine::SystemLanguage() == "ko" ? LanguageType::KOR : LanguageType::ENG;
    return selectLanguage;
}

void LocalizeManager::ChangeLanguage(LanguageType type) {
    auto it = fontInfo.find(type);
    // Points into the map, whose nodes stay put when others are added; a language without a font
    // set leaves the former selection.
    if (it != fontInfo.end()) selectFont = &it->second;
    for (const auto& ref : itemList) {
        UILocalize* item = ref.Get();
        if (!item) continue;  // destroyed elements are skipped
        // Caught per element, so one that fails is logged and the rest still change.
        try {
            item->SetLanguage(type, true);
        } catch (const std::exception&) {
            engine::Log::Write("ChangeLanguage Error");
        }
    }
}

void LocalizeManager::AddItem(UILocalize* item) {
    itemList.emplace_back(item);
}

std::string LocalizeManager::GetTMFontMaterial(LangaugeMaterialType type) const {
    if (!selectFont) return {};
    switch (type) {
        case LangaugeMaterialType::OutlineShadow:
            return selectFont->OutlineShadow;
        case LangaugeMaterialType::Outline:
            return selectFont->Outline;
        case LangaugeMaterialType::Shadow1:
            return selectFont->Shadow1;
        case LangaugeMaterialType::Shadow2:
            return selectFont->Shadow2;
        // None, and any other value, gets the plain material.
        default:
            return selectFont->Normal;
    }
}

std::string LocalizeManager::GetText(int id) const {
    DataManager* data = DataManager::instance();
    // A missing data manager is treated like a missing text.
    const LocalizeInfo* info = data ? data->GetLanguageText(id, selectLanguage) : nullptr;
    return info ? info->text : std::string();
}

}  // namespace sakanova
