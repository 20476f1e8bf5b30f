// TForm: a dialog-like top-level window of fixed client size at the monitor's density, with
// the dialog manager's keyboard handling, the focus kept across activation and minimising.
#include "platform/forms.h"

#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/win32/dpi.h"
#include "platform/win32/hint.h"
#include "platform/win32/native.h"
#include "platform/win32/resources.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <commctrl.h>
#include <oleacc.h>

namespace platform {
namespace win32 {
namespace {

constexpr wchar_t kFormClass[] = L"RovidexForm";
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int kFontPoints = 8;
// Gives the focus back to a control once a restore from minimised is over.
constexpr UINT kRestoreFocusMessage = WM_APP + 1;

TForm::Native* NativeOf(HWND window) {
    return reinterpret_cast<TForm::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

bool IsDescendant(HWND ancestor, HWND window) {
    return window != nullptr && IsChild(ancestor, window);
}

HFONT CreateDialogFont(UINT dpi) {
    // The outline twin of the classic 8-point dialog font, for which the layout was made: it
    // draws every letter of the texts on any code page, where the bitmap original exists once
    // per code page and draws some Hungarian letters wrongly.
    LOGFONTW font{};
    font.lfHeight = -MulDiv(kFontPoints, static_cast<int>(dpi), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpynW(font.lfFaceName, L"Microsoft Sans Serif", LF_FACESIZE);
    return CreateFontIndirectW(&font);
}

void SetIcons(HWND window, UINT dpi) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto load = [&](int metric) {
        const int size = SystemMetricForDpi(metric, dpi);
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kProgramIcon), IMAGE_ICON,
                                             size, size, LR_SHARED));
    };
    if (const HICON big = load(SM_CXICON)) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    }
    if (const HICON small = load(SM_CXSMICON)) {
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    }
}

