// The numbers the program and the page's script (page.js) hand each other, written once. The
// build turns every enum here into page_codes.js (make-page-codes.cmake), where the script reads
// each enumerator as PageCode.<enum>.<enumerator>: a code changed here changes on both sides.
// So that the build can read them, every enumerator is written with its value.
#pragma once

namespace platform::web {

// The kind of control the program asks the page for.
enum class ControlKind : int {
    Label = 0,
    Edit = 1,
    Button = 2,
    SpinEdit = 3,
    ListBox = 4,
};

// The page keeps the window's own element in the same list as the controls', under a kind that
// no control has.
enum class WindowKind : int {
    Form = 10,
};

// The page's key kinds.
enum class PageKey : int {
    None = 0,
    Backspace = 1,
    Enter = 2,
    Escape = 3,
    Tab = 4,
    Delete = 5,
    Character = 6,
};

// The page's keys that type nothing and that a control acts on.
enum class SpecialKey : int {
    None = 0,
    Up = 1,
    Down = 2,
    Insert = 3,
    Home = 4,
    End = 5,
    Left = 6,
    Right = 7,
    PageUp = 8,
    PageDown = 9,
};

// The modifier keys held with a key, as bits.
enum ModifierBit : int {
    kShiftBit = 1,
    kAltBit = 2,
    kCtrlBit = 4,
};

// What the page does with a key after the program has seen its press.
enum KeyAnswer : int {
    kKeyDefault = 0,   // the browser's own handling
    kKeyHandled = 1,   // nothing more: the program dealt with it or refused it
    kKeyTyped = 2,     // a character the field takes as typed
    kKeyReplaced = 16, // plus a UTF-16 code: that character is typed in the key's place
};

} // namespace platform::web
