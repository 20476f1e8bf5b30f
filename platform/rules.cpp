/*
 * Decides, on plain values and without calling a toolkit, what captions, key strokes, clicks, spin
 * field texts, focus moves and language tags mean. The functions answer from their arguments
 * alone, except ClickSeries::Count, which keeps the last press between calls. AcceleratorOf and
 * AcceleratorIndex share one scan of the ampersands, which has to agree with WithoutAccelerator on
 * what is shown, or the underline lands on the wrong letter. SpinCorrection builds on SpinValue in
 * the same way, and BoxTitle on WordOf.
 */
#include "platform/rules.h"

#include "rtl/cp1252.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform {
namespace {

using namespace rtl::literals;

// Upper case in code page 1252: the ASCII letters and the accented small letters of Latin-1
// (the division sign and the y with diaeresis have no capital there).
char UpperCase(char c) {
    // Where char is signed, the accented letters are negative and would fail the range tests
    // below.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
        // Both ranges lie 0x20 above their capitals: 0xE1 becomes 0xC1.
        return static_cast<char>(byte - 0x20);
    }
    return c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where a caption's accelerator letter stands: in the caption, and in the caption as shown.
struct AcceleratorPlace {
    std::size_t inCaption;
    int shown;
};

// The letter after the first lone ampersand; "&&" is one ampersand shown.
std::optional<AcceleratorPlace> FindAccelerator(std::string_view caption) {
    int shown = 0;
    // The bound keeps caption[i + 1] valid, so an ampersand in last place marks nothing. In
    // "A&&B&C" the pair advances shown by one only, and the result is inCaption 5, shown 3.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i, ++shown) {
        if (caption[i] != '&') {
            continue;
        }
        if (caption[i + 1] != '&') {
            return AcceleratorPlace{i + 1, shown};
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace

rtl::AnsiString WithoutAccelerator(std::string_view caption) {
    // Written by index into a string made once: a call that may throw per character would each
    // be a detour through JavaScript in the page.
    rtl::AnsiString out(caption.size(), '\0');
    std::size_t length = 0;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out[length++] = '&';
                ++i;
            }
            continue;
        }
        out[length++] = caption[i];
    }
    // Dropped ampersands leave unused zero characters at the end; without the cut they would stay
    // in the caption.
    out.resize(length);
    return out;
}

char AcceleratorOf(std::string_view caption) {
    const std::optional<AcceleratorPlace> place = FindAccelerator(caption);
    return place ? UpperCase(caption[place->inCaption]) : 0;
}

int AcceleratorIndex(std::string_view caption) {
    const std::optional<AcceleratorPlace> place = FindAccelerator(caption);
    return place ? place->shown : -1;
}

bool IsAcceleratorOf(std::string_view caption, char typed) {
    const char accelerator = AcceleratorOf(caption);
    // Without the test for 0, a typed character 0 would match a caption that has no accelerator.
    return accelerator != 0 && accelerator == UpperCase(typed);
}

double NarrowingFactor(double needed, double available) {
    // The tests against 0 keep the quotient positive and the division defined. A line of 200 in a
    // width of 150 gives 0.75.
    if (needed <= available || needed <= 0 || available <= 0) {
        return 1.0;
    }
    return available / needed;
}

bool GesturePresses(const Gesture& gesture) {
    return gesture.clickCount <= 1 && !gesture.repeat;
}

int ClickSeries::Count(int reported, double timeMs, double x, double y) {
    const double after = timeMs - timeMs_;
    // The press is compared with the one just before it, not with the first of the series. A time
    // that runs backwards starts a new series, and any_ keeps the first press from continuing one.
    const bool continues = any_ && after >= 0 && after <= kDoubleClickMs &&
                           std::abs(x - x_) <= kDoubleClickSlop &&
                           std::abs(y - y_) <= kDoubleClickSlop;
    // A reported count above 1 wins over the one kept here; after a reported 3, a close press
    // reported as 1 counts as 4.
    count_ = reported > 1 ? reported : continues ? count_ + 1 : 1;
    any_ = true;
    timeMs_ = timeMs;
    x_ = x;
    y_ = y;
    return count_;
}

bool IsAcceleratorStroke(const KeyStroke& key) {
    // Windows delivers AltGr as Ctrl with Alt, and AltGr types characters, so that pair must not
    // count as an accelerator.
    return key.alt && !key.ctrl;
}

