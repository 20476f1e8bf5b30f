// The application object and the program's message loop. Each message is handled as a dialog
// box's loop would, with the program's own rules first: Ctrl+Shift+C's copy of the commands
// and the accelerators of the captions and buttons, then the dialog manager's keyboard
// handling, then the ordinary translation and dispatch.
#include "platform/application.h"

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/win32/keys.h"
#include "platform/win32/native.h"
#include "platform/win32/resources.h"
#include "platform/win32/text.h"

namespace platform {
namespace win32 {
namespace {

TForm* mainForm = nullptr;

// The program's title from its resources, which the error box of the message loop carries.
std::wstring ProgramTitle() {
    const wchar_t* text = nullptr;
    // With no buffer, LoadString hands out the resource's own read-only text.
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), kProgramTitle, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : L"Rovidex";
}

// Alt and a letter anywhere on a form, or the letter alone while a button has the focus. A
// held key's repeats reach the rule as such, so that they press nothing.
bool HandleAccelerator(const MSG& message) {
    const bool altLetter = message.message == WM_SYSCHAR;
    const TControl* focused = ControlOf(message.hwnd);
    const bool buttonLetter =
        message.message == WM_CHAR && dynamic_cast<const TButton*>(focused) != nullptr;
    if (!altLetter && !buttonLetter) {
        return false;
    }
    const auto key = static_cast<wchar_t>(message.wParam);
    TForm* form = FormContaining(message.hwnd);
    if (form == nullptr || !(altLetter ? IsCharAlphaNumericW(key) : IsCharAlphaW(key))) {
        return false;
    }
    const wchar_t typed[1] = {key};
    // A letter that belongs to a control is never left to the dialog manager, whose own rule
    // (the next control in the stacking order) would apply.
    const bool known = ApplyAccelerator(*form, Narrow(std::wstring_view(typed, 1)).front(),
                                        Gesture::Key(IsAutoRepeat(message.lParam)));
    // A letter typed on a button that no control claims does nothing, as on a button alone.
    return known || buttonLetter;
}

// A character typed while the form's own window has the focus, which happens only when no
// control could take it. The dialog manager would take a letter for an accelerator there; it
// does nothing instead, as a letter typed on a field does nothing but type.
bool TypedOnTheFormItself(const MSG& message) {
    return message.message == WM_CHAR && FormOf(message.hwnd) != nullptr;
}

} // namespace

// Ctrl+Shift+C anywhere on a form copies the form's commands, whichever control has the focus;
// the key goes no further, so no control acts on it.
bool HandleCopyCommands(const MSG& message) {
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    const TShiftState shift = CurrentShift();
    const auto held = [shift](TShiftFlag flag) {
        return (shift & static_cast<std::uint8_t>(flag)) != 0;
    };
    const char letter =
        message.wParam >= 'A' && message.wParam <= 'Z' ? static_cast<char>(message.wParam) : '\0';
    if (!IsCopyCommandsKey(letter, held(TShiftFlag::ssCtrl), held(TShiftFlag::ssShift),
                           held(TShiftFlag::ssAlt))) {
        return false;
    }
    TForm* form = FormContaining(message.hwnd);
    if (form == nullptr) {
        return false;
    }
    CopyCommands(*form);
    return true;
}

void ProcessMessage(MSG& message) {
    if (HandleCopyCommands(message) || HandleAccelerator(message) ||
        TypedOnTheFormItself(message)) {
        return;
    }
    const HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && FormOf(root) != nullptr) {
        // Tab and Shift+Tab move the focus in the dialog manager, a keyboard entry; every other
        // key it handles either moves none or moves it through the program's own rules.
        const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB;
        std::optional<FocusEntering> entering;
        if (tab) {
            entering.emplace(FocusEntry::Keyboard);
        }
        if (IsDialogMessageW(root, &message)) {
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

TForm* MainForm() {
    return mainForm;
}

} // namespace win32

void ShowException(const rtl::Exception& error) {
    win32::ShowMessageBox(win32::WidenLines(ExceptionText(error)), win32::ProgramTitle(),
                          MB_ICONERROR);
}

// Windows offers every program its window system, so there is nothing to check or connect.
struct TApplication::Native {};

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : native(std::make_unique<Native>()) {}

TApplication::~TApplication() {
    win32::mainForm = nullptr;
}

void TApplication::Initialize() {
    win32::PrepareWindowing();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    mainForm = std::move(form);
    win32::mainForm = mainForm.get();
}

int TApplication::Run() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        win32::ProcessMessage(message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace platform
