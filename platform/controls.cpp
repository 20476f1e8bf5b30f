// What the controls keep for themselves: the state the program sets and reads back, which the
// back end only shows; and the rules that act on a form's controls: a button's press, the
// accelerators, the key filter, the tab order, where the focus goes and the copy of the
// form's commands.
#include "platform/controls.h"

#include "platform/application.h"

#include <algorithm>

namespace platform {

TForm::OwnedControls::~OwnedControls() {
    tabOrder.clear();
    // Reverse iterators rather than a reversed view: the page's standard library has no
    // views::reverse.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        kept.Forget(**control);
        delete *control;
    }
}

void TLabel::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    ApplyCaption();
}

void TButton::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    ApplyCaption();
}

void TButton::Press(const Gesture& gesture) {
    if (GesturePresses(gesture) && Visible() && Enabled() && OnClick) {
        RunHandler([this] { OnClick(this); });
    }
}

void TEdit::SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts) {
    textFilter = std::move(accepts);
}

void TEdit::KeyWentDown() {
    keyDown = true;
    changedByTheKey = false;
}

void TEdit::TextChanged() {
    changedByTheKey = keyDown;
    if (OnEdited) {
        RunHandler([this] { OnEdited(this); });
    }
}

void TEdit::KeyWentUp(std::uint16_t key, TShiftState shift) {
    const bool changed = changedByTheKey;
    keyDown = false;
    changedByTheKey = false;
    if (!changed && OnKeyUp) {
        RunHandler([&] { OnKeyUp(this, key, shift); });
    }
}

void TEdit::FocusWentAway() {
    keyDown = false;
    changedByTheKey = false;
}

void TSpinEdit::SetRange(int minimum, int maximum) {
    minValue = minimum;
    maxValue = maximum;
    ApplyRange();
}

int TSpinEdit::Value() const {
    return SpinValue(Text(), minValue, maxValue);
}

void TSpinEdit::SetValue(int value) {
    ShowValue(std::clamp(value, minValue, maxValue));
}

void TListBox::TStrings::Add(const rtl::AnsiString& line) {
    lines.push_back(line);
    owner.ApplyLines();
}

void TListBox::Clear() {
    items.lines.clear();
    ApplyLines();
}

void TListBox::SetItemHeight(int height) {
    itemHeight = height;
    ApplyItemHeight();
}

void TListBox::SetMenuCaptions(const rtl::AnsiString& copyLines,
                               const rtl::AnsiString& copyCommands) {
    copyLinesCaption = copyLines;
    copyCommandsCaption = copyCommands;
}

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
        SetClipboardText(ClipboardLines(commands, kClipboardLineEnd));
        copied = true;
    });
    return copied;
}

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
        known = true;
        if (!control->Visible()) {
            continue;
        }
        if (button != nullptr) {
            button->Press(gesture);
            return true;
        }
        TControl* field = label->FocusControl();
        if (field != nullptr && field->Visible() && field->Enabled()) {
            field->SetFocus();
            return true;
        }
    }
    return known;
}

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
    if (control != nullptr) {
        kept = control;
    }
}

TControl* KeptFocus::ToRestore() const {
    return kept != nullptr && MayTakeFocus(*kept) ? kept : nullptr;
}

void KeptFocus::Leaving(const TControl& control) {
    if (kept == &control) {
        kept = FocusHeir(control);
    }
}

void KeptFocus::Forget(const TControl& control) {
    if (kept == &control) {
        kept = nullptr;
    }
}

} // namespace platform
