/*
 * Takes the language from the first environment variable that names one, as the leading letters of
 * its value in lower case.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstdlib>

namespace sakanova::engine {

std::string SystemLanguage() {
    for (const char* name : {"SAKANOVA_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string locale = v;
        // These locales name no language, yet they end the search: LC_ALL=C hides LANG=ko_KR and
        // gives "en".
        if (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) return "en";
        // "ko_KR.UTF-8", "ko-KR", "ko" → "ko"
        std::string code;
        for (char c : locale) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (!code.empty()) return code;
    }
    return "en";
}

}  // namespace sakanova::engine
