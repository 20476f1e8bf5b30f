// The application object and the program's message loop. Each key and character goes to the
// input rules first (platform/input.h), which decide what it does; what they leave to the
// toolkit is handled as a dialog box's loop would, by the dialog manager's keyboard handling,
// then the ordinary translation and dispatch.
#include "platform/application.h"

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/win32/hint.h"
#include "platform/win32/keys.h"
#include "platform/win32/native.h"
#include "platform/win32/resources.h"
#include "platform/win32/text.h"

namespace platform {

// Windows offers every program its window system, so there is nothing to check or connect.
struct TApplication::Native {};

namespace win32 {
namespace {

// The program's title from its resources, which the error box of the message loop carries.
std::wstring ProgramTitle() {
    const wchar_t* text = nullptr;
    // With no buffer, LoadString hands out the resource's own read-only text.
    const int length =
        LoadStringW(GetModuleHandleW(nullptr), kProgramTitle, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : L"Rovidex";
}

// What the input rules said of a key or a character: true when the message goes no further.
// A character that the rules typed in the key's place goes on as that one.
bool Obeyed(const KeyAnswer& answer, MSG& message) {
    switch (answer.action) {
    case KeyAction::Handled:
        return true;
    case KeyAction::Type:
        message.wParam = Widen(std::string_view(&answer.typed, 1)).front();
        return false;
    case KeyAction::Default:
        return false;
    }
    return false;
}

// A key going down or a character, on one of the program's forms, through the input rules.
bool Routed(MSG& message) {
    const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool character = message.message == WM_CHAR || message.message == WM_SYSCHAR;
    if (!key && !character) {
        return false;
    }
    TForm* form = FormContaining(message.hwnd);
    if (form == nullptr) {
        return false;
    }
    TControl* focused = ControlOf(message.hwnd);
    if (key) {
        return Obeyed(KeyDown(*form, focused, KeyPressOf(message)), message);
    }
    const wchar_t typed[1] = {static_cast<wchar_t>(message.wParam)};
    return Obeyed(Typed(*form, focused, Narrow(std::wstring_view(typed, 1)).front(),
                        message.message == WM_SYSCHAR, IsAutoRepeat(message.lParam)),
                  message);
}

} // namespace

void ProcessMessage(MSG& message) {
    RelayToHint(message);
    if (Routed(message)) {
        return;
    }
    const bool released = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
    const HWND target = message.hwnd;
    const auto releasedKey = static_cast<std::uint16_t>(message.wParam);
    const HWND root = target != nullptr ? GetAncestor(target, GA_ROOT) : nullptr;
    // The dialog manager's keyboard handling stays for what the rules leave to the toolkit:
    // the keys a control asks for (WM_GETDLGCODE), Alt and a letter that no caption carries.
    if (root == nullptr || FormOf(root) == nullptr || !IsDialogMessageW(root, &message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (released) {
        // Once the control has handled it: the field's rules see the text the key left.
        KeyUp(ControlOf(target), releasedKey, CurrentShift());
    }
}

namespace {

void Connect(TApplication& application, int& /*argc*/, char** /*argv*/) {
    application.AttachNative(std::make_unique<TApplication::Native>());
}

void Initialize(TApplication& /*application*/) {
    PrepareWindowing();
}

int Run(TApplication& /*application*/) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        ProcessMessage(message);
    }
    return static_cast<int>(message.wParam);
}

void ShowException(const rtl::Exception& error) {
    ShowMessageBox(WidenLines(ExceptionText(error)), ProgramTitle(), MB_ICONERROR);
}

} // namespace
} // namespace win32

const ApplicationFunctions kApplicationFunctions{
    .attach = win32::Connect,
    .release = DeleteNative<TApplication::Native>,
    .initialize = win32::Initialize,
    .run = win32::Run,
    .showException = win32::ShowException,
};

} // namespace platform
