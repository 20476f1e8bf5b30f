// The five controls: each keeps what a toolkit's control would hold (its text, caret and
// selection, its states, its place) and gives the focus as the input rules ask.
#include "platform/controls.h"

#include "platform/input.h"
#include "platform/null/native.h"
#include "rtl/sysutils.h"

namespace platform {
namespace null {

int TextWidth(std::string_view text) {
    // Near enough an 8 point sans face's advances at 96 dpi, letter by letter.
    static constexpr int kLower[26] = {6, 6, 5, 6, 6, 4, 6, 6, 2, 3, 5, 2, 8,
                                       6, 6, 6, 6, 4, 5, 4, 6, 5, 8, 5, 5, 5};
    int width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c >= 'a' && c <= 'z') {
            width += kLower[c - 'a'];
        } else if (c == 'M' || c == 'W') {
            width += 9;
        } else if (c == 'I') {
            width += 3;
        } else if ((c >= 'A' && c <= 'Z') || (byte >= 0xC0 && byte < 0xE0)) {
            width += 7;
        } else if (std::string_view(" .,:;'!|").find(c) != std::string_view::npos) {
            width += 3;
        } else if (std::string_view("()-/").find(c) != std::string_view::npos) {
            width += 4;
        } else {
            width += 6; // digits, the accented small letters, the rest
        }
    }
    return width;
}

} // namespace null

void GiveFocus(TControl& control, FocusEntry entry) {
    TForm& form = control.Owner();
    form.Kept().Keep(&control);
    if (!FormTakesFocus(form) || !MayTakeFocus(control)) {
        return;
    }
    null::MoveKeyboard(form, &control);
    if (FocusEntered(control, entry)) {
        control.GetNative().anchor = 0;
        control.GetNative().caret = control.GetNative().text.size();
    }
}

TControl::Native::~Native() {
    if (TForm::Native& window = control.Owner().GetNative(); window.focused == &control) {
        window.focused = nullptr;
    }
}

TControl::TControl(TForm* form) : owner(*form) {
    form->controls.Add(this);
}

TControl::~TControl() = default;

bool TControl::Enabled() const {
    return native->enabled;
}

void TControl::SetEnabled(bool enabled) {
    const FocusHandOver handOver(*this, !enabled && native->enabled);
    native->enabled = enabled;
}

bool TControl::Visible() const {
    return native->visible;
}

void TControl::SetVisible(bool visible) {
    const FocusHandOver handOver(*this, !visible && native->visible);
    native->visible = visible;
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native->left = left;
    native->top = top;
    native->width = width;
    native->height = height;
}

void TControl::SetAccessibleName(const rtl::AnsiString& name) {
    native->name = name;
}

void TControl::SetAccessibleDescription(const rtl::AnsiString& description) {
    native->description = description;
}

TLabel::TLabel(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this);
}

void TLabel::ApplyCaption() {
    // A label that names a field shows its accelerator; any other shows its ampersands.
    native->text = focusControl != nullptr ? WithoutAccelerator(caption) : caption;
}

void TLabel::SetAlignment(TAlignment alignment) {
    native->centred = alignment == TAlignment::taCenter;
}

void TLabel::SetFocusControl(TControl* control) {
    focusControl = control;
    ApplyCaption();
    control->SetAccessibleName(WithoutAccelerator(caption));
}

double TLabel::HorizontalScale() const {
    return NarrowingFactor(null::TextWidth(native->text), native->width);
}

TEdit::TEdit(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this);
}

rtl::AnsiString TEdit::Text() const {
    return native->text;
}

void TEdit::SetText(const rtl::AnsiString& text) {
    native->text = text;
    native->anchor = native->caret = text.size();
}

void TEdit::SetMaxLength(int length) {
    native->maxLength = length;
}

TButton::TButton(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this);
}

void TButton::ApplyCaption() {
    native->text = WithoutAccelerator(caption);
}

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this);
    ApplyRange();
}

void TSpinEdit::ApplyRange() {
    // The arrows step through SetValue, which keeps the stored bounds.
    if (native->text.empty()) {
        ShowValue(minValue);
    }
}

void TSpinEdit::SetMaxLength(int length) {
    native->maxLength = length;
}

void TSpinEdit::ShowValue(int value) {
    native->text = rtl::IntToStr(value);
    native->anchor = native->caret = native->text.size();
}

rtl::AnsiString TSpinEdit::Text() const {
    return native->text;
}

TListBox::TListBox(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this);
    ApplyItemHeight();
}

void TListBox::ApplyItemHeight() {
    native->itemHeight = itemHeight;
}

void TListBox::ApplyLines() {
    native->lines = items.Lines();
}

} // namespace platform