// The client area at the form's density, as a window rectangle with its frame.
SIZE FrameSize(const TForm::Native& form) {
    RECT rect{0, 0, Scale(form.clientWidth, form.dpi), Scale(form.clientHeight, form.dpi)};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(form.window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(form.window, GWL_EXSTYLE));
    AdjustWindowRectForDpi(rect, style, exStyle, form.dpi);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// Makes the client area exactly the layout's size at the form's density, whatever frame the
// window system drew around it.
void KeepClientSize(const TForm::Native& form) {
    RECT client{};
    GetClientRect(form.window, &client);
    const int extraWidth = Scale(form.clientWidth, form.dpi) - client.right;
    const int extraHeight = Scale(form.clientHeight, form.dpi) - client.bottom;
    if (extraWidth == 0 && extraHeight == 0) {
        return;
    }
    RECT frame{};
    GetWindowRect(form.window, &frame);
    SetWindowPos(form.window, nullptr, 0, 0, frame.right - frame.left + extraWidth,
                 frame.bottom - frame.top + extraHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Everything that depends on the density: the font, the icons, the controls' places, the
// frame around the fixed client area, and the hint's width.
void ApplyDpi(TForm::Native& form, UINT dpi, const RECT* suggested) {
    form.dpi = dpi;
    const HFONT old = form.font;
    form.font = CreateDialogFont(dpi);
    SendMessageW(form.window, WM_SETFONT, reinterpret_cast<WPARAM>(form.font), FALSE);
    for (TControl* control : form.form.Controls()) {
        if (control->HasNative()) {
            Layout(*control);
        }
    }
    if (old != nullptr) {
        DeleteObject(old);
    }
    SetIcons(form.window, dpi);

    const SIZE frame = FrameSize(form);
    if (suggested != nullptr) {
        SetWindowPos(form.window, nullptr, suggested->left, suggested->top, frame.cx, frame.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(form.window, nullptr, 0, 0, frame.cx, frame.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    KeepClientSize(form);
    FitHint(form);
    InvalidateRect(form.window, nullptr, TRUE);
}

void CentreOnWorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT frame{};
    GetWindowRect(window, &frame);
    const RECT& work = monitor.rcWork;
    const int left = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT OnFormMessage(TForm::Native& form, UINT message, WPARAM wParam, LPARAM lParam,
                      bool& handled) {
    handled = true;
    switch (message) {
    case WM_COMMAND:
        // Enter and Escape reach the dialog manager as IDOK and IDCANCEL; the window has no
        // default or cancel button, so they do nothing.
        if (lParam != 0 && HIWORD(wParam) == BN_CLICKED) {
            if (auto* button = dynamic_cast<TButton*>(ControlOf(reinterpret_cast<HWND>(lParam)))) {
                Clicked(*button);
            }
        }
        return 0;
    case WM_CLOSE:
        // The dialog manager would turn closing into IDCANCEL. Closing the main window ends
        // the message loop; any other form is only hidden.
        ShowWindow(form.window, SW_HIDE);
        if (&form.form == MainForm()) {
            PostQuitMessage(0);
        }
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            FormGoesInactive(form.form);
        }
        return DefWindowProcW(form.window, message, wParam, lParam);
    case WM_SETFOCUS: {
        // The focus comes back to the window when it is active again: it goes on to the
        // control that had it. When a control of the window handed it to the window itself
        // (no other control could take it), the window keeps it.
        const auto previous = reinterpret_cast<HWND>(wParam);
        if (!IsDescendant(form.window, previous)) {
            FormActiveAgain(form.form);
        }
        return 0;
    }
    case WM_SIZE:
        // Restoring a minimised window (from its title bar, the taskbar or the window
        // manager) gives the focus to the window itself, and the window may have been
        // activated while still minimised, when no control can take it: once the restore
        // is over, the control that had the focus when the window was minimised gets it back.
        if (wParam == SIZE_MINIMIZED) {
            form.minimised = true;
            FormGoesInactive(form.form);
        } else if (wParam == SIZE_RESTORED && form.minimised) {
            form.minimised = false;
            PostMessageW(form.window, kRestoreFocusMessage, 0, 0);
        }
        break;
    case kRestoreFocusMessage: {
        // Posted messages come before the keys waiting in the queue, so none is lost.
        const HWND focus = GetFocus();
        if (GetActiveWindow() == form.window && (focus == nullptr || focus == form.window)) {
            FormActiveAgain(form.form);
        }
        return 0;
    }
    case WM_NOTIFY:
        if (AnswerHint(form, lParam)) {
            return 0;
        }
        break;
    case WM_DPICHANGED:
        ApplyDpi(form, LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
        return 0;
    default:
        break;
    }
    handled = false;
    return 0;
}

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm::Native*>(creation->lpCreateParams);
        form->window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    } else if (TForm::Native* form = NativeOf(window)) {
        bool handled = false;
        const LRESULT result = OnFormMessage(*form, message, wParam, lParam, handled);
        if (handled) {
            return result;
        }
    }
    return DefDlgProcW(window, message, wParam, lParam);
}

} // namespace

void PrepareWindowing() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS;
    InitCommonControlsEx(&controls);

    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW form{};
    form.cbSize = sizeof form;
    form.lpfnWndProc = FormProcedure;
    // The dialog manager keeps its state in these bytes, which lets DefDlgProc and
    // IsDialogMessage handle the keyboard as in any dialog box.
    form.cbWndExtra = DLGWINDOWEXTRA;
    form.hInstance = instance;
    form.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon));
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    form.lpszClassName = kFormClass;
    RegisterClassExW(&form);
}

TForm* FormOf(HWND window) {
    for (TForm* form : Forms()) {
        if (form->GetNative().window == window) {
            return form;
        }
    }
    return nullptr;
}

TForm* FormContaining(HWND window) {
    return window == nullptr ? nullptr : FormOf(GetAncestor(window, GA_ROOT));
}

HWND MessageOwner() {
    if (const TForm* main = MainForm()) {
        return main->GetNative().window;
    }
    const HWND active = GetActiveWindow();
    if (FormOf(active) != nullptr) {
        return active;
    }
    return Forms().empty() ? nullptr : Forms().back()->GetNative().window;
}

} // namespace win32

TForm::Native::Native(TForm& owner, int width, int height)
    : form(owner), clientWidth(width), clientHeight(height) {
    win32::PrepareWindowing();
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    CreateWindowExW(0, win32::kFormClass, L"", win32::kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    width, height, nullptr, nullptr, instance, this);
    hint = win32::MakeHint(window);
    accessibleRole = ROLE_SYSTEM_DIALOG;
    win32::AnnotateAsDialog(window);
    win32::ApplyDpi(*this, win32::DpiOf(window), nullptr);
}

