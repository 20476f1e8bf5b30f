// What only the Win32 back end has to get right: the dialog manager's tab stops and stacking,
// the font and the density, the hint's timing, the resources the program carries, Enter and
// Escape as a dialog box knows them, Space as a button knows it, and the owner of the message
// boxes.
#include "case_name.h"
#include "child_process.h"
#include "design_pixels.h"
#include "message_boxes.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/rules.h"
#include "platform/win32/dpi.h"
#include "platform/win32/native.h"
#include "platform/win32/text.h"
#include "window_fixture.h"
#include "wizard/texts.h"

#include <algorithm>
#include <commctrl.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <windows.h>

using testing_support::Bounds;
using testing_support::Key;
using testing_support::Unscale;
using testing_support::WindowTest;

namespace {

HWND WindowOf(const platform::TControl* control) {
    return control->GetNative().window;
}

RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string ResourceText(LPCWSTR type, int id) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    if (found == nullptr) {
        return {};
    }
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(bytes, SizeofResource(module, found));
}

} // namespace

class Win32Window : public WindowTest {
protected:
    HWND Window() const { return form->GetNative().window; }
};

TEST_F(Win32Window, TabStopsFollowTheTabOrderAtTheTopOfTheStack) {
    const std::vector<platform::TControl*> order = {form->Edit1,   form->Edit2,   form->Edit3,
                                                    form->Button1, form->Button2, form->SpinEdit1,
                                                    form->ListBox1};
    // The dialog manager goes down the stack from the top: the tab order's controls come
    // first, each followed by nothing else that takes the focus.
    std::vector<HWND> stops;
    for (HWND child = GetWindow(Window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & WS_TABSTOP) != 0) {
            stops.push_back(child);
        }
    }
    std::vector<HWND> expected;
    for (platform::TControl* control : order) {
        expected.push_back(WindowOf(control));
    }
    EXPECT_EQ(stops, expected);
    // The list lies beneath the buttons and the fields, and every label beneath the list.
    HWND below = GetWindow(WindowOf(form->ListBox1), GW_HWNDNEXT);
    int labels = 0;
    for (; below != nullptr; below = GetWindow(below, GW_HWNDNEXT)) {
        const platform::TControl* control = platform::win32::ControlOf(below);
        ASSERT_NE(control, nullptr);
        EXPECT_NE(dynamic_cast<const platform::TLabel*>(control), nullptr);
        ++labels;
    }
    EXPECT_EQ(labels, 11);
}

namespace {

// What ControlOf made of a message box and its OK button while the box was open.
struct BoxLookUp {
    bool seen = false;
    const platform::TControl* box = nullptr;
    const platform::TControl* button = nullptr;
};
BoxLookUp boxLookUp;

void CALLBACK LookUpAndAnswer(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND box : testing_support::ShownMessageBoxes()) {
        boxLookUp.seen = true;
        boxLookUp.box = platform::win32::ControlOf(box);
        boxLookUp.button = platform::win32::ControlOf(GetDlgItem(box, IDOK));
        testing_support::AnswerOk(box);
    }
}

} // namespace

// The keyboard's messages name the window they go to, which may be any window of the thread:
// only the controls' own windows may be taken for controls, whatever the other windows keep in
// the slots where a control's window keeps its data.
TEST_F(Win32Window, NoWindowButAControlsOwnIsTakenForAControl) {
    for (platform::TControl* control : form->Controls()) {
        for (HWND part : control->GetNative().Parts()) {
            EXPECT_EQ(platform::win32::ControlOf(part), control);
        }
    }
    EXPECT_EQ(platform::win32::ControlOf(Window()), nullptr) << "the form's own window";
    EXPECT_EQ(platform::win32::ControlOf(form->GetNative().hint), nullptr) << "the tooltip";
    EXPECT_EQ(platform::win32::ControlOf(GetDesktopWindow()), nullptr);
    EXPECT_EQ(platform::win32::ControlOf(nullptr), nullptr);

    // A window on the form that belongs to no control, carrying a pointer to something else,
    // and a window of another program's kind with its own child.
    const HWND stranger = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, Window(),
                                          nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(stranger, nullptr);
    SetWindowLongPtrW(stranger, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form->GetNative()));
    EXPECT_EQ(platform::win32::ControlOf(stranger), nullptr) << "a child of no control";
    DestroyWindow(stranger);
    const HWND other = CreateWindowExW(0, L"BUTTON", L"", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50,
                                       nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    const HWND otherChild = CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, other, nullptr,
                                            GetModuleHandleW(nullptr), nullptr);
    SetWindowLongPtrW(other, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form->Edit1));
    EXPECT_EQ(platform::win32::ControlOf(other), nullptr) << "another top-level window";
    EXPECT_EQ(platform::win32::ControlOf(otherChild), nullptr) << "a child of another window";
    DestroyWindow(other);

    boxLookUp = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, LookUpAndAnswer);
    platform::MessageDlg("?", platform::mtInformation, {platform::mbOK}, 0);
    KillTimer(nullptr, timer);
    ASSERT_TRUE(boxLookUp.seen);
    EXPECT_EQ(boxLookUp.box, nullptr) << "a message box";
    EXPECT_EQ(boxLookUp.button, nullptr) << "a message box's button";
}

