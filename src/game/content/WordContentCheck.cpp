// The word check of check-content: every word number that code shows or a scene's text
// element carries is in the language table in both languages, and every text of the table can
// be drawn (the interface's font atlas holds characters of the basic plane only).
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/meta/EnumNames.h"
#include "game/content/ContentCheck.h"
#include "game/data/DataManager.h"
#include "game/ui/WordIds.h"

namespace sakanova {

namespace {

// CheckWord and CheckWords both loop over this list, so a language added here gets both the
// missing-text check and the drawable check.
constexpr LanguageType kLanguages[] = {LanguageType::KOR, LanguageType::ENG};

// Characters beyond U+FFFF or broken UTF-8; the position of the first, or npos.
size_t FirstUndrawable(const std::string& s) {
    // i stands on the first byte of a character at each turn. With a three-byte character followed
    // by one beyond U+FFFF, the first turn moves i to 3, the lead byte there gives extra -1, and 3
    // is returned.
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte tell how many bytes follow: 110 means one, 1110 means two.
        // A four-byte lead, or a continuation byte standing where a character should start, falls
        // through to -1.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : -1;
        // The second test catches a text that ends inside a character: with i at 2, two bytes
        // expected and a size of 4, 2 + 2 >= 4 returns 2 before the loop below reads past the end.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return i;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) >> 6) != 0x2) return i;
        i += static_cast<size_t>(extra) + 1;
    }
    return std::string::npos;
}

// An empty text counts as missing. A word absent in both languages yields two problems, and one
// shared by several objects is reported for each of them, so each place to mend is named.
void CheckWord(const DataManager& data, int id, const std::string& user, std::vector<std::string>& problems) {
    for (LanguageType lang : kLanguages) {
        const LocalizeInfo* info = data.GetLanguageText(id, lang);
        if (!info || info->text.empty())
            problems.push_back("Table/Language.csv: word " + std::to_string(id) + " used by " + user +
                               " has no " + engine::EnumToName(lang) + " text");
    }
}

// Every UILocalize of a template's objects, depth first.
void CollectWords(const nlohmann::json& objects, const std::string& file,
                  std::vector<std::pair<int, std::string>>& out) {
    if (!objects.is_array()) return;
    for (const auto& object : objects) {
        if (!object.is_object()) continue;
        const std::string name = object.value("name", std::string());
        if (auto components = object.find("components"); components != object.end() && components->is_array())
            for (const auto& c : *components) {
                if (!c.is_object() || c.value("type", std::string()) != "UILocalize") continue;
                auto fields = c.find("fields");
                if (fields == c.end() || !fields->is_object()) continue;
                auto word = fields->find("WordCode");
                // A WordCode that is absent, zero, negative or not an integer is passed over and
                // not looked up in the table.
                if (word != fields->end() && word->is_number_integer() && word->get<int64_t>() > 0)
                    out.emplace_back(static_cast<int>(word->get<int64_t>()),
                                     file + ": object '" + name + "'");
            }
        if (auto children = object.find("children"); children != object.end())
            CollectWords(*children, file, out);
    }
}

void CheckWords(ContentCheckContext& ctx, std::vector<std::string>& problems) {
    DataManager* data = DataManager::instance();
    data->LoadLanguageData();
    // With neither language present, one message replaces a missing-text problem for each word. If
    // just one language is absent the check goes on, and CheckWord names the gaps.
    if (!data->LanguageTexts(LanguageType::KOR) && !data->LanguageTexts(LanguageType::ENG)) {
        problems.push_back("Table/Language.csv: the language table has no texts");
        return;
    }
    for (int id : WordIds::kUsedByCode) CheckWord(*data, id, "the game's code", problems);
    std::vector<std::pair<int, std::string>> used;
    std::string error;
    // A template that does not load is skipped here, and its error text is not added to the
    // problems.
    for (const std::string& path : ctx.templates.ListTemplates())
        if (auto doc = ctx.templates.Load(path, &error))
            CollectWords(doc->json["objects"], doc->fileName, used);
    for (const auto& [id, where] : used) CheckWord(*data, id, where, problems);
    for (LanguageType lang : kLanguages) {
        const auto* texts = data->LanguageTexts(lang);
        if (!texts) continue;
        // This walks the whole table, so a text that no code or template refers to is examined as
        // well.
        for (const auto& [id, info] : *texts)
            if (size_t at = FirstUndrawable(info.text); at != std::string::npos)
                problems.push_back("Table/Language.csv: word " + std::to_string(id) + " " +
                                   engine::EnumToName(lang) + ": a character at byte " + std::to_string(at) +
                                   " is outside what the interface font can draw");
    }
}

}  // namespace

SAKANOVA_REGISTER_CONTENT_CHECK("words", CheckWords)

}  // namespace sakanova
