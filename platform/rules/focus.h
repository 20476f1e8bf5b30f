// The focus: what the focus entering a field does, what an arrow key does on a button, and the
// walk through a tab order.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

namespace platform {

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

// ---- The tab order ---------------------------------------------------------------------------

// The place in a tab order of count places that the focus moves to from the place from (none:
// from outside the order), forwards or backwards, wrapping around: the first place after it
// that mayTakeFocus allows, never from itself. Nothing when no other place may take it.
std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& mayTakeFocus);

} // namespace platform
