// What the controls keep for themselves: the state the program sets and reads back, which the
// back end only shows; and the rules that act on a form's controls: a button's press, the
// accelerators, the key filter, the tab order, where the focus goes and the copy of the
// form's commands.
#include "platform/controls.h"

#include "platform/application.h"

#include <algorithm>

namespace platform {

TForm::OwnedControls::~OwnedControls() {
    // Emptied before the first deletion, so that no lookup through the tab order can meet a
    // control that is already gone.
    tabOrder.clear();
    // Reverse iterators rather than a reversed view: the page's standard library has no
    // views::reverse.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        // The kept focus is a plain pointer; dropping it here keeps it from outliving its control.
        kept.Forget(**control);
        delete *control;
    }
}

// Registers the control with its form, which later deletes it, so it must come from new and have
// no other owner. The native object does not exist yet at this point; the derived constructor
// attaches it.
TControl::TControl(TForm* form) : owner(*form) {
    form->controls.Add(this);
}

TControl::~TControl() = default;

void TControl::ReleaseNative::operator()(Native* made) const {
    kControlFunctions.release(made);
}

bool TControl::Enabled() const {
    return kControlFunctions.enabled(*this);
}

void TControl::SetEnabled(bool enabled) {
    kControlFunctions.setEnabled(*this, enabled);
}

bool TControl::Visible() const {
    return kControlFunctions.visible(*this);
}

void TControl::SetVisible(bool visible) {
    kControlFunctions.setVisible(*this, visible);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    kControlFunctions.setBounds(*this, left, top, width, height);
}

void TControl::SetAccessibleName(const rtl::AnsiString& name) {
    kControlFunctions.setAccessibleName(*this, name);
}

void TControl::SetAccessibleDescription(const rtl::AnsiString& description) {
    kControlFunctions.setAccessibleDescription(*this, description);
}

TLabel::TLabel(TForm* form) : TControl(form) {
    kLabelFunctions.attach(*this);
}

void TLabel::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    kLabelFunctions.applyCaption(*this);
}

void TLabel::SetAlignment(TAlignment alignment) {
    kLabelFunctions.setAlignment(*this, alignment);
}

// The accessible name is taken from the caption as it stands now, so the caption has to be set
// first. The control must not be null.
void TLabel::SetFocusControl(TControl* control) {
    focusControl = control;
    kLabelFunctions.applyFocusControl(*this);
    // Screen readers name the field after its caption.
    control->SetAccessibleName(WithoutAccelerator(caption));
}

double TLabel::HorizontalScale() const {
    return kLabelFunctions.horizontalScale(*this);
}

TEdit::TEdit(TForm* form) : TControl(form) {
    kEditFunctions.attach(*this);
}

rtl::AnsiString TEdit::Text() const {
    return kEditFunctions.text(*this);
}

void TEdit::SetText(const rtl::AnsiString& text) {
    kEditFunctions.setText(*this, text);
}

void TEdit::SetMaxLength(int length) {
    kEditFunctions.setMaxLength(*this, length);
}

TButton::TButton(TForm* form) : TControl(form) {
    kButtonFunctions.attach(*this);
}

void TButton::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    kButtonFunctions.applyCaption(*this);
}

// The gesture, the visibility and the enabled state are all checked here, so callers such as
// ApplyAccelerator can pass a press on without testing the button themselves.
void TButton::Press(const Gesture& gesture) {
    if (GesturePresses(gesture) && Visible() && Enabled() && OnClick) {
        RunHandler([this] { OnClick(this); });
    }
}

void TEdit::SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts) {
    textFilter = std::move(accepts);
}

// Starts the tracking of one keystroke: TextChanged notes whether the text changed while the key
// was down, and KeyWentUp then calls OnKeyUp only if it did not. Typing a digit thus reports
// OnEdited, while a key that leaves the text alone reports OnKeyUp.
void TEdit::KeyWentDown() {
    keyDown = true;
    changedByTheKey = false;
}

void TEdit::TextChanged() {
    // A change with no key down, such as a paste by mouse, stores false and so does not suppress a
    // later OnKeyUp.
    changedByTheKey = keyDown;
    if (OnEdited) {
        RunHandler([this] { OnEdited(this); });
    }
}

void TEdit::KeyWentUp(std::uint16_t key, TShiftState shift) {
    // Copied out because both flags are reset before the handler runs; a handler that changes the
    // text is then not counted as part of this keystroke.
    const bool changed = changedByTheKey;
    keyDown = false;
    changedByTheKey = false;
    if (!changed && OnKeyUp) {
        RunHandler([&] { OnKeyUp(this, key, shift); });
    }
}

// The release of a key still held may go to another control, so the keystroke is dropped here;
// otherwise later changes would count as made by it.
void TEdit::FocusWentAway() {
    keyDown = false;
    changedByTheKey = false;
}

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    kSpinEditFunctions.attach(*this);
}

// The minimum must not exceed the maximum, because SetValue hands both to std::clamp, which
// requires that order.
void TSpinEdit::SetRange(int minimum, int maximum) {
    minValue = minimum;
    maxValue = maximum;
    kSpinEditFunctions.applyRange(*this);
}

void TSpinEdit::SetMaxLength(int length) {
    kSpinEditFunctions.setMaxLength(*this, length);
}

rtl::AnsiString TSpinEdit::Text() const {
    return kSpinEditFunctions.text(*this);
}

