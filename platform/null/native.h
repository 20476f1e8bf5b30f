// The null back end's window and controls: no window system, only the state a window system
// would show, kept where a toolkit keeps it. Only this back end and its test driver include
// this; the driver plays the keyboard, the mouse and the toolkit's own handling of a line edit,
// and reports every event through platform/input.h, as a real back end's events would be.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/rules.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The window as the window system would show it: what each Apply… gave it.
struct TForm::Native {
    Native(TForm& owner, int width, int height);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TForm& form;
    int clientWidth = 0;
    int clientHeight = 0;
    int left = 0, top = 0; // on the notional screen, once shown
    bool shown = false;
    bool minimised = false;
    TControl* focused = nullptr; // the keyboard focus; nullptr: the window itself, or inactive
    // The frame is fixed: a single border, no maximise box, no resizing, the program's icon.
    bool resizable = false;
    bool maximiseBox = false;
    bool icon = true;
    bool minimiseBox = true;
    bool systemMenu = true;
    bool onTop = false;
    bool askBeforeLeaving = false;
    rtl::AnsiString caption, hint, description;
    // Told of each caption as the window shows it, and of the first showing; only the test
    // driver sets them.
    std::function<void()> captionShown;
    std::function<void()> firstShown;
};

// A control: its state, and for the two fields their text, caret and selection (the characters
// between anchor and caret are selected).
struct TControl::Native {
    explicit Native(TControl& owner) : control(owner) {}
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TControl& control;
    bool enabled = true;
    bool visible = true;
    int left = 0, top = 0, width = 0, height = 0; // pixels of a 96 dpi screen
    rtl::AnsiString text;                         // a field's text, a caption as shown
    std::size_t anchor = 0, caret = 0;
    int maxLength = 0; // 0: any length
    rtl::AnsiString name, description;
    bool centred = false;
    std::vector<rtl::AnsiString> lines; // a list's, as shown
    int itemHeight = 0;
};

namespace null {

// The notional screen's work area that a window is centred on.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

// The window font's advance in pixels, by a fixed metric: a null back end has no font.
int TextWidth(std::string_view text);

// The form that a message box opens over: the one shown last, or nullptr.
TForm* ActiveForm();

// Minimises the window or restores it, as the program or the player asks.
void Minimise(TForm& form, bool minimise);

// Moves the keyboard within the window to control (nullptr: the window itself); the control
// that had it is left.
void MoveKeyboard(TForm& form, TControl* control);

// A message box as it opens.
struct MessageBox {
    bool error = false;
    rtl::AnsiString text, title;
    TForm* owner = nullptr;
};
// Called with each box as it opens; when it returns the box is closed with OK, its only
// button. Only the test driver sets one; without it a box is written to standard output and
// closed at once, for there is no one to answer it.
void SetMessageBoxAnswerer(std::function<void(const MessageBox&)> answer);
bool MessageBoxOpen();

// The clipboard, in UTF-16 as a toolkit holds it.
std::u16string& Clipboard();

// How many times the refusal's tone sounded.
int Beeps();

} // namespace null
} // namespace platform
