// The controls the window is made of, with the operations the window code uses by name: text
// or caption in code page 1252, Enabled, Visible, SetFocus, and the events the window handles.
// Toolkit-neutral: each back end supplies the native control behind each through the tables
// of platform/back_end.h and reports its events; the rules that act on a form's controls
// (the accelerators, the key filter, a button's press, the tab order and the focus) are
// written once, at the end of this header.
#pragma once

#include "platform/forms.h"
#include "platform/required.h"
#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Modifier keys held during a key event.
enum class TShiftFlag : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = std::uint8_t; // a set of TShiftFlag bits

using TNotifyEvent = std::function<void(TObject* sender)>;
// The typed character, in code page 1252; setting it to 0 discards it.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// The released key's code and the modifiers held.
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;

enum class TAlignment { taLeftJustify, taCenter };

// What every control shares. A control is made on a form, which owns it from then on: write
// `new TLabel(form)` and never delete it.
class TControl : public TObject {
public:
    // The back end's native control; only the back end and its test driver look inside.
    struct Native;

    ~TControl() override;

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void SetFocus();
    // Position and size in pixels of a 96 dpi screen, in the form's client area.
    void SetBounds(int left, int top, int width, int height);
    // What a screen reader calls the control.
    void SetAccessibleName(const rtl::AnsiString& name);
    // What a screen reader says of the control after its name and value: when the control
    // takes the focus, and again when the description changes while it has the focus.
    void SetAccessibleDescription(const rtl::AnsiString& description);

    TForm& Owner() const { return owner; }
    Native& GetNative() const { return *native; }
    // Whether the back end has made the native control yet: a toolkit may report events of a
    // native control while it is being made.
    bool HasNative() const { return native != nullptr; }
    // The back end hands over the native control it made; the control owns it from then on.
    template <class Peer> void AttachNative(std::unique_ptr<Peer> made) {
        native.reset(made.release());
    }

protected:
    // Gives the control to its owner; the derived constructor has the back end make the
    // native control.
    explicit TControl(TForm* owner);

private:
    // The back end destroys its native control (it is a complete type only there).
    struct ReleaseNative {
        void operator()(Native* made) const;
    };

    TForm& owner;
    std::unique_ptr<Native, ReleaseNative> native;
};

// A line of text of fixed size, aligned to its top. A caption wider than the label is drawn
// narrowed horizontally just enough to fit, never cut off.
class TLabel : public TControl {
public:
    explicit TLabel(TForm* owner);

    rtl::AnsiString Caption() const { return caption; }
    void SetCaption(const rtl::AnsiString& text);
    void SetAlignment(TAlignment alignment);
    // Alt and the letter after the caption's ampersand move the focus into control when it
    // is shown and enabled. The control takes the caption, without its ampersand, as its
    // accessible name.
    void SetFocusControl(TControl* control);
    TControl* FocusControl() const { return focusControl; }

    // The factor by which the caption is narrowed to fit: 1 when it fits as it is.
    double HorizontalScale() const;

private:
    rtl::AnsiString caption;
    TControl* focusControl = nullptr;
};

// A one-line text field. OnKeyPress sees every character that typing produces, control
// characters included, before the field does; keys that produce none (arrows, Home, End,
// Delete, Shift+Insert, Ctrl+Insert, Shift+Delete) and Tab go their usual way, and Alt
// combinations are accelerators, never typing.
class TEdit : public TControl {
public:
    explicit TEdit(TForm* owner);

    rtl::AnsiString Text() const;
    void SetText(const rtl::AnsiString& text);
    void SetMaxLength(int length);