TForm::Native::~Native() {
    // The window procedure must not reach this object while the window goes.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    win32::ClearAnnotations(window);
    DestroyWindow(hint);
    DestroyWindow(window);
    DeleteObject(font);
}

namespace win32 {
namespace {

void Open(TForm& form, int clientWidth, int clientHeight) {
    form.AttachNative(std::make_unique<TForm::Native>(form, clientWidth, clientHeight));
}

void ApplyCaption(TForm& form) {
    SetWindowTextW(form.GetNative().window, Widen(form.Caption()).c_str());
}

void SetAccessibleDescription(TForm& form, const rtl::AnsiString& description) {
    TForm::Native& native = form.GetNative();
    native.accessibleDescription = Widen(description);
    Annotate(native.window, Annotation::Description, native.accessibleDescription);
}

void Show(TForm& form) {
    TForm::Native& native = form.GetNative();
    if (!native.centred) {
        native.centred = true;
        CentreOnWorkArea(native.window);
    }
    ShowWindow(native.window, SW_SHOW);
    SetForegroundWindow(native.window);
    if (GetFocus() == nullptr || GetFocus() == native.window) {
        FormActiveAgain(form);
    }
}

void ApplyWindowState(TForm& form) {
    const HWND window = form.GetNative().window;
    if (form.WindowState() == wsMinimized) {
        if (!IsIconic(window)) {
            FormGoesInactive(form);
            ShowWindow(window, SW_MINIMIZE);
        }
        return;
    }
    if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
        // A restored window takes the keyboard again, so the player can type at once.
        SetForegroundWindow(window);
        FormActiveAgain(form);
    }
}

// Closing a desktop window is deliberate: a game in progress asks nothing before it closes.
void ApplyWorkInProgress(TForm& /*form*/) {}

void ApplyBorderIcons(TForm& form) {
    const HWND window = form.GetNative().window;
    auto style = GetWindowLongPtrW(window, GWL_STYLE);
    const auto set = [&style](LONG_PTR bit, bool on) {
        style = on ? (style | bit) : (style & ~bit);
    };
    set(WS_SYSMENU, form.BorderIcons().Contains(biSystemMenu));
    set(WS_MINIMIZEBOX, form.BorderIcons().Contains(biMinimize));
    SetWindowLongPtrW(window, GWL_STYLE, style);
    // The frame is drawn anew with the new buttons; the client area keeps its size.
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ApplyFormStyle(TForm& form) {
    SetWindowPos(form.GetNative().window,
                 form.FormStyle() == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ApplyTabOrder(TForm& form) {
    // The dialog manager tabs through the windows that carry WS_TABSTOP in their stacking
    // order, so the controls named go to the top of the stack in this order.
    const std::vector<TControl*>& order = form.TabOrder();
    for (TControl* control : form.Controls()) {
        const HWND window = control->GetNative().window;
        const bool stop = std::find(order.begin(), order.end(), control) != order.end();
        auto style = GetWindowLongPtrW(window, GWL_STYLE);
        SetWindowLongPtrW(window, GWL_STYLE, stop ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
    }
    HWND previous = HWND_TOP;
    for (TControl* control : order) {
        const TControl::Native& peer = control->GetNative();
        for (HWND window : peer.Parts()) {
            SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            previous = window;
        }
    }
}

} // namespace
} // namespace win32

const FormFunctions kFormFunctions{
    .attach = win32::Open,
    .release = DeleteNative<TForm::Native>,
    .applyCaption = win32::ApplyCaption,
    .applyHint = win32::ApplyHint,
    .setAccessibleDescription = win32::SetAccessibleDescription,
    .show = win32::Show,
    .applyWindowState = win32::ApplyWindowState,
    .applyBorderIcons = win32::ApplyBorderIcons,
    .applyFormStyle = win32::ApplyFormStyle,
    .applyWorkInProgress = win32::ApplyWorkInProgress,
    .applyTabOrder = win32::ApplyTabOrder,
};

} // namespace platform
