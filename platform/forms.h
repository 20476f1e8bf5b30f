// A form: a top-level window of fixed client size whose caption, hint, window state, border
// icons and stacking style the program sets by name. It owns the controls made on it.
//
// The state the program only sets and reads back is kept here, in the neutral object; the
// back end shows it in the native window (platform/back_end.h) and never answers for it.
#pragma once

#include "platform/required.h"
#include "rtl/sysutils.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

class TControl;

// Whatever sends an event: a control or a form.
class TObject {
public:
    TObject() = default;
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
};

enum class TWindowState { wsNormal, wsMinimized };
enum class TBorderIcon : std::uint8_t { biSystemMenu = 1, biMinimize = 2 };
enum class TFormStyle { fsNormal, fsStayOnTop };

inline constexpr TWindowState wsNormal = TWindowState::wsNormal;
inline constexpr TWindowState wsMinimized = TWindowState::wsMinimized;
inline constexpr TBorderIcon biSystemMenu = TBorderIcon::biSystemMenu;
inline constexpr TBorderIcon biMinimize = TBorderIcon::biMinimize;
inline constexpr TFormStyle fsNormal = TFormStyle::fsNormal;
inline constexpr TFormStyle fsStayOnTop = TFormStyle::fsStayOnTop;

// A set of border icons, written like {biSystemMenu, biMinimize}.
class TBorderIcons {
public:
    constexpr TBorderIcons(std::initializer_list<TBorderIcon> icons) {
        for (TBorderIcon icon : icons) {
            bits |= static_cast<std::uint8_t>(icon);
        }
    }
    constexpr bool Contains(TBorderIcon icon) const {
        return (bits & static_cast<std::uint8_t>(icon)) != 0;
    }
    constexpr bool operator==(const TBorderIcons&) const = default;

private:
    std::uint8_t bits = 0;
};

// The control that gets the focus back when its form is active again: restored from
// minimised, shown, or back from a message box or another window. Each form keeps one
// (TForm::Kept), which the input rules report to; a hidden or disabled kept control hands
// on to its FocusHeir.
class KeptFocus {
public:
    // The control that has the focus as the form goes inactive or is minimised, or that the
    // program gave it before the form was shown. nullptr (the focus was on no control) keeps
    // the control kept before.
    void Keep(TControl* control);
    // The kept control when it may take the focus now, else nullptr.
    TControl* ToRestore() const;
    // The control is hidden or disabled: when it is the kept one, its heir is kept instead.
    void Leaving(const TControl& control);
    // The control is destroyed.
    void Forget(const TControl& control);

private:
    TControl* kept = nullptr;
};

class TForm : public TObject {
public:
    // The back end's window; only the back end and its test driver look inside.
    struct Native;

    // A single-border window that cannot be resized or maximised; the client area has the
    // given size in pixels of a 96 dpi screen, scaled on denser screens.
    TForm(int clientWidth, int clientHeight);
    ~TForm() override;

    rtl::AnsiString Caption() const { return caption; }
    void SetCaption(const rtl::AnsiString& text);

    // Shown over the window and over every control that has no hint of its own, enabled or
    // not; its lines are broken at the character 13.
    rtl::AnsiString Hint() const { return hint; }
    void SetHint(const rtl::AnsiString& text);

    // Shows the window, centred on its screen the first time.
    void Show();

    // A screen reader knows the window as a dialog named by its caption; this is what it
    // reads of the window beyond that, in place of the hint.
    void SetAccessibleDescription(const rtl::AnsiString& description);

    // The window state as the program last asked for it; the player may minimise and restore
    // the window in between (the test driver reads the window's own state).
    TWindowState WindowState() const { return windowState; }
    void SetWindowState(TWindowState state);
    TBorderIcons BorderIcons() const { return borderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle; }
    void SetFormStyle(TFormStyle style);

    // Whether the window holds a game in progress that would be lost with it. Where the
    // program can be left by a slip (a browser's Back, a reload, closing the tab), the host
    // asks the player first while this is set; a desktop window is closed only on purpose
    // (its close box, Alt+F4), so it asks nothing there.
    bool WorkInProgress() const { return workInProgress; }
    void SetWorkInProgress(bool inProgress);

