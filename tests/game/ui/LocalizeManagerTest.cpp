#include "game/ui/LocalizeManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/WorldText.h"
#include "game/data/DataManager.h"
#include "game/data/TableFolder.h"
#include "game/ui/UILocalize.h"

namespace sakanova {
namespace {

// Sets the locale variables for one case and puts them back afterwards.
class Locale {
  public:
    Locale(const char* override_, const char* lang) {
        for (const char* n : kNames) {
            const char* v = std::getenv(n);
            m_saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            unsetenv(n);
        }
        if (override_) setenv("SAKANOVA_LANGUAGE", override_, 1);
        if (lang) setenv("LANG", lang, 1);
    }
    ~Locale() {
        for (size_t i = 0; i < 4; ++i) {
            if (m_saved[i])
                setenv(kNames[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

  private:
    static constexpr const char* kNames[4] = {"SAKANOVA_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

void WriteLanguage(test::TableFolder& f) {
    f.Write("Language",
            "ID,KOR,KOR_LineSpace,ENG,ENG_LineSpace\n"
            "1,초밥,0,Sushi,0\n"
            "2,두 줄\\n텍스트,1.3,Two\\nlines,1.1\n"
            "3,,0,,0\n");
}

FontInfo Fonts(LanguageType type, const std::string& name) {
    FontInfo f;
    f.type = type;
    f.UITextFont = name + "Text";
    f.LabelFont = name + "Label";
    f.Normal = name + "Normal";
    f.Outline = name + "Outline";
    return f;
}

// An element made inactive, given its word, then shown: as a scene would build it.
UILocalize* MakeElement(engine::Engine& e, int word, bool label = false) {
    auto* go = e.scene().CreateObject("Text");
    go->SetActive(false);
    if (label) go->AddComponent<engine::WorldText>()->text = "authored";
    auto* item = go->AddComponent<UILocalize>();
    item->WordCode = word;
    item->shownText = "authored";
    item->MaterialType = LangaugeMaterialType::Outline;
    go->SetActive(true);
    return item;
}

TEST(LocalizeManager, DeviceLanguageChoosesKoreanOrEnglish) {
    struct Case {
        const char* override_;
        const char* lang;
        LanguageType expected;
    } cases[] = {
        {nullptr, "ko_KR.UTF-8", LanguageType::KOR}, {nullptr, "ja_JP.UTF-8", LanguageType::ENG},
        {nullptr, "en_US.UTF-8", LanguageType::ENG}, {nullptr, "C", LanguageType::ENG},
        {nullptr, nullptr, LanguageType::ENG},       {"ko", "en_US.UTF-8", LanguageType::KOR},
        {"en", "ko_KR.UTF-8", LanguageType::ENG},
    };
    for (const auto& c : cases) {
        Locale locale(c.override_, c.lang);
        test::TableFolder f;
        WriteLanguage(f);
        f.Start();
        EXPECT_EQ(LocalizeManager::instance()->selectLanguage, c.expected) << (c.lang ? c.lang : "-");
    }
}

TEST(LocalizeManager, ElementsShowTheWordOfTheLanguageInUse) {
    Locale locale("ko", nullptr);
    test::TableFolder f;
    WriteLanguage(f);
    engine::Engine& e = f.Start();
    auto* manager = LocalizeManager::instance();
    manager->fontList = {Fonts(LanguageType::KOR, "Nanum"), Fonts(LanguageType::KOR, "Second"),
                         Fonts(LanguageType::ENG, "Latin")};
    manager->Init();  // the scene's font list, read at set-up; the first set of a language wins
    ASSERT_NE(manager->selectFont, nullptr);
    EXPECT_EQ(manager->GetTextFont(), "NanumText");

    UILocalize* plain = MakeElement(e, 2);
    EXPECT_EQ(plain->shownText, "두 줄\n텍스트");
    EXPECT_EQ(plain->font, "NanumText");
    EXPECT_FLOAT_EQ(plain->lineSpacing, 1.3f);
    UILocalize* label = MakeElement(e, 1, true);
    EXPECT_EQ(label->GetComponent<engine::WorldText>()->text, "초밥");
    EXPECT_EQ(label->font, "NanumLabel");
    EXPECT_EQ(label->material, "NanumOutline");
    UILocalize* byCode = MakeElement(e, 0);
    UILocalize* missing = MakeElement(e, 99);
    UILocalize* empty = MakeElement(e, 3);

    // Filling again without a font change changes the text only.
    plain->font = "kept";
    plain->SetText(1);
    EXPECT_EQ(plain->shownText, "초밥");
    EXPECT_EQ(plain->font, "kept");
    EXPECT_FLOAT_EQ(plain->lineSpacing, 1.3f);

    // Switching language refills every element with the new font set.
    e.scene().DestroyImmediate(empty->gameObject());  // a destroyed element is skipped
    manager->ChangeLanguage(LanguageType::ENG);
    EXPECT_EQ(plain->shownText, "Sushi");
    EXPECT_EQ(plain->font, "LatinText");
    EXPECT_FLOAT_EQ(plain->lineSpacing, 1.3f);  // the word's spacing is 0: left as it was
    EXPECT_EQ(label->GetComponent<engine::WorldText>()->text, "Sushi");
    EXPECT_EQ(label->material, "LatinOutline");
    EXPECT_EQ(byCode->shownText, "authored");   // word 0 is never touched by the dictionary
    EXPECT_EQ(missing->shownText, "authored");  // a word without an entry keeps the authored text
    EXPECT_TRUE(missing->initialize);
    // Texts built by code follow the chosen language, which a refill does not change.
    EXPECT_EQ(manager->GetText(1), "초밥");
    manager->SetLanguageType(LanguageType::ENG);
    EXPECT_EQ(manager->GetText(1), "Sushi");
    EXPECT_EQ(manager->GetText(99), "");

    byCode->SetText(std::string("1,200"));
    EXPECT_EQ(byCode->shownText, "1,200");
    EXPECT_EQ(byCode->font, "");  // texts built by code never change the font
}

TEST(LocalizeManager, WithoutFontsTheFontIsLeftAlone) {
    Locale locale("en", nullptr);
    test::TableFolder f;
    WriteLanguage(f);
    engine::Engine& e = f.Start();
    // A scene whose editor gave no font sets.
    LocalizeManager::instance()->fontInfo.clear();
    LocalizeManager::instance()->selectFont = nullptr;
    UILocalize* plain = MakeElement(e, 1);
    EXPECT_EQ(plain->shownText, "Sushi");
    EXPECT_EQ(plain->font, "");
    EXPECT_EQ(LocalizeManager::instance()->GetTMFontMaterial(LangaugeMaterialType::Shadow1), "");
}

TEST(LocalizeManager, BothLanguagesHaveTheHangulFontSet) {
    for (const char* lang : {"ko", "en"}) {
        Locale locale(lang, nullptr);
        test::TableFolder f;
        WriteLanguage(f);
        f.Start();
        auto* manager = LocalizeManager::instance();
        EXPECT_EQ(manager->fontInfo.size(), 2u) << lang;
        EXPECT_EQ(manager->GetTextFont(), "NanumGothic") << lang;
        EXPECT_EQ(manager->GetTMFont(), "NanumGothicBold") << lang;
        ASSERT_NE(manager->selectFont, nullptr);
        EXPECT_EQ(manager->selectFont->type, manager->selectLanguage) << lang;
    }
}

}  // namespace
}  // namespace sakanova
