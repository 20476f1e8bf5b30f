// What the controls keep for themselves: the state the program sets and reads back, which the
// back end only shows; and the rules that act on a form's controls: a button's press, the
// accelerators, the key filter and the copy of the form's commands.
#include "platform/controls.h"

#include "platform/application.h"

#include <algorithm>

namespace platform {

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

} // namespace platform
