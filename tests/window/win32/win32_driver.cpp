// The test driver on Win32: real window messages posted to the real windows (key presses with
// the keyboard state that goes with them, mouse clicks, the context menu), and the thread's
// queue handled through the program's own message handling until it is idle.
#include "design_pixels.h"
#include "driver.h"
#include "message_boxes.h"
#include "platform/win32/dpi.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "png_writer.h"

#include <algorithm>
#include <commctrl.h>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <ole2.h>
#include <oleacc.h>
#include <shlobj.h>
#include <windows.h>

namespace testing_support {
namespace {

using platform::win32::Narrow;
using platform::win32::Widen;

// The waits end as soon as what they wait for happens; the bounds only end a test that would
// hang, with room for a machine loaded with other builds and tests.
constexpr DWORD kWaitForWindowMs = 30'000;
constexpr DWORD kWaitForHintMs = 30'000;
constexpr UINT kAnswerEveryMs = 10;
// How many timer ticks a context menu may stay open without its Paste being found.
constexpr int kMenuPatienceTicks = 3000;

// Handles every waiting message, and those that handling posts, until none is left.
void Pump() {
    MSG message{};
    for (int idle = 0; idle < 2;) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) == FALSE) {
            ++idle;
            continue;
        }
        idle = 0;
        if (message.message == WM_QUIT) {
            ADD_FAILURE() << "the message loop was told to end";
            continue;
        }
        platform::win32::ProcessMessage(message);
    }
}

// Pumps until done() holds, waiting for timers and posted messages in between; false when
// the time ran out first.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        Pump();
        if (done()) {
            return true;
        }
        if (GetTickCount64() >= deadline) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool Has(platform::TShiftState shift, platform::TShiftFlag flag) {
    return (shift & static_cast<platform::TShiftState>(flag)) != 0;
}

UINT VirtualKey(Key key) {
    switch (key) {
    case Key::Tab:
        return VK_TAB;
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::Backspace:
        return VK_BACK;
    case Key::Delete:
        return VK_DELETE;
    case Key::Insert:
        return VK_INSERT;
    case Key::Left:
        return VK_LEFT;
    case Key::Right:
        return VK_RIGHT;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::Home:
        return VK_HOME;
    case Key::End:
        return VK_END;
    case Key::Alt:
        return VK_MENU;
    case Key::Space:
        return VK_SPACE;
    }
    return 0;
}

// The keys of the cursor block, which the keyboard marks as extended.
bool IsExtended(UINT key) {
    switch (key) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

bool IsHeld(UINT key) {
    return (GetKeyState(static_cast<int>(key)) & 0x8000) != 0;
}

// The thread's keyboard state, which TranslateMessage reads to make characters of key
// messages and controls read with GetKeyState. Posted key messages do not change it, so the
// driver keeps it as a keyboard would.
void SetHeld(UINT key, bool held) {
    BYTE state[256];
    GetKeyboardState(state);
    const BYTE value = held ? 0x80 : 0;
    state[key] = value;
    switch (key) {
    case VK_SHIFT:
        state[VK_LSHIFT] = value;
        break;
    case VK_CONTROL:
        state[VK_LCONTROL] = value;
        break;
    case VK_MENU:
        state[VK_LMENU] = value;
        break;
    default:
        break;
    }
    SetKeyboardState(state);
}

// The modifiers of VkKeyScanW's high byte.
platform::TShiftState ShiftOfScan(SHORT found) {
    platform::TShiftState shift = 0;
    const auto modifiers = static_cast<unsigned>(HIBYTE(found));
    if ((modifiers & 1U) != 0) {
        shift |= static_cast<platform::TShiftState>(platform::TShiftFlag::ssShift);
    }
    if ((modifiers & 2U) != 0) {
        shift |= static_cast<platform::TShiftState>(platform::TShiftFlag::ssCtrl);
    }
    if ((modifiers & 4U) != 0) {
        shift |= static_cast<platform::TShiftState>(platform::TShiftFlag::ssAlt);
    }
    return shift;
}

// The modifier keys held for shift, in the order they go down.
std::vector<UINT> ModifierKeys(platform::TShiftState shift) {
    std::vector<UINT> held;
    if (Has(shift, platform::TShiftFlag::ssCtrl)) {
        held.push_back(VK_CONTROL);
    }
    if (Has(shift, platform::TShiftFlag::ssAlt)) {
        held.push_back(VK_MENU);
    }
    if (Has(shift, platform::TShiftFlag::ssShift)) {
        held.push_back(VK_SHIFT);
    }
    return held;
}

std::wstring FromUtf8(std::string_view text) {
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}

// The key message's flags: the scan code, the extended key, Alt held, and a release or the
// keyboard's automatic repeat of a held key (the key was down already).
LPARAM KeyFlags(UINT key, bool down, bool altHeld, bool repeat = false) {
    const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
    LPARAM flags = 1 | static_cast<LPARAM>(scan & 0xFFU) << 16;
    if (IsExtended(key)) {
        flags |= LPARAM{1} << 24;
    }
    if (altHeld) {
        flags |= LPARAM{1} << 29;
    }
    if (!down) {
        flags |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    } else if (repeat) {
        flags |= LPARAM{1} << 30;
    }
    return flags;
}

// A key pressed and released in a modal window's loop, which handles the messages itself.
void PostKey(HWND window, UINT key) {
    PostMessageW(window, WM_KEYDOWN, key, KeyFlags(key, true, false));
    PostMessageW(window, WM_KEYUP, key, KeyFlags(key, false, false));
}

// Text given to another program's drag and drop: Unicode text in global memory.
class DraggedText final : public IDataObject {
public:
    explicit DraggedText(std::wstring dragged) : text(std::move(dragged)) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *object = static_cast<IDataObject*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // Lives on the driver's stack for the length of the drag.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (QueryGetData(format) != S_OK) {
            return DV_E_FORMATETC;
        }
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        if (memory == nullptr) {
            return E_OUTOFMEMORY;
        }
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        return format->cfFormat == CF_UNICODETEXT && (format->tymed & TYMED_HGLOBAL) != 0 &&
                       format->dwAspect == DVASPECT_CONTENT
                   ? S_OK
                   : DV_E_FORMATETC;
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        canonical->ptd = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        if (direction != DATADIR_GET) {
            return E_NOTIMPL;
        }
        FORMATETC format{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        return SHCreateStdEnumFmtEtc(1, &format, formats);
    }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::wstring text;
};