// Worked out from the current text at each call, so it follows what the user has typed without a
// stored number to keep in step.
int TSpinEdit::Value() const {
    return SpinValue(Text(), minValue, maxValue);
}

void TSpinEdit::SetValue(int value) {
    // With a range of 3 to 9, a value of 12 is shown as 9 and 0 as 3.
    kSpinEditFunctions.showValue(*this, std::clamp(value, minValue, maxValue));
}

TListBox::TListBox(TForm* form) : TControl(form) {
    kListBoxFunctions.attach(*this);
}

void TListBox::TStrings::Add(const rtl::AnsiString& line) {
    lines.push_back(line);
    kListBoxFunctions.applyLines(owner);
}

void TListBox::Clear() {
    items.lines.clear();
    kListBoxFunctions.applyLines(*this);
}

void TListBox::SetItemHeight(int height) {
    itemHeight = height;
    kListBoxFunctions.applyItemHeight(*this);
}

void TListBox::SetMenuCaptions(const rtl::AnsiString& copyLines,
                               const rtl::AnsiString& copyCommands) {
    copyLinesCaption = copyLines;
    copyCommandsCaption = copyCommands;
}

// False covers a missing handler, an empty list and an rtl::Exception, which RunHandler has
// already shown by then.
bool CopyCommands(TForm& form) {
    bool copied = false;
    RunHandler([&] {
        if (!form.OnCopyCommands) {
            return;
        }
        const std::vector<rtl::AnsiString> commands = form.OnCopyCommands();
        if (commands.empty()) {
            return;
        }
        SetClipboardText(ClipboardLines(commands, ClipboardLineEnd()));
        // Set last, so an error while the text is built or put on the clipboard still gives false.
        copied = true;
    });
    return copied;
}

LineEnd ClipboardLineEnd() {
    return *kClipboardFunctions.lineEnd;
}

void SetClipboardText(const rtl::AnsiString& text) {
    kClipboardFunctions.setText(text);
}

// Returns true when the typed character belongs to some caption, even if nothing could be done
// with it. The first visible button that carries it ends the search, even when disabled; a label
// whose field cannot take the focus lets the search go on to later controls.
bool ApplyAccelerator(const TForm& form, char typed, const Gesture& gesture) {
    bool known = false;
    for (TControl* control : form.Controls()) {
        auto* button = dynamic_cast<TButton*>(control);
        auto* label = dynamic_cast<TLabel*>(control);
        const bool carries = (button != nullptr && IsAcceleratorOf(button->Caption(), typed)) ||
                             (label != nullptr && IsAcceleratorOf(label->Caption(), typed));
        if (!carries) {
            continue;
        }
        // Noted before the visibility test, so the accelerator of a hidden control still counts as
        // known.
        known = true;
        if (!control->Visible()) {
            continue;
        }
        if (button != nullptr) {
            button->Press(gesture);
            return true;
        }
        // Here label is not null: one of the two matched, and a button has already returned.
        TControl* field = label->FocusControl();
        if (field != nullptr && field->Visible() && field->Enabled()) {
            field->SetFocus();
            return true;
        }
    }
    return known;
}

// The handler gets the character by reference: setting it to 0 swallows it, and another value
// replaces what was typed. If the handler fails, the value it had reached by then decides.
std::optional<char> FilterTyped(TEdit& field, char typed) {
    if (!field.OnKeyPress) {
        return typed;
    }
    char key = typed;
    RunHandler([&] { field.OnKeyPress(&field, key); });
    if (key == 0) {
        return std::nullopt;
    }
    return key;
}

bool MayTakeFocus(const TControl& control) {
    return control.Visible() && control.Enabled();
}

TControl* NextInTabOrder(const TForm& form, const TControl* from, bool backwards) {
    const std::vector<TControl*>& order = form.TabOrder();
    // Stays empty when from is null or not in the tab order, leaving NextTabStop without a
    // starting place.
    std::optional<std::size_t> at;
    if (const auto it = std::find(order.begin(), order.end(), from); it != order.end()) {
        at = static_cast<std::size_t>(it - order.begin());
    }
    const std::optional<std::size_t> next = NextTabStop(
        order.size(), at, backwards, [&](std::size_t i) { return MayTakeFocus(*order[i]); });
    return next ? order[*next] : nullptr;
}

TControl* FocusHeir(const TControl& leaving) {
    return NextInTabOrder(leaving.Owner(), &leaving, false);
}

void KeptFocus::Keep(TControl* control) {
    // Null is ignored, so the last control kept survives moments when nothing has the focus.
    if (control != nullptr) {
        kept = control;
    }
}

TControl* KeptFocus::ToRestore() const {
    // Tested at the time of restoring, since the control may have been hidden or disabled
    // meanwhile. The pointer itself stays, so a later call can still return it.
    return kept != nullptr && MayTakeFocus(*kept) ? kept : nullptr;
}

void KeptFocus::Leaving(const TControl& control) {
    if (kept == &control) {
        // Moves on to the next control in tab order that may take the focus, or to nullptr when
        // there is none.
        kept = FocusHeir(control);
    }
}

// Unlike Leaving, this looks for no heir: it serves a control about to be destroyed, when the tab
// order has already been emptied.
void KeptFocus::Forget(const TControl& control) {
    if (kept == &control) {
        kept = nullptr;
    }
}

} // namespace platform