namespace {

// What ControlOf made of the windows that heard messages while a control was made: the
// control's own windows, and the form, which hears of each new child.
struct MakingLookUp {
    const platform::TForm* form = nullptr;
    std::vector<HWND> before; // the windows on the form before the control was made
    int beforePeer = 0;       // messages to the new windows before the control had its peer
};
MakingLookUp makingLookUp;

LRESULT CALLBACK LookUpWhileMade(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    MakingLookUp& seen = makingLookUp;
    const HWND formWindow = seen.form->GetNative().window;
    if (code == HC_ACTION && (call->hwnd == formWindow || IsChild(formWindow, call->hwnd))) {
        // The look-up comes first: a fault in a hook ends the hook without a word, and so
        // counts nothing.
        const platform::TControl* found = platform::win32::ControlOf(call->hwnd);
        const bool isNew =
            call->hwnd != formWindow &&
            std::find(seen.before.begin(), seen.before.end(), call->hwnd) == seen.before.end();
        if (isNew) {
            const platform::TControl* newest = seen.form->Controls().back();
            if (newest->HasNative()) {
                EXPECT_EQ(found, newest) << "message " << call->message;
            } else {
                EXPECT_EQ(found, nullptr) << "message " << call->message;
                ++seen.beforePeer;
            }
        } else if (found != nullptr) {
            const std::vector<HWND> parts = found->GetNative().Parts();
            EXPECT_NE(std::find(parts.begin(), parts.end(), call->hwnd), parts.end());
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

} // namespace

// A control's windows send messages while they are made, before the control has its peer and
// while the form already lists it: they are taken for no control until the peer exists, and
// for that control from then on.
TEST_F(Win32Window, AControlBeingMadeIsTakenForNoneUntilItHasItsPeer) {
    using Make = platform::TControl* (*)(platform::TForm*);
    const std::pair<const char*, Make> kinds[] = {
        {"label",
         [](platform::TForm* on) -> platform::TControl* { return new platform::TLabel(on); }},
        {"edit",
         [](platform::TForm* on) -> platform::TControl* { return new platform::TEdit(on); }},
        {"button",
         [](platform::TForm* on) -> platform::TControl* { return new platform::TButton(on); }},
        {"spin field",
         [](platform::TForm* on) -> platform::TControl* { return new platform::TSpinEdit(on); }},
        {"list",
         [](platform::TForm* on) -> platform::TControl* { return new platform::TListBox(on); }},
    };
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        makingLookUp = {form.get(), ChildrenOf(Window()), 0};
        const HHOOK hook =
            SetWindowsHookExW(WH_CALLWNDPROC, LookUpWhileMade, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        const platform::TControl* made = make(form.get());
        UnhookWindowsHookEx(hook);
        EXPECT_GT(makingLookUp.beforePeer, 0) << "its windows heard nothing before the peer";
        for (HWND part : made->GetNative().Parts()) {
            EXPECT_EQ(platform::win32::ControlOf(part), made);
        }
    }
}

TEST_F(Win32Window, FontIsTheOutlineDialogFontAtEightPoints) {
    const platform::TForm::Native& native = form->GetNative();
    ASSERT_EQ(native.dpi, 96u) << "the tests expect a screen of 96 dpi";
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(native.font, sizeof font, &font), 0);
    EXPECT_EQ(std::wstring(font.lfFaceName), L"Microsoft Sans Serif");
    EXPECT_EQ(font.lfHeight, -11);
    for (platform::TControl* control : form->Controls()) {
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(WindowOf(control), WM_GETFONT, 0, 0)),
                  native.font);
    }
    // The face the system gave for it is an outline face: a bitmap one has its few sizes and
    // one code page's letters only.
    const HDC dc = GetDC(Window());
    const HGDIOBJ was = SelectObject(dc, native.font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, was);
    ReleaseDC(Window(), dc);
    EXPECT_NE(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR), 0)
        << "a bitmap face: " << platform::win32::Narrow(face);
}

