// The platform's own words in the player's language, the message boxes' titles and the message
// loop's text for an error.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include "rtl/sysutils.h"

#include <string_view>

namespace platform {

// ---- The platform's own words ----------------------------------------------------------------

// The language of the words the platform itself shows: a message box's title, the page's
// title-bar buttons and its note that the program has ended. They follow the player's
// language, as the toolkit's own texts do; the wizard's texts are Hungarian whatever it is.
enum class Language { English, Hungarian };

// The language for the user's language as the system names it: a BCP 47 tag ("hu-HU"), a
// POSIX locale name ("hu_HU.UTF-8") or a bare code ("hu", "hun"). Hungarian when it names
// Hungarian, English for any other language and when the system names none.
Language LanguageOf(std::string_view userLanguage);

// The language's code as a document's lang attribute takes it.
std::string_view LanguageCode(Language language);

enum class PlatformWord {
    Information, // a message box's title, and its information icon
    Error,       // a message box's title, and its error icon
    Minimise,    // the title bar's buttons
    Restore,
    Close,
    ProgramEnded, // the page's note once the program has ended
    StartAgain,   // and its button
};

// The word in the language, in code page 1252 like every other text of the program.
std::string_view WordOf(PlatformWord word, Language language);

// The form's hint shows once the pointer has rested this long over the window, and hides again
// after this long.
inline constexpr int kHintPauseMs = 500;
inline constexpr int kHintShownMs = 2500;

// ---- Message boxes and errors ----------------------------------------------------------------

// The kinds of message box, by their icon.
enum class TMsgDlgType { mtInformation, mtError };
inline constexpr TMsgDlgType mtInformation = TMsgDlgType::mtInformation;
inline constexpr TMsgDlgType mtError = TMsgDlgType::mtError;

// The title of a message box of the given type.
std::string_view BoxTitle(TMsgDlgType type, Language language);

// The message loop's text for an error a handler let pass: its message with a full stop added.
rtl::AnsiString ExceptionText(const rtl::Exception& error);

} // namespace platform
