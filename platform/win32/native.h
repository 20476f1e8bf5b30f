// The Win32 windows behind the neutral form and controls. Only the Win32 back end and the
// tests that drive it with window messages include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <functional>
#include <memory>
#include <optional>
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
    std::wstring hintLines; // the hint as the tooltip shows it, CR LF between lines
    bool centred = false;
    bool minimised = false; // the window system last reported the window minimised
    // As the form gave them to the accessibility service.
    LONG accessibleRole = 0;
    std::wstring accessibleDescription;
};

// A control's window on its form, with what every kind of control keeps beside it. Each kind
// that keeps more has a peer of its own below.
struct TControl::Native {
    Native(TControl& owner, HWND window);
    virtual ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    // The control's windows: the first takes the focus and the text, any other (the spin
    // field's arrows) lies beside it and belongs to the control too.
    virtual std::vector<HWND> Parts() const { return {window}; }

    TControl& control;
    HWND window;
    bool carriesHint; // labels let the mouse through to the form and its hint instead
    RECT bounds{};    // in pixels of a 96 dpi screen, in the form's client area
    // As the control gave them to the accessibility service.
    std::wstring accessibleName;
    std::wstring accessibleDescription;
};

namespace win32 {

struct LabelPeer final : TControl::Native {
    using Native::Native;
    TAlignment alignment = TAlignment::taLeftJustify;
};

// A button ends a press with BN_CLICKED, whatever began it; it keeps the gesture that began
// the press it shows, for the click that ends it to be judged by.
struct ButtonPeer final : TControl::Native {
    using Native::Native;
    Gesture pressing = Gesture::Click(1);
};

class FieldDropTarget;

struct EditPeer final : TControl::Native {
    using Native::Native;
    ~EditPeer() override;
    // Text dragged from another program onto the field goes to the input rules.
    void AcceptDrops();
    std::unique_ptr<FieldDropTarget> drops;
    // The depth of the edit's own message handling, so that the text's check runs once around
    // the outermost message; and whether the input rules took a paste meanwhile, which they
    // reported themselves.
    int editDepth = 0;
    bool pasteTaken = false;
};

// The spin field is two windows: its edit, which takes the focus and the text, and the
// up-down arrows beside it.
struct SpinEditPeer final : TControl::Native {
    SpinEditPeer(TControl& owner, HWND field, HWND arrowsBeside);
    ~SpinEditPeer() override;
    std::vector<HWND> Parts() const override { return {window, arrows}; }
    HWND arrows;
};

// Each kind of control has a window procedure of its own, put in place of its class's: the
// class's procedure is kept once for the kind, in original, which the kind's procedure calls
// with CallWindowProcW, and the control's own object is kept in the window's GWLP_USERDATA, so
// that a message finds both without a look-up in the window's properties. Replaced right after
// the window is made, before anything else can subclass it; until Attach, the kind's procedure
// hands every message to the class's.
void ReplaceProcedure(HWND window, WNDPROC procedure, WNDPROC& original);
// The class's procedure of a kind of control (its TControl class), and the call that hands a
// message on to it.
template <class Kind> struct ClassProcedure {
    static WNDPROC& Original() {
        static WNDPROC original = nullptr;
        return original;
    }
    static LRESULT Call(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(Original(), window, message, wParam, lParam);
    }
};
void Attach(HWND window, const void* object);
template <class T> T* AttachedTo(HWND window) {
    return reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The control's peer as the kind its back end made it.
template <class Peer> Peer& PeerOf(const TControl& control) {
    return static_cast<Peer&>(control.GetNative());
}

// The control a window belongs to (the spin field's edit and arrows both belong to it), or
// nullptr.
TControl* ControlOf(HWND window);
// The form whose top-level window this is, or nullptr.
TForm* FormOf(HWND window);
// The form a window lies on, looking up through its parents, or nullptr.
TForm* FormContaining(HWND window);

// What a screen reader learns of a window beyond what the window system tells it, through the
// accessibility service's annotations (when the system offers the service).
enum class Annotation { Name, Description };
void Annotate(HWND window, Annotation what, const std::wstring& text);
// The window is a dialog: readers read its static texts and take its caption for its name.
void AnnotateAsDialog(HWND window);
void ClearAnnotations(HWND window);

// How the focus that the back end is moving now comes, for as long as the entering lives: a
// text field that takes the focus meanwhile selects its text or not as EntrySelectsText says.
// A focus that moves with none under way (the window system's own, a screen reader's) is a
// return, and the field keeps what it had.
class FocusEntering {
public:
    explicit FocusEntering(FocusEntry entry);
    ~FocusEntering();
    FocusEntering(const FocusEntering&) = delete;
    FocusEntering& operator=(const FocusEntering&) = delete;

private:
    std::optional<FocusEntry> outer;
};

// A field (the edit, the spin field) has taken the focus: it selects its whole text when the
// input rules say so for the entry under way.
void EnterField(TControl& field);

// Ends a mouse press the window is tracking (its capture and repeat timers).
void DropPress(HWND window);

// The text of a window, such as a caption or a field's text.
std::wstring WindowText(HWND window);

// The form received the button's BN_CLICKED: the press that ends is the gesture that began
// it (TButton::Press).
void Clicked(TButton& button);

// Places the control at its bounds for the form's density, and gives it the form's font.
void Layout(TControl& control);

// The window that owns message boxes: the application's main form (MainForm), or else the
// active form.
HWND MessageOwner();

// Shows a modal message box with OK and the given icon (MB_ICONINFORMATION, MB_ICONERROR)
// over the message owner, and gives the focus back to the control that had it.
void ShowMessageBox(const std::wstring& text, const std::wstring& title, UINT icon);

// Handles one message as the program's message loop does: a key or a character goes to the
// input rules first (platform/input.h), then to the dialog manager's keyboard handling, then
// to translation and dispatch; a key's release goes to the input rules once it is handled.
void ProcessMessage(MSG& message);

// Registers the window classes and initialises the common controls; safe to call again.
void PrepareWindowing();

} // namespace win32
} // namespace platform