TEST_F(Win32Window, LayoutAndFontFollowTheMonitorsDensity) {
    const auto moveTo = [this](UINT dpi) {
        RECT suggested{};
        GetWindowRect(Window(), &suggested);
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
    };
    // In the screen's pixels at each density; back at 96 dpi last, where the window began.
    const struct {
        UINT dpi;
        SIZE client;
        LONG fontHeight;
        RECT edit;
    } densities[] = {
        {144, {438, 350}, -16, {23, 260, 143, 291}},
        {192, {584, 466}, -21, {30, 346, 190, 388}},
        {96, {292, 233}, -11, {15, 173, 95, 194}},
    };
    const std::string line = form->Label1->Caption();
    std::vector<std::pair<UINT, int>> lineWidths;
    for (const auto& at : densities) {
        SCOPED_TRACE(at.dpi);
        moveTo(at.dpi);
        RECT client{};
        GetClientRect(Window(), &client);
        EXPECT_EQ(client.right, at.client.cx);
        EXPECT_EQ(client.bottom, at.client.cy);
        LOGFONTW font{};
        GetObjectW(form->GetNative().font, sizeof font, &font);
        EXPECT_EQ(font.lfHeight, at.fontHeight);
        const RECT edit = PlaceOf(WindowOf(form->Edit1));
        EXPECT_EQ(edit.left, at.edit.left);
        EXPECT_EQ(edit.top, at.edit.top);
        EXPECT_EQ(edit.right, at.edit.right);
        EXPECT_EQ(edit.bottom, at.edit.bottom);
        // In pixels of the 96 dpi design nothing moved.
        EXPECT_EQ(driver->BoundsOf(*form->Edit1), (Bounds{15, 173, 80, 21}));
        EXPECT_EQ(driver->BoundsOf(*form->SpinEdit1), (Bounds{218, 172, 41, 22}));
        EXPECT_EQ(driver->ClientBounds(*form), (Bounds{0, 0, 292, 233}));
        lineWidths.emplace_back(at.dpi, driver->TextWidth(*form->Label1, line));
        std::printf("first line at %u dpi: %d px in a window %ld px wide\n", at.dpi,
                    lineWidths.back().second, client.right);
        SavePicture("start-page-" + std::to_string(at.dpi) + "-dpi");
    }
    // The text grows with the window: in pixels of the 96 dpi design a line is about as wide
    // at every density as at 96 dpi. The font's letters are rounded to whole pixels at each
    // size, which leaves it some way off; a font that has stopped growing is far off.
    const int designWidth = lineWidths.back().second;
    for (const auto& [dpi, width] : lineWidths) {
        EXPECT_NEAR(Unscale(width, dpi), designWidth, designWidth * 0.15)
            << "the first line is " << width << " px wide at " << dpi << " dpi";
    }
}

TEST_F(Win32Window, HintTakesTheNeutralTiming) {
    const HWND hint = form->GetNative().hint;
    EXPECT_EQ(SendMessageW(hint, TTM_GETDELAYTIME, TTDT_INITIAL, 0), platform::kHintPauseMs);
    EXPECT_EQ(SendMessageW(hint, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), platform::kHintShownMs);
    // Lines break only where the hint breaks them.
    const HWND label = WindowOf(form->Label1);
    const HDC dc = GetDC(label);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hint, WM_GETFONT, 0, 0)));
    const std::wstring first = platform::win32::Widen(wizard::texts::kHintFirstLine);
    SIZE extent{};
    GetTextExtentPoint32W(dc, first.c_str(), static_cast<int>(first.size()), &extent);
    ReleaseDC(label, dc);
    EXPECT_GT(SendMessageW(hint, TTM_GETMAXTIPWIDTH, 0, 0), extent.cx);
}

