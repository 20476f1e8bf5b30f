// What every control shares: its window on the form, its place at the form's density, the
// form's hint over it, its states, the focus and its accessible name.
#include "platform/controls.h"

#include "platform/back_end.h"
#include "platform/input.h"
#include "platform/win32/dpi.h"
#include "platform/win32/hint.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"

#include <algorithm>
#include <commctrl.h>
#include <oleacc.h>

namespace platform {
namespace win32 {
namespace {

constexpr std::size_t kFirstControlId = 100;

// The accessibility service's IDs, as Windows' headers give them. They are defined here: the
// library that defines them brings every interface ID of Windows into the program with them.
constexpr CLSID kAccPropServicesClass{
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface{
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr MSAAPROPID kAccessibleNameProperty{
    0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kAccessibleDescriptionProperty{
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
constexpr MSAAPROPID kAccessibleRoleProperty{
    0xcb905ff2, 0x7bd1, 0x4c05, {0xb3, 0xc8, 0xe6, 0xc2, 0x41, 0x36, 0x4d, 0x70}};

// Screen readers learn a control's name through this service, when COM offers it.
IAccPropServices* AccessibilityService() {
    static IAccPropServices* service = [] {
        IAccPropServices* made = nullptr;
        const HRESULT started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (SUCCEEDED(started) || started == RPC_E_CHANGED_MODE) {
            CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                             kAccPropServicesInterface, reinterpret_cast<void**>(&made));
        }
        return made;
    }();
    return service;
}

bool IsPartOf(const TControl::Native& peer, HWND window) {
    if (window == nullptr) {
        return false;
    }
    const std::vector<HWND> parts = peer.Parts();
    return std::find(parts.begin(), parts.end(), window) != parts.end();
}

// Takes back what the control gave one of its windows (the hint, the accessible name) and
// destroys it.
void ReleasePart(const TControl::Native& peer, HWND part) {
    const TForm::Native& form = peer.control.Owner().GetNative();
    if (peer.carriesHint) {
        RemoveHint(form, part);
    }
    ClearAnnotations(part);
    DestroyWindow(part);
}

} // namespace

void Annotate(HWND window, Annotation what, const std::wstring& text) {
    IAccPropServices* service = AccessibilityService();
    if (service == nullptr) {
        return;
    }
    std::wstring value = text;
    service->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            what == Annotation::Name ? kAccessibleNameProperty
                                                     : kAccessibleDescriptionProperty,
                            value.data());
}

void AnnotateAsDialog(HWND window) {
    IAccPropServices* service = AccessibilityService();
    if (service == nullptr) {
        return;
    }
    VARIANT role{};
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_DIALOG;
    service->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                         kAccessibleRoleProperty, role);
}

void ClearAnnotations(HWND window) {
    IAccPropServices* service = AccessibilityService();
    if (service == nullptr) {
        return;
    }
    MSAAPROPID properties[] = {kAccessibleNameProperty, kAccessibleDescriptionProperty,
                               kAccessibleRoleProperty};
    service->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties, 3);
}

namespace {

std::optional<FocusEntry> entryUnderWay;

} // namespace

FocusEntering::FocusEntering(FocusEntry entry) : outer(entryUnderWay) {
    entryUnderWay = entry;
}

FocusEntering::~FocusEntering() {
    entryUnderWay = outer;
}

void EnterField(TControl& field) {
    if (FocusEntered(field, entryUnderWay.value_or(FocusEntry::Return))) {
        SendMessageW(field.GetNative().window, EM_SETSEL, 0, -1);
    }
}

void ReplaceProcedure(HWND window, WNDPROC procedure, WNDPROC& original) {
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    if (original == nullptr) {
        original = previous;
    }
}

void Attach(HWND window, const void* object) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
}

void DropPress(HWND window) {
    // A press that began while the control was shown ends with it: the spin field's arrows
    // would otherwise go on stepping the hidden field from their repeat timer.
    if (GetCapture() == window) {
        ReleaseCapture();
    }
    SendMessageW(window, WM_CANCELMODE, 0, 0);
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

TControl* ControlOf(HWND window) {
    // Only the form's own list says what is a control: the form's window, a message box or
    // the tooltip keep other things, or nothing, in the slots a control's window has, and a
    // window that merely lies on the form may belong to no control at all. A control whose
    // windows are being made has no peer yet: until it has, its windows belong to no control.
    // A form that is destroyed leaves the list of forms before its controls go, so none of
    // them is looked at while they go.
    const TForm* form = FormContaining(window);
    if (form == nullptr) {
        return nullptr;
    }
    for (TControl* control : form->Controls()) {
        if (control->HasNative() && IsPartOf(control->GetNative(), window)) {
            return control;
        }
    }
    return nullptr;
}

void Layout(TControl& control) {
    TControl::Native& peer = control.GetNative();
    const TForm::Native& form = control.Owner().GetNative();
    const UINT dpi = form.dpi;
    const RECT& b = peer.bounds;
    const int left = Scale(b.left, dpi);
    const int top = Scale(b.top, dpi);
    const int right = Scale(b.right, dpi);
    const int bottom = Scale(b.bottom, dpi);
    int fieldRight = right;
    if (const auto* spin = dynamic_cast<const SpinEditPeer*>(&peer)) {
        // The arrows take the right end of the spin field's rectangle.
        const int arrowsWidth = std::min(SystemMetricForDpi(SM_CXVSCROLL, dpi), right - left);
        fieldRight = right - arrowsWidth;
        SetWindowPos(spin->arrows, nullptr, fieldRight, top, right - fieldRight, bottom - top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(peer.window, WM_SETFONT, reinterpret_cast<WPARAM>(form.font), FALSE);
    SetWindowPos(peer.window, nullptr, left, top, fieldRight - left, bottom - top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (const auto* list = dynamic_cast<const TListBox*>(&control)) {
        SendMessageW(peer.window, LB_SETITEMHEIGHT, 0, Scale(list->ItemHeight(), dpi));
    }
    InvalidateRect(peer.window, nullptr, TRUE);
}

namespace {

bool FormTakesFocus(const TForm& form) {
    const HWND window = form.GetNative().window;
    return IsWindowVisible(window) != FALSE && IsIconic(window) == FALSE;
}

// As the dialog manager moves the focus, so that a button shows that Enter would press it.
void GiveFocus(TControl& control, FocusEntry entry) {
    TForm& form = control.Owner();
    form.Kept().Keep(&control);
    if (!win32::FormTakesFocus(form) || !MayTakeFocus(control)) {
        // The window gives it to the control once it is shown or restored.
        return;
    }
    const HWND window = control.GetNative().window;
    const HWND dialog = form.GetNative().window;
    const bool hadIt = GetFocus() == window;
    const FocusEntering entering(entry);
    if (entry == FocusEntry::Keyboard) {
        // The keyboard moved it: the focus is drawn from now on, as after the dialog
        // manager's own Tab.
        SendMessageW(dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window), TRUE);
    // A field that has the focus already gets no WM_SETFOCUS; the focus enters it afresh all
    // the same.
    if (hadIt) {
        EnterField(control);
    }
}

TControl* FocusedControl(const TForm& form) {
    const HWND focus = GetFocus();
    return IsChild(form.GetNative().window, focus) ? ControlOf(focus) : nullptr;
}

void FocusFormItself(TForm& form) {
    ::SetFocus(form.GetNative().window);
}

void Beep() {
    MessageBeep(MB_OK);
}

rtl::AnsiString DecimalSeparator() {
    wchar_t separator[8] = {};
    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) <= 1) {
        return ".";
    }
    return Narrow(separator);
}

} // namespace
} // namespace win32

TControl::Native::Native(TControl& owner, HWND made)
    // A label lets the mouse through to the form beneath it, whose hint then shows. The
    // owner is being made as its own kind here, so it can be asked which it is.
    : control(owner), window(made), carriesHint(dynamic_cast<TLabel*>(&owner) == nullptr) {
    const TForm::Native& form = owner.Owner().GetNative();
    // Identifiers clear of IDOK and IDCANCEL, which the dialog manager sends for Enter and
    // Escape: one after another in the order the controls are made, this one the newest.
    const std::size_t before = owner.Owner().Controls().size() - 1;
    SetWindowLongPtrW(window, GWLP_ID, static_cast<LONG_PTR>(win32::kFirstControlId + before));
    if (carriesHint) {
        win32::AddHint(form, window);
    }
}

TControl::Native::~Native() {
    const TForm::Native& form = control.Owner().GetNative();
    // The control is no longer whole (its kind's part has gone): what its window hears as it
    // goes, the focus leaving it included, reaches its class alone.
    win32::Attach(window, nullptr);
    if (GetFocus() == window) {
        ::SetFocus(form.window);
    }
    win32::ReleasePart(*this, window);
}

namespace win32 {

SpinEditPeer::SpinEditPeer(TControl& owner, HWND field, HWND arrowsBeside)
    : Native(owner, field), arrows(arrowsBeside) {
    AddHint(owner.Owner().GetNative(), arrows);
}

SpinEditPeer::~SpinEditPeer() {
    ReleasePart(*this, arrows);
}

namespace {

bool Enabled(const TControl& control) {
    return IsWindowEnabled(control.GetNative().window) != FALSE;
}

void SetEnabled(TControl& control, bool enabled) {
    const FocusHandOver handOver(control, !enabled);
    for (HWND part : control.GetNative().Parts()) {
        if (!enabled) {
            DropPress(part);
        }
        EnableWindow(part, enabled ? TRUE : FALSE);
    }
}

bool Visible(const TControl& control) {
    return (GetWindowLongPtrW(control.GetNative().window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void SetVisible(TControl& control, bool visible) {
    const FocusHandOver handOver(control, !visible);
    for (HWND part : control.GetNative().Parts()) {
        if (!visible) {
            DropPress(part);
        }
        ShowWindow(part, visible ? SW_SHOWNA : SW_HIDE);
    }
}

void SetBounds(TControl& control, int left, int top, int width, int height) {
    control.GetNative().bounds = {left, top, left + width, top + height};
    Layout(control);
}

void SetAccessibleName(TControl& control, const rtl::AnsiString& name) {
    TControl::Native& peer = control.GetNative();
    peer.accessibleName = Widen(name);
    for (HWND part : peer.Parts()) {
        Annotate(part, Annotation::Name, peer.accessibleName);
    }
}

void SetAccessibleDescription(TControl& control, const rtl::AnsiString& description) {
    TControl::Native& peer = control.GetNative();
    peer.accessibleDescription = Widen(description);
    for (HWND part : peer.Parts()) {
        Annotate(part, Annotation::Description, peer.accessibleDescription);
        // Screen readers read a changed description of the focused control again.
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, part, OBJID_CLIENT, CHILDID_SELF);
    }
}

} // namespace
} // namespace win32

const ControlFunctions kControlFunctions{
    .release = DeleteNative<TControl::Native>,
    .enabled = win32::Enabled,
    .setEnabled = win32::SetEnabled,
    .visible = win32::Visible,
    .setVisible = win32::SetVisible,
    .setBounds = win32::SetBounds,
    .setAccessibleName = win32::SetAccessibleName,
    .setAccessibleDescription = win32::SetAccessibleDescription,
};

const InputServices kInputServices{
    .giveFocus = win32::GiveFocus,
    .focusedControl = win32::FocusedControl,
    .focusFormItself = win32::FocusFormItself,
    .formTakesFocus = win32::FormTakesFocus,
    .beep = win32::Beep,
    .decimalSeparator = win32::DecimalSeparator,
};

} // namespace platform