// The player's side of a drag: the mouse moves over the point once, then the button comes up.
class DraggingPlayer final : public IDropSource {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
            *object = static_cast<IDropSource*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP QueryContinueDrag(BOOL escape, DWORD /*keys*/) override {
        if (escape) {
            return DRAGDROP_S_CANCEL;
        }
        return ++asked == 1 ? S_OK : DRAGDROP_S_DROP;
    }
    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

private:
    int asked = 0;
};

class Win32Driver : public WindowDriver {
public:
    void Started(platform::TForm& form) override {
        shownWindow = form.GetNative().window;
        const bool active = PumpUntil(
            [this] {
                if (GetActiveWindow() != shownWindow) {
                    SetForegroundWindow(shownWindow);
                }
                return IsWindowVisible(shownWindow) && GetActiveWindow() == shownWindow;
            },
            kWaitForWindowMs);
        ASSERT_TRUE(active) << "the window was not shown and activated";
    }

    void WhenFirstShown(platform::TForm& form, std::function<void()> look) override {
        firstShownWindow = form.GetNative().window;
        firstShownLook = std::move(look);
        showingHook = SetWindowsHookExW(WH_CALLWNDPROC, SeeShowing, nullptr, GetCurrentThreadId());
        ASSERT_NE(showingHook, nullptr);
    }

    void Type(std::string_view text) override {
        for (char c : text) {
            const wchar_t typed = Widen(std::string_view(&c, 1)).front();
            const SHORT found = VkKeyScanW(typed);
            if (found == -1) {
                // No key of the layout types it; it arrives as it would from an input method.
                PostMessageW(KeyTarget(), WM_CHAR, typed, 1);
                Pump();
                continue;
            }
            Stroke(LOBYTE(found), ShiftOfScan(found));
        }
    }

    void Press(Key key, platform::TShiftState shift) override { Stroke(VirtualKey(key), shift); }

    void PressLetter(char letter, platform::TShiftState shift) override {
        Stroke(static_cast<UINT>(static_cast<unsigned char>(letter)), shift);
    }

    void KeyDown(char letter) override {
        Send(static_cast<UINT>(static_cast<unsigned char>(letter)), true);
    }
    void KeyUp(char letter) override {
        Send(static_cast<UINT>(static_cast<unsigned char>(letter)), false);
    }

