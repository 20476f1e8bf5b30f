// What a back end provides: one table of functions for each concern, which the back end fills
// in the file of that concern (platform/<name>/forms.cpp fills kFormFunctions, label.cpp
// kLabelFunctions, and so on), beside the functions it names. Every entry is Required, which
// has no default: a table that leaves an entry out does not compile, and a table left out
// altogether fails the link of every program, which uses each one.
//
// The neutral objects (forms.h, controls.h, application.h, dialogs.h, input.h) call only these;
// each entry says what the program relies on. The neutral setter has stored its value,
// readable through the public getter, before it calls the entry that shows it. Each `attach`
// makes the native object, hands it to the neutral one (AttachNative) and does whatever else
// its making needs; `release` destroys it, after everything on it is gone. Only the back end
// and its test driver include this.
#pragma once

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <cstddef>
#include <utility>

namespace platform {

// A value that a table must be given: it has no default, so leaving it out of an aggregate's
// initialiser is an error.
template <class T> class Required {
public:
    constexpr Required(T given) : value(given) {}
    constexpr const T& operator*() const { return value; }

private:
    T value;
};

// A function that a table must be given; called as the function itself.
template <class Result, class... Arguments> class Required<Result(Arguments...)> {
public:
    using Function = Result (*)(Arguments...);
    constexpr Required(Function given) : function(given) {}
    Required(std::nullptr_t) = delete;
    Result operator()(Arguments... arguments) const {
        return function(std::forward<Arguments>(arguments)...);
    }

private:
    Function function;
};

// application.cpp: start-up, the message loop and the loop's error box.
struct ApplicationFunctions {
    // Connects to the window system. When there is none, prints one line that says why and
    // ends the program with exit code 1.
    Required<void(TApplication&, int& argc, char** argv)> attach;
    Required<void(TApplication::Native*)> release;
    // The toolkit's own texts in the desktop's language, the window font, the icon, the
    // hint's timing.
    Required<void(TApplication&)> initialize;
    // Processes events until the main window (MainForm) is closed; returns the exit code.
    // Every event handler of the program runs inside RunHandler.
    Required<int(TApplication&)> run;
    // A modal box with the error icon, the program's title, OK and ExceptionText(error).
    Required<void(const rtl::Exception&)> showException;
};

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

// controls.cpp: what every control shares.
struct ControlFunctions {
    Required<void(TControl::Native*)> release;
    Required<bool(const TControl&)> enabled;
    // A control that has the focus and is disabled or hidden hands it to its FocusHeir
    // (FocusHandOver).
    Required<void(TControl&, bool enabled)> setEnabled;
    Required<bool(const TControl&)> visible;
    Required<void(TControl&, bool visible)> setVisible;
    // In pixels of a 96 dpi screen, in the form's client area.
    Required<void(TControl&, int left, int top, int width, int height)> setBounds;
    Required<void(TControl&, const rtl::AnsiString& name)> setAccessibleName;
    Required<void(TControl&, const rtl::AnsiString& description)> setAccessibleDescription;
};

// label.cpp.
struct LabelFunctions {
    Required<void(TLabel&)> attach;
    Required<void(TLabel&)> applyCaption;
    Required<void(TLabel&, TAlignment)> setAlignment;
    // FocusControl() is set: Alt and the caption's letter move the focus into it when it is
    // shown and enabled, and it is named after the caption without its ampersand.
    Required<void(TLabel&)> applyFocusControl;
    // NarrowingFactor of the caption's measured width and the label's.
    Required<double(const TLabel&)> horizontalScale;
};

// edit.cpp. Every key going down and up in the field, every character it types, every change
// of its text and every whole text pasted or dropped goes to the input rules (input.h), whose
// answer the field obeys; the focus entering and leaving it goes to FocusEntered and FocusLeft.
struct EditFunctions {
    Required<void(TEdit&)> attach;
    Required<rtl::AnsiString(const TEdit&)> text;
    Required<void(TEdit&, const rtl::AnsiString& text)> setText;
    Required<void(TEdit&, int length)> setMaxLength;
};

// button.cpp. Every click, tap, Space, Enter and accelerator goes to TButton::Press with its
// Gesture.
struct ButtonFunctions {
    Required<void(TButton&)> attach;
    Required<void(TButton&)> applyCaption;
};

// spin_edit.cpp. Up, Down and the arrows step within MinValue() and MaxValue(); typed
// characters that SpinTakes refuses beep; SpinCorrection applies as the focus leaves.
struct SpinEditFunctions {
    Required<void(TSpinEdit&)> attach;
    Required<void(TSpinEdit&)> applyRange;
    Required<void(TSpinEdit&, int length)> setMaxLength;
    // A value already within the bounds.
    Required<void(TSpinEdit&, int value)> showValue;
    Required<rtl::AnsiString(const TSpinEdit&)> text;
};

// list_box.cpp. Ctrl+C and Ctrl+Insert copy CopyText of every line; the context menu offers
// the two entries of SetMenuCaptions.
struct ListBoxFunctions {
    Required<void(TListBox&)> attach;
    // Each line ItemHeight() high.
    Required<void(TListBox&)> applyItemHeight;
    // The native list shows exactly Items().Lines().
    Required<void(TListBox&)> applyLines;
};

// dialogs.cpp.
struct DialogFunctions {
    // A modal box over the main window with the type's icon, BoxTitle(type, language) and
    // OK, returning when it is closed; the focus goes back to the control that had it.
    Required<void(const rtl::AnsiString& message, TMsgDlgType type)> messageBox;
};

// clipboard.cpp.
struct ClipboardFunctions {
    // The text (code page 1252, its lines already ended) on the clipboard as it is.
    Required<void(const rtl::AnsiString& text)> setText;
    // How that clipboard ends a line.
    Required<LineEnd> lineEnd;
};

// The services the input rules move the focus with (input.h says what each does).
struct InputServices {
    Required<void(TControl&, FocusEntry)> giveFocus;
    Required<TControl*(const TForm&)> focusedControl;
    Required<void(TForm&)> focusFormItself;
    Required<bool(const TForm&)> formTakesFocus;
    Required<void()> beep;
    Required<rtl::AnsiString()> decimalSeparator;
};

extern const ApplicationFunctions kApplicationFunctions;
extern const FormFunctions kFormFunctions;
extern const ControlFunctions kControlFunctions;
extern const LabelFunctions kLabelFunctions;
extern const EditFunctions kEditFunctions;
extern const ButtonFunctions kButtonFunctions;
extern const SpinEditFunctions kSpinEditFunctions;
extern const ListBoxFunctions kListBoxFunctions;
extern const DialogFunctions kDialogFunctions;
extern const ClipboardFunctions kClipboardFunctions;
extern const InputServices kInputServices;

} // namespace platform
