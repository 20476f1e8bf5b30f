// The Win32 windows behind the neutral form and controls. Only the Win32 back end and the
// tests that drive it with window messages include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace platform {

// The form's top-level window: a dialog-like window (the dialog manager's keyboard handling
// works on it) with the tooltip that shows the hint, and the font of the window's density.
struct TForm::Native {
    Native(TForm& owner, int clientWidth, int clientHeight);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TForm& form;
    HWND window = nullptr;
    HWND hint = nullptr; // the tooltip
    HFONT font = nullptr;
    UINT dpi = 96;
    int clientWidth = 0; // the client area in pixels of a 96 dpi screen
    int clientHeight = 0;
    rtl::AnsiString hintText;
    std::wstring hintLines;          // the hint as the tooltip shows it, CR LF between lines
    std::vector<TControl*> controls; // in the order they were made
    HWND savedFocus = nullptr;       // where the focus goes back to when the window is active again
    bool centred = false;
    bool minimised = false; // the window system last reported the window minimised
};

// A control's window on its form. The spin field is two windows: its edit, which takes the
// focus and the text, and the up-down arrows beside it.
struct TControl::Native {
    enum class Kind { Label, Edit, Button, SpinEdit, ListBox };

    Native(TControl& owner, Kind kind, HWND window);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TControl& control;
    Kind kind;
    HWND window;
    HWND arrows = nullptr;
    RECT bounds{}; // in pixels of a 96 dpi screen, in the form's client area
    std::wstring accessibleName;

    // TLabel
    TAlignment alignment = TAlignment::taLeftJustify;
    // TEdit: the check of text that does not arrive by typing, and the depth of the edit's
    // own message handling, so the check runs once around the outermost message.
    std::function<bool(const rtl::AnsiString&)> textFilter;
    int editDepth = 0;
    // TSpinEdit
    int minValue = 0;
    int maxValue = 100;
    // TListBox, in pixels of a 96 dpi screen
    int itemHeight = 13;
};

namespace win32 {

// The control a window belongs to (the spin field's edit and arrows both belong to it), or
// nullptr.
TControl* ControlOf(HWND window);
// The form whose top-level window this is, or nullptr.
TForm* FormOf(HWND window);
// The form a window lies on, looking up through its parents, or nullptr.
TForm* FormContaining(HWND window);

// The text of a window, such as a caption or a field's text.
std::wstring WindowText(HWND window);

// Gives the control's second window (the spin field's arrows, already in its peer) the
// form's hint.
void AttachPart(TControl& control, HWND part);

// Places the control at its bounds for the form's density, and gives it the form's font.
void Layout(TControl& control);

// The form the application object runs, once it has made one; nullptr in the tests.
TForm* MainForm();

// The window that owns message boxes: the application's main form, or else the active form.
HWND MessageOwner();

// Shows a modal message box with OK and the given icon (MB_ICONINFORMATION, MB_ICONERROR)
// over the message owner, and gives the focus back to the control that had it.
void ShowMessageBox(const std::wstring& text, const std::wstring& title, UINT icon);

// Handles one message as the program's message loop does: accelerators, then the dialog
// manager's keyboard handling (Tab, arrows, Enter), then translation and dispatch.
void ProcessMessage(MSG& message);

// Registers the window classes and initialises the common controls; safe to call again.
void PrepareWindowing();

} // namespace win32
} // namespace platform
