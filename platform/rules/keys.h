// Keys and characters: the control characters that typing produces, which character a key
// types for the key filter, which strokes are accelerators or copy the form's commands, how the
// clipboard holds those commands, and what a field may make of a text pasted whole.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include "rtl/sysutils.h"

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

} // namespace platform