    // Text that arrives other than by typing (pasting, dropping) is taken only when the
    // field's whole new text passes accepts; otherwise the field keeps its text. Texts set by
    // the program are not checked.
    void SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts);
    // Whether the field takes text arriving other than by typing: the text filter passes it.
    bool TakesText(const rtl::AnsiString& text) const { return !textFilter || textFilter(text); }

    // What the field makes of a whole text pasted or dropped into it (PasteVerdict), before
    // the toolkit puts it in; without a rule, every paste goes in as usual.
    using PasteRule = std::function<PasteVerdict(std::string_view pasted)>;
    void SetPasteRule(PasteRule rule) { pasteRule = std::move(rule); }
    PasteVerdict JudgePaste(std::string_view pasted) const {
        return pasteRule ? pasteRule(pasted) : PasteVerdict{};
    }

    TKeyPressEvent OnKeyPress;
    // After a key is released in the field (not the keyboard's repeats of a held key), unless
    // that key's stroke changed the text: OnEdited has run for it then, so that the field's
    // rules, run from both, run once for each key stroke.
    TKeyEvent OnKeyUp;
    // After the player changed the text by any means: typing, pasting, dropping, the context
    // menu, an input method. Not after SetText.
    TNotifyEvent OnEdited;

    // Reported by the back end as the player works the field; they run OnKeyUp and OnEdited
    // as said above. A key went down in the field (a held key's repeats may come too); the
    // player changed the text; a key was released in the field (not a repeat).
    void KeyWentDown();
    void TextChanged();
    void KeyWentUp(std::uint16_t key, TShiftState shift);
    // The focus left the field: a key that went down in it comes up elsewhere, and a change
    // made now (a drop) is no key's.
    void FocusWentAway();

private:
    std::function<bool(const rtl::AnsiString&)> textFilter;
    PasteRule pasteRule;
    bool keyDown = false;         // since a key went down, until a key is released
    bool changedByTheKey = false; // the text changed since the last key went down
};

// A push button. Its accelerator (Alt and the letter after the ampersand, or the letter alone
// while a button has the focus) clicks it at once when it is shown and enabled, without
// moving the focus.
class TButton : public TControl {
public:
    explicit TButton(TForm* owner);

    rtl::AnsiString Caption() const { return caption; }
    void SetCaption(const rtl::AnsiString& text);

    // The player's gesture on the button (a click, a tap, Space, Enter, its accelerator), as
    // the back end saw it: runs OnClick when the button is shown and enabled and the gesture
    // presses (GesturePresses). Every way of pressing a button goes through here.
    void Press(const Gesture& gesture);

    TNotifyEvent OnClick;

private:
    rtl::AnsiString caption;
};

// An integer field with spin buttons between MinValue and MaxValue. Up, Down and the spin
// buttons stop at the bounds; a digit, a sign or the decimal separator may be typed, anything
// else printable and Enter are refused with a beep; a typed value outside the bounds becomes
// the nearest bound when the field loses the focus.
class TSpinEdit : public TControl {
public:
    explicit TSpinEdit(TForm* owner);

    void SetRange(int minimum, int maximum);
    int MinValue() const { return minValue; }
    int MaxValue() const { return maxValue; }
    void SetMaxLength(int length);

    // The number the field's text stands for, kept within the bounds; a text that is no
    // number reads as MinValue.
    int Value() const;
    // Shows the value, brought within the bounds.
    void SetValue(int value);
    // The text the field shows, as typed or as set.
    rtl::AnsiString Text() const;

private:
    int minValue = 0;
    int maxValue = 100;
};

// A list of lines; Ctrl+C (or the platform's Copy key) copies all of them, one per line. Its
// context menu (a right click, or a long press on a touch screen) offers that copy and the
// copy of its form's commands (CopyCommands), under the captions set here; without captions
// it offers none.
class TListBox : public TControl {
public:
    class TStrings {
    public:
        explicit TStrings(TListBox& list) : owner(list) {}
        void Add(const rtl::AnsiString& line);
        int Count() const { return static_cast<int>(lines.size()); }
        rtl::AnsiString operator[](int index) const { return lines.at(index); }
        const std::vector<rtl::AnsiString>& Lines() const { return lines; }

    private:
        friend class TListBox;

        TListBox& owner;
        std::vector<rtl::AnsiString> lines;
    };

    explicit TListBox(TForm* owner);

    void Clear();
    TStrings& Items() { return items; }
    const TStrings& Items() const { return items; }
    // In pixels of a 96 dpi screen.
    int ItemHeight() const { return itemHeight; }
    void SetItemHeight(int height);

    // The context menu's two entries, with an ampersand before an accelerator letter: the
    // copy of every line, and the copy of the form's commands.
    void SetMenuCaptions(const rtl::AnsiString& copyLines, const rtl::AnsiString& copyCommands);
    rtl::AnsiString CopyLinesCaption() const { return copyLinesCaption; }
    rtl::AnsiString CopyCommandsCaption() const { return copyCommandsCaption; }

private:
    TStrings items{*this};
    int itemHeight = kListItemHeight;
    rtl::AnsiString copyLinesCaption;
    rtl::AnsiString copyCommandsCaption;
};

