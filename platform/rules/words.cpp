#include "platform/rules/words.h"

#include "rtl/cp1252.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

using namespace rtl::literals;

Language LanguageOf(std::string_view userLanguage) {
    // The language is the tag's first part, before a region, a script, an encoding or a
    // variant; its case is not significant.
    const std::size_t end = userLanguage.find_first_of("-_.@");
    std::string code(userLanguage.substr(0, end));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return code == "hu" || code == "hun" ? Language::Hungarian : Language::English;
}

std::string_view LanguageCode(Language language) {
    return language == Language::Hungarian ? "hu" : "en";
}

std::string_view WordOf(PlatformWord word, Language language) {
    struct Words {
        std::string_view english;
        std::string_view hungarian;
    };
    // The Hungarian a Hungarian desktop uses for the same things, within code page 1252.
    static constexpr Words kWords[] = {
        {"Information", "Információ"_cp1252},
        {"Error", "Hiba"},
        {"Minimise", "Kis méret"_cp1252},
        {"Restore", "Visszaállítás"_cp1252},
        {"Close", "Bezárás"_cp1252},
        {"The program has ended.", "A program véget ért."_cp1252},
        {"Start again", "Újraindítás"_cp1252},
    };
    const Words& words = kWords[static_cast<std::size_t>(word)];
    return language == Language::Hungarian ? words.hungarian : words.english;
}

std::string_view BoxTitle(TMsgDlgType type, Language language) {
    return WordOf(type == TMsgDlgType::mtError ? PlatformWord::Error : PlatformWord::Information,
                  language);
}

rtl::AnsiString ExceptionText(const rtl::Exception& error) {
    rtl::AnsiString message = error.Message();
    if (!message.empty() && message.back() != '.') {
        message += '.';
    }
    return message;
}

} // namespace platform