char TypedCharacter(const KeyStroke& key) {
    if (IsAcceleratorStroke(key)) {
        return 0;
    }
    switch (key.kind) {
    case KeyStroke::Kind::Backspace:
        return kBackspace;
    case KeyStroke::Kind::Enter:
        return kEnter;
    case KeyStroke::Kind::Escape:
        return kEscape;
    case KeyStroke::Kind::Tab:
    case KeyStroke::Kind::Delete:
        return 0;
    case KeyStroke::Kind::Character:
    case KeyStroke::Kind::Other:
        break;
    }
    const auto text = static_cast<unsigned char>(key.text);
    // Printable text is tested before Ctrl, so a character typed with Ctrl and Alt held comes
    // through as itself, not as a control code.
    if (text >= 0x20 && text != 0x7F) {
        return key.text;
    }
    if (key.ctrl && key.letter >= 'A' && key.letter <= 'Z') {
        // Ctrl with a letter gives its control code: 'A' is 1, 'C' is 3.
        return static_cast<char>(key.letter - 'A' + 1);
    }
    return 0;
}

bool SpinTakes(char typed, std::string_view decimalSeparator) {
    // Control characters other than Enter pass, so editing strokes such as Ctrl+C (3) are not
    // refused. The unsigned cast keeps accented letters out of this branch.
    if (static_cast<unsigned char>(typed) < 0x20) {
        return typed != kEnter;
    }
    return IsDigit(typed) || typed == '+' || typed == '-' ||
           decimalSeparator.find(typed) != std::string_view::npos;
}

int SpinValue(std::string_view text, int minValue, int maxValue) {
    // A text that is no number becomes minValue, and a number outside the bounds the nearer bound:
    // with 1 to 90, "abc" gives 1 and "120" gives 90. minValue must not exceed maxValue, or
    // std::clamp is undefined.
    return std::clamp(rtl::TryStrToInt(text).value_or(minValue), minValue, maxValue);
}

std::optional<int> SpinCorrection(std::string_view text, int minValue, int maxValue) {
    const int value = SpinValue(text, minValue, maxValue);
    // The texts are compared, not the numbers, so "05" is corrected too: IntToStr writes no
    // leading zero.
    if (text == rtl::IntToStr(value)) {
        return std::nullopt;
    }
    return value;
}

rtl::AnsiString CopyText(const std::vector<rtl::AnsiString>& lines) {
    rtl::AnsiString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between lines only, whereas ClipboardLines ends the last line with one as
        // well.
        if (i > 0) {
            text.push_back(kLineBreak);
        }
        text += lines[i];
    }
    return text;
}

bool EntrySelectsText(FocusEntry entry) {
    switch (entry) {
    case FocusEntry::Keyboard:
    case FocusEntry::Program:
        return true;
    case FocusEntry::Pointer:
    case FocusEntry::Return:
        return false;
    }
    return false;
}

FocusMove ArrowOnButton(Arrow arrow) {
    switch (arrow) {
    case Arrow::Left:
        return FocusMove::Backwards;
    case Arrow::Right:
        return FocusMove::Forwards;
    case Arrow::Up:
    case Arrow::Down:
        return FocusMove::Stay;
    }
    return FocusMove::Stay;
}

bool IsCopyCommandsKey(char letter, bool ctrl, bool shift, bool alt) {
    return letter == 'C' && ctrl && shift && !alt;
}

rtl::AnsiString ClipboardLines(const std::vector<rtl::AnsiString>& lines, LineEnd end) {
    const std::string_view lineEnd = end == LineEnd::CarriageReturnLineFeed ? "\r\n" : "\n";
    rtl::AnsiString text;
    for (const rtl::AnsiString& line : lines) {
        text += line;
        text += lineEnd;
    }
    return text;
}

Language LanguageOf(std::string_view userLanguage) {
    // The language is the tag's first part, before a region, a script, an encoding or a
    // variant; its case is not significant.
    const std::size_t end = userLanguage.find_first_of("-_.@");
    // With no separator, end is npos and substr takes the whole tag; "hu_HU.UTF-8" leaves "hu".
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
    // The enumerator is the index, unchecked, so the rows above must keep the order of
    // PlatformWord and cover all its values.
    const Words& words = kWords[static_cast<std::size_t>(word)];
    return language == Language::Hungarian ? words.hungarian : words.english;
}

std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& mayTakeFocus) {
    if (count == 0) {
        return std::nullopt;
    }
    // From outside the order, the walk starts just before the first place (or just after the
    // last one, backwards).
    std::size_t at = from.value_or(backwards ? 0 : count - 1);
    for (std::size_t step = 1; step <= count; ++step) {
        at = backwards ? (at + count - 1) % count : (at + 1) % count;
        // With from empty, the comparison is unequal for each place, so a lone place can still be
        // chosen.
        if (at != from && mayTakeFocus(at)) {
            return at;
        }
    }
    return std::nullopt;
}

std::string_view BoxTitle(TMsgDlgType type, Language language) {
    return WordOf(type == TMsgDlgType::mtError ? PlatformWord::Error : PlatformWord::Information,
                  language);
}

rtl::AnsiString ExceptionText(const rtl::Exception& error) {
    rtl::AnsiString message = error.Message();
    // The test for empty comes first because back() is undefined on an empty string.
    if (!message.empty() && message.back() != '.') {
        message += '.';
    }
    return message;
}

} // namespace platform
