// What the controls keep for themselves: the state the program sets and reads back. The back
// end only shows it.
#include "platform/controls.h"

#include "platform/rules.h"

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

} // namespace platform