// A press on the spin field's arrows repeats until the button comes up. A page that hides the
// field in between must end the press: the arrows would otherwise go on stepping the hidden
// number, and the search would run with another maximum than the one the player checked.
TEST_F(Win32Window, HidingTheSpinFieldEndsAPressOnItsArrows) {
    form->SpinEdit1->SetVisible(true);
    form->SpinEdit1->SetRange(3, 9);
    form->SpinEdit1->SetValue(7);
    const HWND arrows =
        platform::win32::PeerOf<platform::win32::SpinEditPeer>(*form->SpinEdit1).arrows;
    RECT area{};
    GetClientRect(arrows, &area);
    // The lower arrow, held down.
    SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM(area.right / 2, area.bottom - area.bottom / 4));
    form->SpinEdit1->SetVisible(false);
    const int whenHidden = form->SpinEdit1->Value();
    EXPECT_NE(GetCapture(), arrows);
    // Well past the arrows' first repeat.
    const DWORD until = GetTickCount() + 1500;
    while (GetTickCount() < until) {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            platform::win32::ProcessMessage(message);
        }
        Sleep(20);
    }
    EXPECT_EQ(form->SpinEdit1->Value(), whenHidden);
}

TEST_F(Win32Window, ResourcesCarryTheIconVersionAndManifest) {
    ICONINFO info{};
    const auto big = reinterpret_cast<HICON>(SendMessageW(Window(), WM_GETICON, ICON_BIG, 0));
    ASSERT_TRUE(GetIconInfo(big, &info));
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    const std::string manifest = ResourceText(MAKEINTRESOURCEW(24), 1); // RT_MANIFEST
    EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_NE(manifest.find("true/pm"), std::string::npos);

    // The manifest is in force: the program's common controls are those of version 6.
    ACTCTX_SECTION_KEYED_DATA redirection{};
    redirection.cbSize = sizeof redirection;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &redirection));
    wchar_t controls[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), controls, MAX_PATH);
    std::wstring loaded = controls;
    CharLowerW(loaded.data());
    EXPECT_NE(loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
              std::wstring::npos)
        << platform::win32::Narrow(loaded);

    // The version block names the project's version.
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::vector<char> block(GetFileVersionInfoSizeW(program, nullptr));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(program, 0, static_cast<DWORD>(block.size()), block.data()));
    wchar_t* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\StringFileInfo\\040E04B0\\FileVersion",
                               reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(std::wstring(value), platform::win32::Widen(ROVIDEX_VERSION));
}

TEST_F(Win32Window, EnterPressesTheFocusedButtonAndEscapeClosesNothing) {
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "111112");
    ClickNext();
    ASSERT_EQ(form->State.Step, 1);
    form->Button2->SetFocus();
    driver->Press(Key::Escape);
    EXPECT_EQ(form->State.Step, 1);
    EXPECT_TRUE(IsWindowVisible(Window()));
    // As in any dialog box, the focused button is the one Enter presses.
    driver->Press(Key::Enter);
    EXPECT_EQ(form->State.Step, 2);
    // In a field Enter is a typed character, which the key filter discards.
    ClickBack();
    ClickBack();
    ASSERT_EQ(form->State.Step, 0);
    form->Edit1->SetFocus();
    driver->Press(Key::Enter);
    EXPECT_EQ(form->State.Step, 0);
    EXPECT_EQ(form->Edit1->Text(), "012345");
}

