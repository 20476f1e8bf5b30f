// The rules of the controls that are the same on every back end, written once, on plain
// values: what a caption's ampersand means, how far an over-wide line is narrowed, which
// character a key types for the key filter, which gesture presses a button, what focus
// entering a field and an arrow on a button do, what the spin field takes, reads and shows,
// what the listing copies, how long the hint waits and stays, which key copies the form's
// commands and how the clipboard holds them, the platform's own words in the player's
// language, and what the message boxes and the message loop say. A back end measures, draws
// and delivers events; these decide. The form and its controls (forms.h, controls.h) stand on
// these; nothing here knows them.
#pragma once

#include "rtl/sysutils.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// ---- Characters ----------------------------------------------------------------------------

// The control characters that typing produces and that texts carry, in code page 1252.
inline constexpr char kBackspace = 8;
inline constexpr char kEnter = 13;
inline constexpr char kEscape = 27;
// A line break inside a text the window shows (a hint, a message, the list's copy).
inline constexpr char kLineBreak = 13;

// ---- Captions ------------------------------------------------------------------------------

// A caption as it is shown and named: "&&" stands for one ampersand, a lone one goes.
rtl::AnsiString WithoutAccelerator(std::string_view caption);

// The caption's accelerator in upper case (the character after a lone ampersand), or 0.
char AcceleratorOf(std::string_view caption);

// Where the accelerator letter stands in the caption as shown (WithoutAccelerator), counted in
// characters from 0, or -1 when the caption has none: a back end that draws the underline
// itself puts it there.
int AcceleratorIndex(std::string_view caption);

// Whether the typed letter, in either case, is the caption's accelerator.
bool IsAcceleratorOf(std::string_view caption, char typed);

// The factor by which a line of the given natural width is narrowed horizontally to fit the
// width available: 1 when it fits, never 0.
double NarrowingFactor(double needed, double available);

// ---- Typing --------------------------------------------------------------------------------

// A key press as a toolkit reports it, for toolkits that hand over keys rather than typed
// characters (Windows translates keys into characters itself).
struct KeyStroke {
    enum class Kind { Character, Backspace, Enter, Escape, Tab, Delete, Other };
    Kind kind = Kind::Other;
    // What the keyboard typed, in code page 1252 (0 when it typed nothing the code page has).
    char text = 0;
    // The letter key pressed, 'A' to 'Z', or 0: with Ctrl it types that letter's control
    // character.
    char letter = 0;
    bool ctrl = false;
    bool alt = false;
};

// Alt with a key, without Ctrl (which together are AltGr), is an accelerator, never typing.
bool IsAcceleratorStroke(const KeyStroke& key);

// The character the key types as the key filter sees it, control characters included (Ctrl+V
// is 22, Enter 13, Escape 27, Backspace 8), or 0 when it types none (Tab, Delete, an arrow,
// an accelerator).
char TypedCharacter(const KeyStroke& key);

// What a field makes of a whole text pasted or dropped into it, in code page 1252.
struct PasteVerdict {
    enum class Kind {
        AsUsual, // the toolkit puts it in at the caret, the field's text filter judging the result
        Take,    // the field holds text in place of what it had, as if the player had typed it
        Refuse,  // the field keeps what it had
    };
    Kind kind = Kind::AsUsual;
    rtl::AnsiString text;
};

// ---- Presses ------------------------------------------------------------------------------

// One gesture of the player's that may press a button, as the toolkit saw it: a click or a
// tap with its click count (2 or more for the later clicks of a double-click or a double
// tap), or a key stroke (Space, Enter, an accelerator) that may be the keyboard's automatic
// repeat of a held key.
struct Gesture {
    int clickCount = 1;
    bool repeat = false;

    static constexpr Gesture Click(int count) { return {count, false}; }
    static constexpr Gesture Key(bool isRepeat) { return {1, isRepeat}; }
};

// One press per gesture: a slip (a double-click where one click was meant, a key held a
// moment too long) must not press twice, for a second press on a page that the first one
// has just changed acts on a page the player never saw. Two separate clicks still press twice.
bool GesturePresses(const Gesture& gesture);

// The platform's double-click: a click this soon after the one before, and this close to it
// (pixels apart either way, as a 4-pixel square around the first), continues its series.
inline constexpr double kDoubleClickMs = 500;
inline constexpr double kDoubleClickSlop = 2;