    void Click(platform::TControl& control) override {
        const HWND window = control.GetNative().window;
        RECT frame{};
        GetWindowRect(window, &frame);
        const POINT centre{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
        const HWND target = MouseTarget(centre);
        ASSERT_NE(target, nullptr);
        const LPARAM at = ClientPoint(target, centre);
        PostMessageW(target, WM_MOUSEMOVE, 0, at);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
        Pump();
        PostMessageW(target, WM_LBUTTONUP, 0, at);
        Pump();
    }

    void PasteFromMenu(platform::TEdit& field) override {
        // The field opens its own context menu; a timer picks Paste in it by its letter, as a
        // player types it, once the menu is up.
        const HWND window = field.GetNative().window;
        pastePicked = false;
        menuTicks = 0;
        const UINT_PTR timer = SetTimer(nullptr, 0, kAnswerEveryMs, PickPaste);
        PostMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), -1);
        Pump();
        KillTimer(nullptr, timer);
        EXPECT_TRUE(pastePicked) << "the context menu offered no Paste";
    }

    void SetClipboard(std::string_view text) override { PutOnClipboard(Widen(text)); }

    void PutOnClipboard(const std::wstring& wide) {
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        ASSERT_NE(memory, nullptr);
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        EXPECT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
        CloseClipboard();
    }

    static std::wstring ClipboardText() {
        std::wstring text;
        if (OpenClipboard(nullptr)) {
            if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                text = static_cast<const wchar_t*>(GlobalLock(data));
                GlobalUnlock(data);
            }
            CloseClipboard();
        }
        return text;
    }

    rtl::AnsiString ClipboardAsHeld() override { return Narrow(ClipboardText()); }
    std::string_view NativeLineEnd() override { return "\r\n"; }

    bool ClickMenuEntry(platform::TControl& control, std::string_view caption) override {
        // A right click; the menu runs a loop of its own until it is closed, and a timer that
        // runs in that loop clicks the entry once the menu is up.
        const HWND window = control.GetNative().window;
        const POINT centre = Centre(window);
        const HWND target = MouseTarget(centre);
        EXPECT_NE(target, nullptr);
        if (target == nullptr) {
            return false;
        }
        menuCaption = Widen(caption);
        menuEntryClicked = false;
        menuOpened = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, kAnswerEveryMs, ClickEntry);
        const LPARAM at = ClientPoint(target, centre);
        PostMessageW(target, WM_MOUSEMOVE, 0, at);
        PostMessageW(target, WM_RBUTTONDOWN, MK_RBUTTON, at);
        PostMessageW(target, WM_RBUTTONUP, 0, at);
        Pump();
        KillTimer(nullptr, timer);
        EXPECT_TRUE(menuOpened) << "no context menu opened";
        return menuEntryClicked;
    }

    static void CALLBACK ClickEntry(HWND, UINT, UINT_PTR, DWORD) {
        const HWND menu = FindWindowW(L"#32768", nullptr);
        if (menu == nullptr || !IsWindowVisible(menu) || menuOpened) {
            return;
        }
        menuOpened = true;
        const auto items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
        for (int i = 0; items != nullptr && i < GetMenuItemCount(items); ++i) {
            wchar_t label[64] = {};
            GetMenuStringW(items, static_cast<UINT>(i), label, 64, MF_BYPOSITION);
            std::wstring shown;
            for (const wchar_t* c = label; *c != 0; ++c) {
                if (*c != L'&') {
                    shown.push_back(*c);
                }
            }
            RECT entry{};
            if (shown != menuCaption ||
                !GetMenuItemRect(nullptr, items, static_cast<UINT>(i), &entry)) {
                continue;
            }
            // The menu's loop reads a mouse message's point in screen coordinates.
            const LPARAM at =
                MAKELPARAM((entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2);
            PostMessageW(menu, WM_MOUSEMOVE, 0, at);
            PostMessageW(menu, WM_LBUTTONDOWN, MK_LBUTTON, at);
            PostMessageW(menu, WM_LBUTTONUP, 0, at);
            menuEntryClicked = true;
            return;
        }
        EndMenu();
    }

    rtl::AnsiString Clipboard() override {
        const std::wstring text = ClipboardText();
        std::wstring lines;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == L'\r') {
                lines.push_back(L'\n');
                if (i + 1 < text.size() && text[i + 1] == L'\n') {
                    ++i;
                }
            } else {
                lines.push_back(text[i]);
            }
        }
        return Narrow(lines);
    }

    platform::TControl* Focused(platform::TForm& form) override {
        // The window's own focus, which it keeps while another window is active.
        const platform::TForm::Native& native = form.GetNative();
        const platform::TControl* kept = form.Kept().ToRestore();
        const HWND focus = GetActiveWindow() == native.window ? GetFocus()
                           : kept != nullptr                  ? kept->GetNative().window
                                                              : nullptr;
        if (focus == nullptr || !IsChild(native.window, focus)) {
            return nullptr;
        }
        return platform::win32::ControlOf(focus);
    }

    void MinimiseAndRestore(platform::TForm& form) override {
        // The title bar's buttons and the window manager send the window these commands.
        const HWND window = form.GetNative().window;
        SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_TRUE(PumpUntil([window] { return IsIconic(window) != FALSE; }, kWaitForWindowMs))
            << "the window was not minimised";
        SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        EXPECT_TRUE(
            PumpUntil([window] { return IsIconic(window) == FALSE && GetActiveWindow() == window; },
                      kWaitForWindowMs))
            << "the window was not restored and active";
    }

    void FocusWindowItself(platform::TForm& form) override {
        SetFocus(form.GetNative().window);
        Pump();
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) override {
        return AnsweringMessages(action, [] { return Answer::ClickOk; });
    }

    void KeystrokeDown(const Keystroke& stroke) override {
        const auto [key, typed, shift] = KeysOf(stroke);
        if (key == 0) {
            // No key of the layout types it; it arrives as it would from an input method,
            // once: no key is held that could repeat.
            PostMessageW(KeyTarget(), WM_CHAR, typed, 1);
            Pump();
            return;
        }
        for (UINT modifier : ModifierKeys(shift)) {
            Send(modifier, true);
        }
        Send(key, true);
        // The held key's automatic repeat: more presses of the key alone, each marked as one,
        // which the message loop's translation makes characters of as it does of the first.
        for (int i = 0; i < stroke.repeats; ++i) {
            Send(key, true, true);
        }
    }

    platform::TControl* KeystrokeUp(platform::TForm& form, const Keystroke& stroke) override {
        const auto [key, typed, shift] = KeysOf(stroke);
        if (key == 0) {
            return nullptr;
        }
        const HWND target = KeyTarget();
        // The form's own window is no control, whatever its window data holds.
        platform::TControl* reached = IsChild(form.GetNative().window, target) != FALSE
                                          ? platform::win32::ControlOf(target)
                                          : nullptr;
        Send(key, false);
        const std::vector<UINT> held = ModifierKeys(shift);
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            Send(*it, false);
        }
        return reached;
    }

    void ClickAt(platform::TForm& form, platform::TControl* control, double x, double y) override {
        const POINT at = PointOn(form, control, x, y);
        if (const HWND target = ProgramWindowAt(at)) {
            PressAndRelease(target, at, WM_LBUTTONDOWN);
        }
    }

    void DoubleClickAt(platform::TForm& form, platform::TControl* control, double x,
                       double y) override {
        const POINT at = PointOn(form, control, x, y);
        const HWND first = ProgramWindowAt(at);
        if (first == nullptr) {
            return;
        }
        PressAndRelease(first, at, WM_LBUTTONDOWN);
        // The second press comes within the double-click time at the same spot. Windows makes
        // a double-click of it for the window that took the first press, when that window's
        // class asks for double-clicks, and an ordinary press otherwise (the first click may
        // have hidden the window, uncovering another).
        const HWND second = ProgramWindowAt(at);
        if (second == nullptr) {
            return;
        }
        const bool asksForDoubleClicks =
            (GetClassLongPtrW(second, GCL_STYLE) & static_cast<ULONG_PTR>(CS_DBLCLKS)) != 0;
        PressAndRelease(second, at,
                        second == first && asksForDoubleClicks ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN);
    }

    // The screen point at (x, y) of the control, or of the form's client area for nullptr,
    // in fractions of its size.
    static POINT PointOn(platform::TForm& form, platform::TControl* control, double x, double y) {
        RECT area{};
        if (control != nullptr) {
            for (HWND part : control->GetNative().Parts()) {
                RECT partArea{};
                GetWindowRect(part, &partArea);
                UnionRect(&area, &area, &partArea);
            }
        } else {
            const HWND window = form.GetNative().window;
            GetClientRect(window, &area);
            MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
        }
        return {area.left + static_cast<LONG>(x * (area.right - area.left - 1)),
                area.top + static_cast<LONG>(y * (area.bottom - area.top - 1))};
    }

    // The program's window that a mouse at the screen point would reach, or nullptr (a
    // failure) when there is none.
    static HWND ProgramWindowAt(POINT at) {
        const HWND target = MouseTarget(at);
        if (target == nullptr ||
            GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) {
            ADD_FAILURE() << "no window of the program under the pointer";
            return nullptr;
        }
        return target;
    }

    // The left button goes down at the point with the given message (a press, or a
    // double-click's second press) and comes up again.
    static void PressAndRelease(HWND target, POINT at, UINT press) {
        const LPARAM point = ClientPoint(target, at);
        PostMessageW(target, WM_MOUSEMOVE, 0, point);
        PostMessageW(target, press, MK_LBUTTON, point);
        Pump();
        PostMessageW(target, WM_LBUTTONUP, 0, point);
        Pump();
    }

    void DropText(platform::TControl& control, std::string_view utf8, double x, double y) override {
        static const HRESULT ole = OleInitialize(nullptr);
        if (FAILED(ole)) {
            ADD_FAILURE() << "OLE, which drag and drop needs, did not start";
            return;
        }
        const platform::TControl::Native& peer = control.GetNative();
        RECT area{};
        GetWindowRect(peer.window, &area);
        POINT at{area.left + static_cast<LONG>(x * (area.right - area.left - 1)),
                 area.top + static_cast<LONG>(y * (area.bottom - area.top - 1))};
        // The pointer, with the dragged text, comes from elsewhere to the point; the drag's own
        // loop takes the window under it from there.
        SetCursorPos(at.x, at.y);
        DraggedText text(FromUtf8(utf8));
        DraggingPlayer player;
        const UINT_PTR timer = SetTimer(nullptr, 0, 1, MoveAndRelease);
        DWORD effect = DROPEFFECT_NONE;
        const HRESULT dragged =
            DoDragDrop(&text, &player, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
        KillTimer(nullptr, timer);
        SetCursorPos(0, 0);
        EXPECT_TRUE(dragged == DRAGDROP_S_DROP || dragged == DRAGDROP_S_CANCEL)
            << "the drag ended with 0x" << std::hex << static_cast<unsigned long>(dragged);
        Pump();
    }

    void SetClipboardUtf8(std::string_view utf8) override { PutOnClipboard(FromUtf8(utf8)); }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action,
                                               const std::function<Answer()>& choose) override {
        answers.clear();
        seen.clear();
        chooser = choose;
        const UINT_PTR timer = SetTimer(nullptr, 0, kAnswerEveryMs, AnswerMessageBoxes);
        action();
        KillTimer(nullptr, timer);
        chooser = nullptr;
        return std::move(seen);
    }

    void
    AnsweringMessagesAsTheyOpen(platform::TForm& form, const std::function<void()>& action,
                                const std::function<void(const OpenedMessage&)>& opened) override {
        const HWND window = form.GetNative().window;
        reportOpened = [window, &opened] {
            for (HWND box : ShownMessageBoxes()) {
                opened({Describe(box), GetWindow(box, GW_OWNER) == window,
                        IsIconic(window) != FALSE, Narrow(platform::win32::WindowText(window))});
                AnswerOk(box);
            }
        };
        const UINT_PTR timer = SetTimer(nullptr, 0, kAnswerEveryMs, ReportOpenedBoxes);
        action();
        KillTimer(nullptr, timer);
        reportOpened = nullptr;
    }

    Appearance AppearanceOf(platform::TForm& form) override {
        return AppearanceOfWindow(form.GetNative().window);
    }

    bool Active(platform::TForm& form) override {
        return GetActiveWindow() == form.GetNative().window;
    }

    std::unique_ptr<CaptionRecord> RecordCaptions(platform::TForm& form) override {
        return std::make_unique<Win32CaptionRecord>(form.GetNative().window);
    }

    rtl::AnsiString AccessibleName(platform::TControl& control) override {
        return Narrow(control.GetNative().accessibleName);
    }

    int TextWidth(platform::TControl& control, std::string_view text) override {
        const HWND window = control.GetNative().window;
        const HDC dc = GetDC(window);
        const HGDIOBJ was =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        const std::wstring wide = Widen(text);
        SIZE extent{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
        SelectObject(dc, was);
        ReleaseDC(window, dc);
        return extent.cx;
    }

    int TextAreaWidth(platform::TControl& control) override {
        RECT client{};
        GetClientRect(control.GetNative().window, &client);
        return client.right;
    }

    bool Minimised(platform::TForm& form) override {
        return IsIconic(form.GetNative().window) != FALSE;
    }

    bool MessageBoxOpen() override { return !ShownMessageBoxes().empty(); }

    rtl::AnsiString HintOver(platform::TForm& form, platform::TControl* control) override {
        const platform::TForm::Native& native = form.GetNative();
        SendMessageW(native.hint, TTM_POP, 0, 0);
        const POINT at =
            control != nullptr ? Centre(control->GetNative().window) : FreePointOn(native.window);
        // The pointer comes to rest there: the tooltip checks where it is when its pause ends.
        SetCursorPos(at.x, at.y);
        const HWND target = MouseTarget(at);
        if (target == nullptr) {
            ADD_FAILURE() << "no window under the pointer";
            return {};
        }
        PostMessageW(target, WM_MOUSEMOVE, 0, ClientPoint(target, at));
        const bool shown =
            PumpUntil([&] { return IsWindowVisible(native.hint) != FALSE; }, kWaitForHintMs);
        std::wstring text;
        if (shown) {
            text = ShownHint(native.hint);
        }
        SendMessageW(native.hint, TTM_POP, 0, 0);
        SetCursorPos(0, 0);
        Pump();
        std::wstring lines;
        for (wchar_t c : text) {
            if (c != L'\n') {
                lines.push_back(c);
            }
        }
        return Narrow(lines);
    }

    Bounds BoundsOf(platform::TControl& control) override {
        RECT area{};
        for (HWND part : control.GetNative().Parts()) {
            const RECT partArea = ClientRectOf(part);
            UnionRect(&area, &area, &partArea);
        }
        const UINT dpi = control.Owner().GetNative().dpi;
        return {Unscale(area.left, dpi), Unscale(area.top, dpi),
                Unscale(area.right - area.left, dpi), Unscale(area.bottom - area.top, dpi)};
    }

    Bounds ClientBounds(platform::TForm& form) override {
        RECT client{};
        GetClientRect(form.GetNative().window, &client);
        const UINT dpi = form.GetNative().dpi;
        return {0, 0, Unscale(client.right, dpi), Unscale(client.bottom, dpi)};
    }

    int DistanceFromScreenCentre(platform::TForm& form) override {
        const HWND window = form.GetNative().window;
        RECT frame{};
        GetWindowRect(window, &frame);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        const int dx = (frame.left + frame.right) / 2 - (work.left + work.right) / 2;
        const int dy = (frame.top + frame.bottom) / 2 - (work.top + work.bottom) / 2;
        return std::max(std::abs(dx), std::abs(dy));
    }

    bool FixedSizeWithoutMaximise(platform::TForm& form) override {
        const auto style = GetWindowLongPtrW(form.GetNative().window, GWL_STYLE);
        return (style & (WS_THICKFRAME | WS_MAXIMIZEBOX)) == 0;
    }

    bool HasIcon(platform::TForm& form) override {
        const HWND window = form.GetNative().window;
        const auto big = SendMessageW(window, WM_GETICON, ICON_BIG, 0);
        const auto small = SendMessageW(window, WM_GETICON, ICON_SMALL, 0);
        const HICON standard = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        return big != 0 && small != 0 && reinterpret_cast<HICON>(big) != standard;
    }

    // What the back end gave the accessibility service, which Wine does not offer.
    WindowSpeech SpokenWindow(platform::TForm& form) override {
        const platform::TForm::Native& peer = form.GetNative();
        return {peer.accessibleRole == ROLE_SYSTEM_DIALOG,
                platform::win32::Narrow(platform::win32::WindowText(peer.window)),
                platform::win32::Narrow(peer.accessibleDescription)};
    }

    rtl::AnsiString SpokenDescription(platform::TControl& control) override {
        return platform::win32::Narrow(control.GetNative().accessibleDescription);
    }

    void SavePicture(platform::TForm& form, const std::string& name) override {
        const HWND window = form.GetNative().window;
        Pump();
        RECT frame{};
        GetWindowRect(window, &frame);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;

        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // rows from the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HDC screen = GetDC(nullptr);
        const HDC dc = CreateCompatibleDC(screen);
        const HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ReleaseDC(nullptr, screen);
        ASSERT_NE(picture, nullptr);
        const HGDIOBJ old = SelectObject(dc, picture);
        // The window is drawn anew, frame and controls, and copied from its own surface, which
        // Wine keeps even without a screen.
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const HDC drawn = GetWindowDC(window);
        const BOOL copied = BitBlt(dc, 0, 0, width, height, drawn, 0, 0, SRCCOPY);
        ReleaseDC(window, drawn);
        GdiFlush();

        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
        const auto* pixels = static_cast<const std::uint8_t*>(bits);
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
            rgb[i * 3 + 0] = pixels[i * 4 + 2];
            rgb[i * 3 + 1] = pixels[i * 4 + 1];
            rgb[i * 3 + 2] = pixels[i * 4 + 0];
        }
        SelectObject(dc, old);
        DeleteObject(picture);
        DeleteDC(dc);
        EXPECT_TRUE(copied) << "the window's picture could not be copied";

        wchar_t module[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, module, MAX_PATH);
        const std::filesystem::path folder =
            std::filesystem::path(module).parent_path() / "pictures";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(WritePng(folder / (name + ".png"), width, height, rgb)) << name;
    }

