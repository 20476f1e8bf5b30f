#include "platform/win32/hint.h"

#include "platform/rules.h"
#include "platform/win32/dpi.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <commctrl.h>

namespace platform {
namespace win32 {
namespace {

// Wide enough that the hint's lines break only where the text breaks them.
constexpr int kHintMaxWidth = 640;
// The form's own hint tool; the controls' tools are named by their windows.
constexpr UINT_PTR kFormHintTool = 1;

// The tools do not subclass their windows (TTF_SUBCLASS): the message loop hands the tooltip
// their mouse messages instead (RelayToHint). Under Wine a subclassed window looks its
// subclasses up among its properties, a request to the server, on every message it gets.

TTTOOLINFOW FormHintTool(HWND window) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window;
    tool.uId = kFormHintTool;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    GetClientRect(window, &tool.rect);
    return tool;
}

TTTOOLINFOW ControlHintTool(HWND form, HWND window) {
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // Each control's own window carries the form's hint; a disabled control gets no mouse
    // messages, which go to the form and its hint instead.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return tool;
}

} // namespace

HWND MakeHint(HWND form) {
    // The tooltip is owned by no window: a topmost window that the form owns would keep Wine
    // from putting the form itself on top during a search.
    const HWND hint = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hint, TTM_SETDELAYTIME, TTDT_INITIAL, kHintPauseMs);
    SendMessageW(hint, TTM_SETDELAYTIME, TTDT_AUTOPOP, kHintShownMs);
    TTTOOLINFOW tool = FormHintTool(form);
    SendMessageW(hint, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return hint;
}

void FitHint(const TForm::Native& form) {
    TTTOOLINFOW tool = FormHintTool(form.window);
    SendMessageW(form.hint, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(form.hint, TTM_SETMAXTIPWIDTH, 0, Scale(kHintMaxWidth, form.dpi));
}

bool AnswerHint(TForm::Native& form, LPARAM notification) {
    auto* header = reinterpret_cast<NMHDR*>(notification);
    if (header->hwndFrom != form.hint || header->code != TTN_GETDISPINFOW) {
        return false;
    }
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(notification);
    info->lpszText = form.hintLines.data();
    info->hinst = nullptr;
    return true;
}

void RelayToHint(const MSG& message) {
    // The tooltip acts on the moves and the presses and ignores the other mouse messages.
    if (message.message < WM_MOUSEFIRST || message.message > WM_MOUSELAST) {
        return;
    }
    // Only the windows that have a tool: a label's messages go to no tool, and they would hide
    // a hint that the form's own tool shows.
    const TForm* form = FormOf(message.hwnd);
    if (form == nullptr) {
        const TControl* control = ControlOf(message.hwnd);
        if (control == nullptr || !control->GetNative().carriesHint) {
            return;
        }
        form = &control->Owner();
    }
    SendMessageW(form->GetNative().hint, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

void AddHint(const TForm::Native& form, HWND window) {
    TTTOOLINFOW tool = ControlHintTool(form.window, window);
    SendMessageW(form.hint, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void RemoveHint(const TForm::Native& form, HWND window) {
    TTTOOLINFOW tool = ControlHintTool(form.window, window);
    SendMessageW(form.hint, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ApplyHint(TForm& form) {
    form.GetNative().hintLines = WidenLines(form.Hint());
}

} // namespace win32
} // namespace platform
