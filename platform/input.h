// The one way the player's input reaches the program. A back end turns each event of its
// toolkit into one call here (a key went down or up, a character was typed or arrived without
// a key, the player changed a field's text, the focus came into a control or left it, a
// control that may hold the focus goes) and does what the answer says. What a key does on each
// kind of control, what a field takes, where the focus goes and who gets it back are decided
// here once, for every back end, on top of the rules in rules.h and controls.h.
//
// What a back end keeps of its toolkit's own handling, on purpose, is said in
// platform/README.md ("Where a toolkit's own mechanism stays").
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/required.h"
#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// ---- What the back end reports ------------------------------------------------------------

// A key going down, as the toolkit reported it.
struct KeyPress {
    KeyStroke stroke;           // what it types, its letter key, Ctrl and Alt
    bool shift = false;         // Shift held
    std::optional<Arrow> arrow; // an arrow key (the keypad's too)
    bool insert = false;        // the Insert key
    bool repeat = false;        // the keyboard's automatic repeat of a held key
    // The toolkit reports the character the key types apart, afterwards (Windows' WM_CHAR and
    // WM_SYSCHAR), to Typed; the key's own rules run here, the character's there.
    bool characterFollows = false;
};

// What the back end does with the key or the character once the rules have seen it.
enum class KeyAction {
    Default, // the toolkit's own handling goes on (moving the caret, deleting, Space's press)
    Handled, // nothing more happens: the rules did all the key does, or refused it
    Type,    // the field takes the answer's character as typed (the key filter passed it)
};

struct KeyAnswer {
    KeyAction action = KeyAction::Default;
    // With Type: the character the field takes; where it is not the one the key typed, the
    // back end types it in the key's place.
    char typed = 0;

    bool operator==(const KeyAnswer&) const = default;
};

// A key went down while focused had the keyboard focus (nullptr: the form's own window has
// it). Unless the character follows apart, the rules of the character it types (the
// accelerators, the key filter, what the spin field takes) run here too, as Typed says.
KeyAnswer KeyDown(TForm& form, TControl* focused, const KeyPress& key);

// The character a key typed, for a toolkit that reports it apart from the key: Alt held
// (an accelerator, never typing), or not; repeat, the key's automatic repeat.
KeyAnswer Typed(TForm& form, TControl* focused, char typed, bool alt, bool repeat);

// A key was released in control (nullptr: none of the form's): not the keyboard's repeats.
void KeyUp(TControl* control, std::uint16_t key, TShiftState shift);

// A character that arrived in a field without a key (an on-screen keyboard, an input method):
// the character the field takes in its place, or nothing (refused; the spin field beeps).
std::optional<char> InsertedWithoutKey(TControl& field, char character);

// Whether a field (TEdit or TSpinEdit) takes the text it is about to hold, or holds now, after
// the player changed it by typing (each character has passed the key filter already) or
// otherwise (pasting, dropping, cutting, undoing). When it does not, the field keeps the text
// it had.
bool TakesText(const TControl& field, const rtl::AnsiString& text, bool typed);

// The player changed the field's text and the field took it.
void TextChanged(TControl& field);

// A whole text pasted or dropped into a field (Shift+Insert, the context menu's Paste, a drop,
// a phone's paste, a middle click), in code page 1252, before the toolkit puts it in. True:
// the field's paste rule (TEdit::SetPasteRule) took it whole, the field's rules having run as
// after typing, or refused it, and the back end drops the paste. False: the toolkit pastes it
// as usual, and the changed text goes to TakesText.
bool Pasted(TControl& field, std::string_view text);

// The list's copy of every line (Ctrl+C, Ctrl+Insert, its context menu): each line ended as the
// platform's clipboard ends lines, the last one not.
void CopyLines(const TListBox& list);

// The focus came into control by entry: whether a field selects its whole text now.
bool FocusEntered(TControl& control, FocusEntry entry);

// The focus left control, by any way (Tab, a click elsewhere, hidden by a page): a spin field
// shows the number its text is read as, and a text field forgets the key that went down in it,
// whose release reaches another control.
void FocusLeft(TControl& control);

// While a control is hidden or disabled: when it has the focus, its FocusHeir gets it (the
// form itself when none may); a form that is not active keeps the heir for later. Made before
// the native control goes, destroyed after.
class FocusHandOver {
public:
    FocusHandOver(TControl& control, bool leaving);
    ~FocusHandOver();
    FocusHandOver(const FocusHandOver&) = delete;
    FocusHandOver& operator=(const FocusHandOver&) = delete;

private:
    TControl& control;
    bool had = false;
    TControl* heir = nullptr;
};

// The form goes inactive or is minimised (the control that has the focus is kept), and is
// active again (restored, shown, back from a message box): the kept control gets the focus
// back, with its text's selection and caret as they were.
void FormGoesInactive(TForm& form);
void FormActiveAgain(TForm& form);

// ---- What the back end provides for the rules (kInputServices in back_end.h) ---------------

// Moves the keyboard focus into the control (which may take it), as entry says, and keeps it
// as the form's kept focus; a field selects its text as EntrySelectsText says.
void GiveFocus(TControl& control, FocusEntry entry);
// The form's control that has the keyboard focus, or nullptr.
TControl* FocusedControl(const TForm& form);
// The keyboard focus goes to the form's own window: no control may take it.
void FocusFormItself(TForm& form);
// Whether the form's window is shown and not minimised, so that a control on it may take the
// focus now.
bool FormTakesFocus(const TForm& form);
// The refusal's tone.
void Beep();
// The decimal separator of the player's number format, in code page 1252.
rtl::AnsiString DecimalSeparator();

// ---- What the back end provides (platform/back_end.h) ----------------------------------

// The services the input rules move the focus with (input.h says what each does).
struct InputServices {
    Required<void(TControl&, FocusEntry)> giveFocus;
    Required<TControl*(const TForm&)> focusedControl;
    Required<void(TForm&)> focusFormItself;
    Required<bool(const TForm&)> formTakesFocus;
    Required<void()> beep;
    Required<rtl::AnsiString()> decimalSeparator;
};

extern const InputServices kInputServices;

} // namespace platform