// A series of quick clicks where the toolkit counts none: some report every click, and every
// tap, as a first one. A click whose count the toolkit gives above 1 keeps it; any other is
// judged by its time (in milliseconds on one clock) and place against the click before.
class ClickSeries {
public:
    // The click's count, which it then adds to the series.
    int Count(int reported, double timeMs, double x, double y);
    // A press elsewhere (on no control that counts clicks) ends the series.
    void End() { any_ = false; }

private:
    bool any_ = false;
    double timeMs_ = 0;
    double x_ = 0;
    double y_ = 0;
    int count_ = 0;
};

// ---- Focus entering a field -----------------------------------------------------------------

// How the focus came into a control.
enum class FocusEntry {
    Keyboard, // Tab, Shift+Tab, an arrow on a button, an accelerator
    Program,  // the program's SetFocus (a page that focuses a field on arrival), or the hand-over
              // from a control that is hidden or disabled while it has the focus
    Pointer,  // a click or a tap into the control
    Return,   // the window is active again (restored, shown, back from a message box or a
              // menu), or the window system moved it for a reason of its own
};

// Whether a text field or the spin field that the focus comes into this way selects its whole
// text, so that a typed digit replaces what it holds: it does when the focus comes from the
// keyboard or from the program, as a dialog's fields do; the program's focus selects it also
// when the field has the focus already (a page put up again, after a refused number, puts the
// player there afresh). A click or a tap puts the caret where it lands, and a field that gets
// the focus back keeps the caret and the selection it had, so that the player types on where
// they stopped.
bool EntrySelectsText(FocusEntry entry);

// ---- The arrows on a button --------------------------------------------------------------------

enum class Arrow { Left, Right, Up, Down };

// Where an arrow key without modifiers moves the focus from a button.
enum class FocusMove { Stay, Backwards, Forwards };

// Left and Right move the focus through the tab order as Shift+Tab and Tab do; Up and Down do
// nothing at all, for a push button has nothing to step through and no group to walk.
FocusMove ArrowOnButton(Arrow arrow);

// ---- The spin field ------------------------------------------------------------------------

// Whether the spin field takes a typed character: a digit, a sign, the decimal separator, or
// a control character other than Enter (Backspace and the Ctrl characters keep their effect).
// Anything else is refused with a beep.
bool SpinTakes(char typed, std::string_view decimalSeparator);

// The number the field's text stands for, kept within the bounds; a text that is no number
// reads as the lower bound.
int SpinValue(std::string_view text, int minValue, int maxValue);

// What the field shows once it loses the focus: the number its text is read as (SpinValue),
// so that a value outside the bounds becomes the nearest bound and a text that is no number
// (an emptied field, a lone sign) the lower bound the program will use. Nothing when the text
// already shows that number.
std::optional<int> SpinCorrection(std::string_view text, int minValue, int maxValue);

// ---- The listing, the hint ------------------------------------------------------------------

// A list's line height in pixels of a 96 dpi screen until the program sets one.
inline constexpr int kListItemHeight = 13;

// What Ctrl+C puts on the clipboard from a list: every line, broken at kLineBreak.
rtl::AnsiString CopyText(const std::vector<rtl::AnsiString>& lines);

// ---- Commands for another program -----------------------------------------------------------

// Whether a key stroke (its letter key, 'A' to 'Z', and the modifiers held) is the one that
// copies the form's commands: Ctrl+Shift+C, beside Ctrl+C's copy of a list.
bool IsCopyCommandsKey(char letter, bool ctrl, bool shift, bool alt);

// How a platform's clipboard ends a line of text.
enum class LineEnd { LineFeed, CarriageReturnLineFeed };

// Lines for another program to take one by one (a game's client runs each pasted line as a
// command), as the clipboard holds them: every line ends with the line end, the last one too,
// so that the last command is sent with the paste rather than left waiting for Enter.
rtl::AnsiString ClipboardLines(const std::vector<rtl::AnsiString>& lines, LineEnd end);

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

// ---- The tab order ---------------------------------------------------------------------------

// The place in a tab order of count places that the focus moves to from the place from (none:
// from outside the order), forwards or backwards, wrapping around: the first place after it
// that mayTakeFocus allows, never from itself. Nothing when no other place may take it.
std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& mayTakeFocus);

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