private:
    // ShowWindow sends WM_SHOWWINDOW before the window appears.
    static LRESULT CALLBACK SeeShowing(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->message == WM_SHOWWINDOW && call->wParam != FALSE &&
            call->hwnd == firstShownWindow) {
            const std::function<void()> look = std::move(firstShownLook);
            firstShownWindow = nullptr;
            firstShownLook = nullptr;
            UnhookWindowsHookEx(showingHook);
            showingHook = nullptr;
            look();
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Where the keyboard's messages go: the focused window, or the active one when no control
    // has the focus.
    HWND KeyTarget() const {
        if (const HWND focus = GetFocus()) {
            return focus;
        }
        if (const HWND active = GetActiveWindow()) {
            return active;
        }
        return shownWindow;
    }

    // One key going down or up, with the message a keyboard makes of it while Alt is held
    // (without Ctrl: together they are AltGr) or not; a press may be the automatic repeat of
    // the key held down.
    void Send(UINT key, bool down, bool repeat = false) {
        SetHeld(key, down);
        const bool altKey = key == VK_MENU;
        if (down) {
            altAlone = altKey;
        }
        // Alt makes system keys of the keys pressed with it, unless Ctrl is held too (the two
        // together are AltGr). Releasing Alt after a combination is an ordinary release;
        // released with no key between, it is a system key, which puts the window into the
        // keyboard's menu mode.
        const bool withAlt = !altKey && IsHeld(VK_MENU) && !IsHeld(VK_CONTROL);
        const bool system = withAlt || (altKey && (down || altAlone));
        UINT message = 0;
        if (system) {
            message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
        } else {
            message = down ? WM_KEYDOWN : WM_KEYUP;
        }
        // The player leaves the menu mode as a second Alt does, so that the next key reaches
        // the window again.
        const bool entersMenuMode = altKey && !down && altAlone;
        const UINT_PTR timer =
            entersMenuMode ? SetTimer(nullptr, 0, kAnswerEveryMs, LeaveMenuMode) : 0;
        PostMessageW(KeyTarget(), message, key,
                     KeyFlags(key, down, withAlt || (altKey && down), repeat));
        Pump();
        if (timer != 0) {
            KillTimer(nullptr, timer);
        }
    }

    // A key pressed and released with the modifiers held around it.
    void Stroke(UINT key, platform::TShiftState shift) {
        const std::vector<UINT> held = ModifierKeys(shift);
        for (UINT modifier : held) {
            Send(modifier, true);
        }
        Send(key, true);
        Send(key, false);
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            Send(*it, false);
        }
    }

    // The virtual key and the modifiers of a stroke; for a character that no key of the
    // layout types, no key (0) and the character.
    struct StrokeKeys {
        UINT key = 0;
        wchar_t typed = 0;
        platform::TShiftState shift = 0;
    };
    static StrokeKeys KeysOf(const Keystroke& stroke) {
        if (stroke.letter != 0) {
            return {static_cast<UINT>(static_cast<unsigned char>(stroke.letter)), 0, stroke.shift};
        }
        if (stroke.character.empty()) {
            return {VirtualKey(stroke.key), 0, stroke.shift};
        }
        const wchar_t typed = FromUtf8(stroke.character).front();
        const SHORT found = VkKeyScanW(typed);
        if (found == -1) {
            return {0, typed, 0};
        }
        return {LOBYTE(found), typed,
                static_cast<platform::TShiftState>(stroke.shift | ShiftOfScan(found))};
    }

    static POINT Centre(HWND window) {
        RECT frame{};
        GetWindowRect(window, &frame);
        return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    }

    // A point of the form's client area that no control covers.
    static POINT FreePointOn(HWND form) {
        RECT client{};
        GetClientRect(form, &client);
        for (int y = 1; y < client.bottom; y += 2) {
            for (int x = 1; x < client.right; x += 2) {
                if (ChildWindowFromPointEx(form, POINT{x, y}, CWP_SKIPINVISIBLE) == form) {
                    POINT at{x, y};
                    ClientToScreen(form, &at);
                    return at;
                }
            }
        }
        ADD_FAILURE() << "no free point on the window";
        return Centre(form);
    }

    // The window that the mouse's messages at a screen point go to: a disabled control or a
    // label lets them through to the window beneath.
    static HWND MouseTarget(POINT at) { return WindowFromPoint(at); }

    static LPARAM ClientPoint(HWND window, POINT at) {
        ScreenToClient(window, &at);
        return MAKELPARAM(at.x, at.y);
    }

    static RECT ClientRectOf(HWND control) {
        RECT area{};
        GetWindowRect(control, &area);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&area), 2);
        return area;
    }

    static std::wstring ShownHint(HWND tooltip) {
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        if (SendMessageW(tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) {
            return {};
        }
        std::wstring text(1024, L'\0');
        tool.lpszText = text.data();
        SendMessageW(tooltip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
        text.resize(std::wcslen(text.c_str()));
        return text;
    }

    static Appearance AppearanceOfWindow(HWND window) {
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
        return {IsIconic(window) != FALSE,
                (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0,
                (style & WS_MINIMIZEBOX) != 0, (style & WS_SYSMENU) != 0,
                IsWindowVisible(window) != FALSE};
    }

    // Sees each caption as the window takes it, through the window's own handling.
    class Win32CaptionRecord : public CaptionRecord {
    public:
        explicit Win32CaptionRecord(HWND watched) : window(watched) {
            SetWindowSubclass(window, Record, 0, reinterpret_cast<DWORD_PTR>(this));
        }
        ~Win32CaptionRecord() override { RemoveWindowSubclass(window, Record, 0); }
        Win32CaptionRecord(const Win32CaptionRecord&) = delete;
        Win32CaptionRecord& operator=(const Win32CaptionRecord&) = delete;

    private:
        static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR /*id*/, DWORD_PTR data) {
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            if (message == WM_SETTEXT) {
                reinterpret_cast<Win32CaptionRecord*>(data)->changes.push_back(
                    {Narrow(reinterpret_cast<const wchar_t*>(lParam)), AppearanceOfWindow(window)});
            }
            return result;
        }

        HWND window;
    };

    static void CALLBACK ReportOpenedBoxes(HWND, UINT, UINT_PTR, DWORD) {
        if (reportOpened) {
            reportOpened();
        }
    }

    // Answers each shown message box as the player chooses; one that three answers left open
    // is closed with its OK button.
    static void CALLBACK AnswerMessageBoxes(HWND, UINT, UINT_PTR, DWORD) {
        // A box that is gone may lend its handle to the next one.
        std::erase_if(answers, [](const auto& box) {
            return !IsWindow(box.first) || !IsWindowVisible(box.first);
        });
        for (HWND box : ShownMessageBoxes()) {
            auto [entry, isNew] = answers.try_emplace(box, 0);
            if (isNew) {
                seen.push_back(Describe(box));
            }
            if (++entry->second > 3 || !chooser) {
                AnswerOk(box);
                continue;
            }
            // The keys go to the box's focused button, the box itself when none has it.
            const HWND focus = GetFocus();
            const HWND keys =
                focus != nullptr && (focus == box || IsChild(box, focus)) ? focus : box;
            switch (chooser()) {
            case Answer::ClickOk:
                AnswerOk(box);
                break;
            case Answer::Enter:
                PostKey(keys, VK_RETURN);
                break;
            case Answer::Escape:
                PostKey(keys, VK_ESCAPE);
                break;
            case Answer::Space:
                PostKey(keys, VK_SPACE);
                break;
            }
        }
    }

    // Once the drag has the mouse, the pointer moves over the drop point and the button
    // comes up.
    static void CALLBACK MoveAndRelease(HWND, UINT, UINT_PTR timer, DWORD) {
        const HWND drag = GetCapture();
        if (drag == nullptr) {
            return;
        }
        KillTimer(nullptr, timer);
        POINT at{};
        GetCursorPos(&at);
        ScreenToClient(drag, &at);
        PostMessageW(drag, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        PostMessageW(drag, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    }

    static void CALLBACK LeaveMenuMode(HWND, UINT, UINT_PTR timer, DWORD) {
        GUITHREADINFO thread{};
        thread.cbSize = sizeof thread;
        if (GetGUIThreadInfo(GetCurrentThreadId(), &thread) == FALSE ||
            (thread.flags & GUI_INMENUMODE) == 0) {
            return;
        }
        KillTimer(nullptr, timer);
        const HWND target = thread.hwndFocus != nullptr ? thread.hwndFocus : thread.hwndMenuOwner;
        PostMessageW(target, WM_SYSKEYDOWN, VK_MENU, KeyFlags(VK_MENU, true, true));
        PostMessageW(target, WM_KEYUP, VK_MENU, KeyFlags(VK_MENU, false, false));
    }

    static void CALLBACK PickPaste(HWND, UINT, UINT_PTR, DWORD) {
        const HWND menu = FindWindowW(L"#32768", nullptr);
        if (menu == nullptr || !IsWindowVisible(menu) || pastePicked) {
            return;
        }
        const auto items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
        wchar_t label[64] = {};
        const bool found =
            items != nullptr && GetMenuStringW(items, WM_PASTE, label, 64, MF_BYCOMMAND) > 0;
        const wchar_t letter = found ? platform::win32::AcceleratorOf(label) : 0;
        if (letter == 0) {
            // A menu without Paste is closed again rather than left waiting for the player.
            if (++menuTicks > kMenuPatienceTicks) {
                EndMenu();
            }
            return;
        }
        pastePicked = true;
        PostMessageW(menu, WM_CHAR, letter, 1);
    }

    HWND shownWindow = nullptr;
    bool altAlone = false; // Alt went down, and no key after it yet

    // Shared with the timer procedures, which take no context.
    static inline std::map<HWND, int> answers; // the boxes seen, and how often answered
    static inline std::function<Answer()> chooser;
    static inline std::vector<SeenMessage> seen;
    static inline std::function<void()> reportOpened; // while a message box's opening is told
    static inline bool pastePicked = false;
    static inline std::wstring menuCaption; // the context menu's entry to click
    static inline bool menuOpened = false;
    static inline bool menuEntryClicked = false;
    static inline int menuTicks = 0;
    // Shared with the hook procedure, which takes no context either.
    static inline HWND firstShownWindow = nullptr;
    static inline std::function<void()> firstShownLook;
    static inline HHOOK showingHook = nullptr;
};

} // namespace

std::unique_ptr<WindowDriver> MakeDriver() {
    return std::make_unique<Win32Driver>();
}

} // namespace testing_support