// ---- Rules that act on a form's controls -----------------------------------------------------

// Alt and a letter anywhere on a form, or the letter alone while a button has the focus. A
// shown button whose caption has the letter is pressed by the gesture (TButton::Press),
// without moving the focus; a shown caption with the letter moves the focus into its control
// when that is shown and enabled, and otherwise the next control with the letter is tried
// (two captions share one). Returns whether any control carries the letter, so that the
// toolkit applies no rule of its own to it. The letter may be typed in either case.
bool ApplyAccelerator(const TForm& form, char typed, const Gesture& gesture);

// Ctrl+Shift+C anywhere on the form, or a list menu's entry: puts the form's commands
// (OnCopyCommands) on the clipboard with SetClipboardText, each line ended as the platform's
// clipboard expects (ClipboardLineEnd). With none, the clipboard keeps what it had and
// nothing changes. Returns whether it copied.
bool CopyCommands(TForm& form);

// How the platform's clipboard ends a line of text, and the clipboard's write, which puts the
// text (code page 1252, its lines already ended) there as it is.
LineEnd ClipboardLineEnd();
void SetClipboardText(const rtl::AnsiString& text);

// Hands a typed character to the field's key filter. Returns the character the field is to
// take, which the filter may have changed, or nothing when the filter discarded it.
std::optional<char> FilterTyped(TEdit& field, char typed);

// Whether the control may take the focus: shown and enabled.
bool MayTakeFocus(const TControl& control);

// Where Tab (or Shift+Tab, backwards) moves the focus from the control from (nullptr, or a
// control outside the form's tab order: from before the first): the next control in the tab
// order that may take the focus, wrapping around; nullptr when no other may.
TControl* NextInTabOrder(const TForm& form, const TControl* from, bool backwards);

// Who takes over the focus from a control that is hidden or disabled while it has it, or is
// kept to get it back: the next control in the tab order, as the Tab key would give it, so
// that typing never goes nowhere. nullptr when no other control may take it (the form keeps
// the focus then).
TControl* FocusHeir(const TControl& leaving);

// ---- What the back end provides (platform/back_end.h) ----------------------------------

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

extern const ControlFunctions kControlFunctions;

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

extern const LabelFunctions kLabelFunctions;

// edit.cpp. Every key going down and up in the field, every character it types, every change
// of its text and every whole text pasted or dropped goes to the input rules (input.h), whose
// answer the field obeys; the focus entering and leaving it goes to FocusEntered and FocusLeft.
struct EditFunctions {
    Required<void(TEdit&)> attach;
    Required<rtl::AnsiString(const TEdit&)> text;
    Required<void(TEdit&, const rtl::AnsiString& text)> setText;
    Required<void(TEdit&, int length)> setMaxLength;
};

extern const EditFunctions kEditFunctions;

// button.cpp. Every click, tap, Space, Enter and accelerator goes to TButton::Press with its
// Gesture.
struct ButtonFunctions {
    Required<void(TButton&)> attach;
    Required<void(TButton&)> applyCaption;
};

extern const ButtonFunctions kButtonFunctions;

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

extern const SpinEditFunctions kSpinEditFunctions;

// list_box.cpp. Ctrl+C and Ctrl+Insert copy CopyText of every line; the context menu offers
// the two entries of SetMenuCaptions.
struct ListBoxFunctions {
    Required<void(TListBox&)> attach;
    // Each line ItemHeight() high.
    Required<void(TListBox&)> applyItemHeight;
    // The native list shows exactly Items().Lines().
    Required<void(TListBox&)> applyLines;
};

extern const ListBoxFunctions kListBoxFunctions;

// clipboard.cpp.
struct ClipboardFunctions {
    // The text (code page 1252, its lines already ended) on the clipboard as it is.
    Required<void(const rtl::AnsiString& text)> setText;
    // How that clipboard ends a line.
    Required<LineEnd> lineEnd;
};

extern const ClipboardFunctions kClipboardFunctions;

} // namespace platform