    // Tab and Shift+Tab move the focus through these controls in this order, skipping those
    // that are hidden or disabled, and wrap around (NextInTabOrder, in controls.h). Controls
    // not named take no focus by Tab.
    void SetTabOrder(std::initializer_list<TControl*> order);
    const std::vector<TControl*>& TabOrder() const { return controls.TabOrder(); }

    // The commands of what the window shows now, for another program that takes typed lines
    // as commands (a game's client), one a line; none where it shows none. Ctrl+Shift+C
    // anywhere in the window, and a list's context menu, put them on the clipboard
    // (CopyCommands in controls.h).
    std::function<std::vector<rtl::AnsiString>()> OnCopyCommands;

    // The creation handler, run once the form and its controls exist.
    virtual void DoCreate() {}

    // The controls made on the form, in the order they were made.
    const std::vector<TControl*>& Controls() const { return controls.List(); }

    Native& GetNative() const { return *native; }
    // The back end hands over the native window it made; the form owns it from then on.
    template <class Peer> void AttachNative(std::unique_ptr<Peer> made) {
        native.reset(made.release());
    }

    // Who gets the focus back when the window is active again (platform/input.h reports to it).
    KeptFocus& Kept() { return controls.Kept(); }

private:
    friend class TControl;

    // The back end destroys its native window (it is a complete type only there).
    struct ReleaseNative {
        void operator()(Native* made) const;
    };

    rtl::AnsiString caption;
    rtl::AnsiString hint;
    TWindowState windowState = wsNormal;
    TBorderIcons borderIcons{biSystemMenu, biMinimize};
    TFormStyle formStyle = fsNormal;
    bool workInProgress = false;

    // The controls and their tab order. Destroys the controls, the newest first, before the
    // window they live on; the tab order is emptied first, so that no control that goes is
    // handed the focus.
    class OwnedControls {
    public:
        OwnedControls() = default;
        ~OwnedControls(); // in controls.cpp, where a control is a complete type
        OwnedControls(const OwnedControls&) = delete;
        OwnedControls& operator=(const OwnedControls&) = delete;
        void Add(TControl* control) { controls.push_back(control); }
        const std::vector<TControl*>& List() const { return controls; }
        void SetTabOrder(std::vector<TControl*> order) { tabOrder = std::move(order); }
        const std::vector<TControl*>& TabOrder() const { return tabOrder; }
        KeptFocus& Kept() { return kept; }

    private:
        std::vector<TControl*> controls;
        std::vector<TControl*> tabOrder;
        KeptFocus kept;
    };

    std::unique_ptr<Native, ReleaseNative> native;
    // Declared after native, so destroyed before it.
    OwnedControls controls;
};

// Every form that exists, in the order they were made: a form joins the list once its native
// window is made, and leaves it as its destruction begins, before its controls go.
const std::vector<TForm*>& Forms();

// ---- What the back end provides (platform/back_end.h) ----------------------------------

// forms.cpp (the hint may come from hint.cpp): the window.
struct FormFunctions {
    // A single-border window of the fixed client size (pixels of a 96 dpi screen, scaled on
    // denser screens), minimisable, not resizable, not maximisable, with the program's icon.
    Required<void(TForm&, int clientWidth, int clientHeight)> attach;
    Required<void(TForm::Native*)> release;
    Required<void(TForm&)> applyCaption;
    // Lines broken at kLineBreak; shown over the form and over every control, enabled or
    // not, after kHintPauseMs, for kHintShownMs.
    Required<void(TForm&)> applyHint;
    // What a screen reader reads of the window beyond its caption.
    Required<void(TForm&, const rtl::AnsiString& description)> setAccessibleDescription;
    // Shown, active, centred on the screen's work area the first time.
    Required<void(TForm&)> show;
    // Minimised or normal; restoring gives the focus back to the kept control (KeptFocus).
    Required<void(TForm&)> applyWindowState;
    Required<void(TForm&)> applyBorderIcons;
    // Kept on top or not.
    Required<void(TForm&)> applyFormStyle;
    // Where the program can be left by a slip (the page: the browser's Back, a reload,
    // closing the tab), the host asks before leaving while it is set; a desktop window is
    // closed only on purpose and does nothing here.
    Required<void(TForm&)> applyWorkInProgress;
    // Tab and Shift+Tab go through TabOrder() as NextInTabOrder says.
    Required<void(TForm&)> applyTabOrder;
};

extern const FormFunctions kFormFunctions;

} // namespace platform
