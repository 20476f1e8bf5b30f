#include "platform/dialogs.h"

#include "platform/back_end.h"
#include "platform/rules.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

namespace platform {
namespace win32 {

void ShowMessageBox(const std::wstring& text, const std::wstring& title, UINT icon) {
    const HWND owner = MessageOwner();
    const HWND focus = GetFocus();
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | icon);
    // Windows activates the owner again when the box closes; the focus goes back to where the
    // player left it even when the owner was not active before.
    if (owner != nullptr && focus != nullptr && IsChild(owner, focus) && IsWindowVisible(focus) &&
        IsWindowEnabled(focus)) {
        const FocusEntering entering(FocusEntry::Return);
        SetFocus(focus);
    }
}

namespace {

void ShowMessage(const rtl::AnsiString& message, TMsgDlgType type) {
    // OK is the one button there is: a message box always offers it.
    const bool error = type == TMsgDlgType::mtError;
    ShowMessageBox(WidenLines(message), Widen(BoxTitle(type, UserLanguage())),
                   error ? MB_ICONERROR : MB_ICONINFORMATION);
}

} // namespace
} // namespace win32

const DialogFunctions kDialogFunctions{
    .messageBox = win32::ShowMessage,
};

} // namespace platform