// Space presses on its release, which ends the press that the key's first stroke began. When
// the key was already held as the focus came to the button, the button sees only the key's
// repeats before the release: that press began as a repeat and presses nothing.
TEST_F(Win32Window, SpaceAlreadyHeldWhenTheFocusCamePressesNothingOnItsRelease) {
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "111112");
    ClickNext();
    ASSERT_EQ(form->State.Step, 1);
    form->Button2->SetFocus();
    const HWND next = WindowOf(form->Button2);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(VK_SPACE, MAPVK_VK_TO_VSC)) << 16;
    const LPARAM wasDown = LPARAM{1} << 30;
    for (int i = 0; i < 3; ++i) {
        SendMessageW(next, WM_KEYDOWN, VK_SPACE, 1 | scan | wasDown);
    }
    SendMessageW(next, WM_KEYUP, VK_SPACE, 1 | scan | wasDown | LPARAM{1} << 31);
    EXPECT_EQ(form->State.Step, 1);
    EXPECT_EQ(SendMessageW(next, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "still shown pushed";
    // A stroke of its own presses.
    driver->Press(Key::Space);
    EXPECT_EQ(form->State.Step, 2);
}

namespace {

struct OwnerSeen {
    HWND owner = nullptr;
    bool windowEnabled = true;
    std::wstring title;
    testing_support::SeenMessage message;
    bool answered = false;
};
OwnerSeen ownerSeen;

void CALLBACK NoteOwnerAndAnswer(HWND, UINT, UINT_PTR, DWORD) {
    for (HWND box : testing_support::ShownMessageBoxes()) {
        if (ownerSeen.answered) {
            continue;
        }
        ownerSeen.owner = GetWindow(box, GW_OWNER);
        ownerSeen.windowEnabled = IsWindowEnabled(ownerSeen.owner) != FALSE;
        ownerSeen.title = platform::win32::WindowText(box);
        ownerSeen.message = testing_support::Describe(box);
        ownerSeen.answered = true;
        testing_support::AnswerOk(box);
    }
}

} // namespace

TEST_F(Win32Window, MessageBoxesBelongToTheWindowAndGiveTheFocusBack) {
    TypeInto(*form->Edit2, "01");
    // The titles are in the user's language, which the platform-words test varies.
    const auto title = [](platform::TMsgDlgType type) {
        return platform::win32::Widen(platform::BoxTitle(type, platform::win32::UserLanguage()));
    };
    const struct {
        std::function<void()> show;
        std::wstring title;
        bool error;
        std::string text;
    } boxes[] = {
        {[] { platform::MessageDlg("Two\rlines", platform::mtInformation, {platform::mbOK}, 0); },
         title(platform::mtInformation), false, "Two\rlines"},
        {[] { platform::MessageDlg("Stop", platform::mtError, {platform::mbOK}, 0); },
         title(platform::mtError), true, "Stop"},
        // The message loop's own error box carries the program's title and a full stop.
        {[] { platform::RunHandler([] { throw rtl::EConvertError("'x' is not a number"); }); },
         L"Rovidex", true, "'x' is not a number."},
    };
    for (const auto& box : boxes) {
        ownerSeen = {};
        const UINT_PTR timer = SetTimer(nullptr, 0, 10, NoteOwnerAndAnswer);
        box.show();
        KillTimer(nullptr, timer);
        ASSERT_TRUE(ownerSeen.answered);
        EXPECT_EQ(ownerSeen.owner, Window());
        EXPECT_FALSE(ownerSeen.windowEnabled) << "the box is modal";
        EXPECT_EQ(ownerSeen.title, box.title);
        EXPECT_EQ(ownerSeen.message.error, box.error);
        EXPECT_EQ(ownerSeen.message.text, box.text);
        EXPECT_TRUE(IsWindowEnabled(Window()));
        EXPECT_TRUE(HasFocus(*form->Edit2));
    }
    driver->Type("2");
    EXPECT_EQ(form->Edit2->Text(), "012");
}

namespace {

bool BarShown(HWND window, LONG bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    return GetScrollBarInfo(window, bar, &info) && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
}

} // namespace

TEST_F(Win32Window, SolutionListScrollsSidewaysOnlyForALineWiderThanTheList) {
    const HWND list = WindowOf(form->ListBox1);
    // The bar is shown exactly when the widest line is wider than the list, and then scrolls
    // as far as that line's end, a page being the list's width.
    const auto expectBarFits = [list](int widest) {
        RECT client{};
        GetClientRect(list, &client);
        const bool wider = widest + 1 > client.right;
        EXPECT_EQ(BarShown(list, OBJID_HSCROLL), wider)
            << "widest line " << widest << ", list " << client.right;
        if (!wider) {
            return;
        }
        SCROLLINFO range{};
        range.cbSize = sizeof range;
        range.fMask = SIF_RANGE | SIF_PAGE;
        ASSERT_TRUE(GetScrollInfo(list, SB_HORZ, &range));
        EXPECT_GE(range.nMax + 1, widest);
        EXPECT_EQ(static_cast<LONG>(range.nPage), client.right);
    };
    const auto widestLine = [this] {
        int widest = 0;
        for (int i = 0; i < form->ListBox1->Items().Count(); ++i) {
            widest =
                std::max(widest, driver->TextWidth(*form->ListBox1, form->ListBox1->Items()[i]));
        }
        return widest;
    };
    const auto moveTo = [this](UINT dpi) {
        RECT suggested{};
        GetWindowRect(Window(), &suggested);
        SendMessageW(Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
    };

    // A listing of nine presses: more lines than the list shows at once, so the vertical bar
    // narrows it, and the sideways bar exactly when a line is wider than what is left. Whether
    // its last lines fit depends on the font's widths to a few pixels.
    form->Edit1->SetText("012345");
    form->Edit2->SetText("054321");
    form->State.StartNumber = 12345;
    for (int b = 1; b <= 6; ++b) {
        form->State.ButtonOp[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(b);
    }
    for (int p = 1; p <= 9; ++p) {
        form->State.Presses[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(p % 6 + 1);
    }
    for (const UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(dpi);
        moveTo(dpi);
        form->ShowSolution();
        ASSERT_EQ(form->ListBox1->Items().Count(), 20);
        EXPECT_TRUE(BarShown(list, OBJID_VSCROLL));
        expectBarFits(widestLine());
        if (dpi == 96) {
            SavePicture("solution-listing-nine-presses");
        }
    }

    // As many lines, none wider than the narrowed list: no sideways bar, also once the window
    // has moved to another density with them and back. The widest takes nine tenths of the
    // list at 96 dpi, so a list that kept its 144 dpi width there would show the bar.
    moveTo(96);
    form->ListBox1->Clear();
    for (int i = 1; i < 20; ++i) {
        form->ListBox1->Items().Add("Line " + std::to_string(i));
    }
    RECT narrowed{};
    GetClientRect(list, &narrowed);
    std::string fitting = "Fits";
    while (driver->TextWidth(*form->ListBox1, fitting + " and fits") < narrowed.right * 9 / 10) {
        fitting += " and fits";
    }
    form->ListBox1->Items().Add(fitting);
    for (const UINT dpi : {96u, 144u, 96u}) {
        SCOPED_TRACE(dpi);
        moveTo(dpi);
        EXPECT_TRUE(BarShown(list, OBJID_VSCROLL));
        EXPECT_FALSE(BarShown(list, OBJID_HSCROLL));
        expectBarFits(widestLine());
    }

    // A line wider than the list brings the bar; half as wide again, it stays wider at every
    // density, whose fonts need not grow exactly as the list does.
    std::string wide = "Wide";
    RECT client{};
    GetClientRect(list, &client);
    while (driver->TextWidth(*form->ListBox1, wide) <= client.right * 3 / 2) {
        wide += " and wider";
    }
    form->ListBox1->Items().Add(wide);
    EXPECT_TRUE(BarShown(list, OBJID_HSCROLL));
    expectBarFits(widestLine());
    for (const UINT dpi : {144u, 120u, 96u}) {
        SCOPED_TRACE(dpi);
        moveTo(dpi);
        EXPECT_TRUE(BarShown(list, OBJID_HSCROLL));
        expectBarFits(widestLine());
    }
}

namespace {

// Every caption that a label or a button of the window draws, with its control.
std::vector<std::pair<platform::TControl*, std::string>> Captions(platform::TForm& window) {
    std::vector<std::pair<platform::TControl*, std::string>> captions;
    for (platform::TControl* control : window.Controls()) {
        if (const auto* label = dynamic_cast<const platform::TLabel*>(control)) {
            captions.emplace_back(control, label->Caption());
        } else if (const auto* button = dynamic_cast<const platform::TButton*>(control)) {
            captions.emplace_back(control, button->Caption());
        }
    }
    return captions;
}

// How many of the text's letters the control's font has no glyph for.
int MissingLetters(const platform::TControl& control, const std::string& text) {
    const HWND window = control.GetNative().window;
    const HDC dc = GetDC(window);
    const HGDIOBJ was =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const std::wstring wide = platform::win32::Widen(text);
    std::vector<WORD> glyphs(wide.size());
    GetGlyphIndicesW(dc, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, was);
    ReleaseDC(window, dc);
    return static_cast<int>(std::count(glyphs.begin(), glyphs.end(), WORD{0xFFFF}));
}

// For each caption, its width as drawn and its letters without a glyph.
std::vector<std::string> CaptionMeasures(testing_support::WindowDriver& driver,
                                         platform::TForm& window) {
    std::vector<std::string> measures;
    for (const auto& [control, caption] : Captions(window)) {
        measures.push_back(std::to_string(driver.TextWidth(*control, caption)) + " px, " +
                           std::to_string(MissingLetters(*control, caption)) + " missing");
    }
    return measures;
}

std::string LocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    return platform::win32::Narrow(name);
}

std::filesystem::path LocalePicture(const std::string& locale) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path() / "pictures" /
           ("start-page-locale-" + locale + ".png");
}

// The start page under the locale the copy runs in: the locale and its code page, then a line
// for each caption, and a picture of the page.
int DrawStartPageChild() {
    wizard::TForm1 window;
    const auto driver = testing_support::MakeDriver();
    testing_support::StartWindow(*driver, window);
    std::printf("%s %u\n", LocaleName().c_str(), GetACP());
    for (const std::string& measure : CaptionMeasures(*driver, window)) {
        std::printf("%s\n", measure.c_str());
    }
    driver->SavePicture(window, LocalePicture(LocaleName()).stem().string());
    return 0;
}

[[maybe_unused]] const bool kDrawStartPageRegistered =
    testing_support::RegisterChildRoutine("win32/draw-start-page", DrawStartPageChild);

struct LocaleCase {
    const char* name;
    const char* lang;
    const char* locale; // as Windows names it
    unsigned codePage;  // the locale's ANSI code page, where a bitmap face is another file
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class Win32WindowInLocale : public Win32Window, public ::testing::WithParamInterface<LocaleCase> {};

// The window's texts are drawn in the same face whatever the user's locale: every letter is
// there and every caption exactly as wide as here.
TEST_P(Win32WindowInLocale, DrawsTheTextsAsInAnyOther) {
    const LocaleCase& c = GetParam();
    std::filesystem::remove(LocalePicture(c.locale));
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChildProcess("win32/draw-start-page", {{"LANG", c.lang},
                                                                     {"LC_ALL", ""},
                                                                     {"LC_CTYPE", ""},
                                                                     {"LC_MESSAGES", ""},
                                                                     {"LANGUAGE", ""}});
    ASSERT_TRUE(outcome.finished) << outcome.standardError;
    ASSERT_EQ(outcome.exitCode, 0) << outcome.standardError;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < outcome.standardOutput.size();) {
        const std::size_t end = outcome.standardOutput.find('\n', at);
        lines.push_back(outcome.standardOutput.substr(at, end - at));
        at = end == std::string::npos ? end : end + 1;
    }
    ASSERT_FALSE(lines.empty()) << outcome.standardError;
    // Else the copy ran under another locale, and the comparison would prove nothing.
    ASSERT_EQ(lines.front(), std::string(c.locale) + " " + std::to_string(c.codePage));
    lines.erase(lines.begin());

    const auto captions = Captions(*form);
    std::vector<std::string> here = CaptionMeasures(*driver, *form);
    ASSERT_EQ(lines.size(), here.size()) << outcome.standardOutput;
    for (std::size_t i = 0; i < here.size(); ++i) {
        EXPECT_EQ(lines[i], here[i]) << captions[i].second;
        EXPECT_EQ(MissingLetters(*captions[i].first, captions[i].second), 0) << captions[i].second;
    }
    EXPECT_TRUE(std::filesystem::exists(LocalePicture(c.locale))) << "no picture";
}

INSTANTIATE_TEST_SUITE_P(Locales, Win32WindowInLocale,
                         ::testing::Values(LocaleCase{"Hungarian", "hu_HU.UTF-8", "hu-HU", 1250},
                                           LocaleCase{"Greek", "el_GR.UTF-8", "el-GR", 1253}),
                         testing_support::CaseName());

} // namespace
