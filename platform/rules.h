// The rules of the controls that are the same on every back end, written once: what a
// caption's ampersand means, how far an over-wide line is narrowed, which character a key
// types for the key filter, what the spin field takes and reads, what the listing copies and
// what the message loop says of an error. A back end measures, draws and delivers events;
// these decide.
#pragma once

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "rtl/sysutils.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// ---- Captions ------------------------------------------------------------------------------

// A caption as it is shown and named: "&&" stands for one ampersand, a lone one goes.
rtl::AnsiString WithoutAccelerator(std::string_view caption);

// The caption's accelerator in upper case (the character after a lone ampersand), or 0.
char AcceleratorOf(std::string_view caption);

// Alt and a letter anywhere on a form, or the letter alone while a button has the focus. A
// shown button whose caption has the letter is clicked when enabled, without moving the focus;
// a shown caption with the letter moves the focus into its control when that is shown and
// enabled, and otherwise the next control with the letter is tried (two captions share one).
// Returns whether any control carries the letter, so that the toolkit applies no rule of its
// own to it. The letter may be typed in either case.
bool ApplyAccelerator(const TForm& form, char typed);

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

// Hands a typed character to the field's key filter. Returns the character the field is to
// take, which the filter may have changed, or nothing when the filter discarded it.
std::optional<char> FilterTyped(TEdit& field, char typed);

// ---- The spin field ------------------------------------------------------------------------

// Whether the spin field takes a typed character: a digit, a sign, the decimal separator, or
// a control character other than Enter (Backspace and the Ctrl characters keep their effect).
// Anything else is refused with a beep.
bool SpinTakes(char typed, std::string_view decimalSeparator);

// The number the field's text stands for, kept within the bounds; a text that is no number
// reads as the lower bound.
int SpinValue(std::string_view text, int minValue, int maxValue);

// The bound a typed number outside the bounds is replaced by when the field loses the focus,
// or nothing when the text is within them or no number (which stays as typed).
std::optional<int> SpinCorrection(std::string_view text, int minValue, int maxValue);

// ---- The listing, message boxes and errors --------------------------------------------------

// What Ctrl+C puts on the clipboard from a list: every line, broken at the character 13.
rtl::AnsiString CopyText(const std::vector<rtl::AnsiString>& lines);

// The title of a message box of the given type.
std::string_view BoxTitle(TMsgDlgType type);

// The message loop's text for an error a handler let pass: its message with a full stop added.
rtl::AnsiString ExceptionText(const rtl::Exception& error);

} // namespace platform
