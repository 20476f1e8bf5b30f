// The five controls: each keeps what a toolkit's control would hold (its text, caret and
// selection, its states, its place) and gives the focus as the input rules ask.
#include "platform/controls.h"

#include "platform/back_end.h"
#include "platform/input.h"
#include "platform/null/native.h"
#include "rtl/sysutils.h"

namespace platform {
namespace null {

// Adds up an estimated pixel width byte by byte, which fits text of one byte per character; empty
// text gives 0. "Wim" comes to 9 + 2 + 8 = 19. HorizontalScale relies on it to decide how far a
// label is narrowed.
int TextWidth(std::string_view text) {
    // Near enough an 8 point sans face's advances at 96 dpi, letter by letter.
    static constexpr int kLower[26] = {6, 6, 5, 6, 6, 4, 6, 6, 2, 3, 5, 2, 8,
                                       6, 6, 6, 6, 4, 5, 4, 6, 5, 8, 5, 5, 5};
    int width = 0;
    for (const char c : text) {
        // Plain char may be signed, and then an accented letter would be negative and miss the
        // 0xC0 to 0xDF test below.
        const auto byte = static_cast<unsigned char>(c);
        if (c >= 'a' && c <= 'z') {
            // Indexed from 'a', so the table must keep its 26 entries in alphabetical order.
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

namespace {

// The other functions here work on the native object created here, so attaching has to come first.
template <class Control> void Attach(Control& control) {
    control.AttachNative(std::make_unique<TControl::Native>(control));
}

bool Enabled(const TControl& control) {
    return control.GetNative().enabled;
}

void SetEnabled(TControl& control, bool enabled) {
    // The guard must be a named local: it notes the focus and the heir before the flag changes,
    // and its destructor moves the focus after the assignment, at the end of the function. Its
    // second argument is true only on a change from enabled to disabled, so a repeated call hands
    // nothing over.
    const FocusHandOver handOver(control, !enabled && control.GetNative().enabled);
    control.GetNative().enabled = enabled;
}

bool Visible(const TControl& control) {
    return control.GetNative().visible;
}

void SetVisible(TControl& control, bool visible) {
    // The same bracket as in SetEnabled: the focus is handed over only when a visible control
    // becomes hidden.
    const FocusHandOver handOver(control, !visible && control.GetNative().visible);
    control.GetNative().visible = visible;
}

void SetBounds(TControl& control, int left, int top, int width, int height) {
    TControl::Native& native = control.GetNative();
    native.left = left;
    native.top = top;
    native.width = width;
    native.height = height;
}

void SetAccessibleName(TControl& control, const rtl::AnsiString& name) {
    control.GetNative().name = name;
}

void SetAccessibleDescription(TControl& control, const rtl::AnsiString& description) {
    control.GetNative().description = description;
}

// Also serves as applyFocusControl, because gaining or losing a field changes which form of the
// caption is shown.
void ApplyLabelCaption(TLabel& label) {
    // A label that names a field shows its accelerator; any other shows its ampersands.
    label.GetNative().text =
        label.FocusControl() != nullptr ? WithoutAccelerator(label.Caption()) : label.Caption();
}

void SetAlignment(TLabel& label, TAlignment alignment) {
    label.GetNative().centred = alignment == TAlignment::taCenter;
}

// Worked out afresh on each call from the shown text, not the raw caption, and the width last
// given to SetBounds.
double HorizontalScale(const TLabel& label) {
    return NarrowingFactor(TextWidth(label.GetNative().text), label.GetNative().width);
}

template <class Field> rtl::AnsiString FieldText(const Field& field) {
    return field.GetNative().text;
}

template <class Field> void SetMaxLength(Field& field, int length) {
    field.GetNative().maxLength = length;
}

void SetText(TEdit& edit, const rtl::AnsiString& text) {
    edit.GetNative().text = text;
    // Anchor and caret at the same place mean no selection; GiveFocus sets them to 0 and the
    // text's size to select everything.
    edit.GetNative().anchor = edit.GetNative().caret = text.size();
}

void ApplyButtonCaption(TButton& button) {
    button.GetNative().text = WithoutAccelerator(button.Caption());
}

// Writes the number without checking it against the range. For 12 the text becomes "12", with
// caret and anchor both at 2.
void ShowValue(TSpinEdit& spin, int value) {
    TControl::Native& native = spin.GetNative();
    native.text = rtl::IntToStr(value);
    native.anchor = native.caret = native.text.size();
}

void ApplyRange(TSpinEdit& spin) {
    // The arrows step through SetValue, which keeps the stored bounds.
    if (spin.GetNative().text.empty()) {
        // Reached on attaching, when there is no text yet, and whenever the range is applied to an
        // emptied field; text already there is left alone.
        ShowValue(spin, spin.MinValue());
    }
}

// Attach must run first, since ApplyRange reads the native text and fills it with the minimum.
void AttachSpinEdit(TSpinEdit& spin) {
    Attach(spin);
    ApplyRange(spin);
}

void ApplyItemHeight(TListBox& list) {
    list.GetNative().itemHeight = list.ItemHeight();
}

void ApplyLines(TListBox& list) {
    list.GetNative().lines = list.Items().Lines();
}

void AttachListBox(TListBox& list) {
    Attach(list);
    ApplyItemHeight(list);
}

} // namespace
} // namespace null

// Clears the window's pointer before it can dangle, and only if this control holds the focus. It
// bypasses MoveKeyboard, so FocusLeft is not run on a control that is going. The form's native
// object must still exist at this point.
TControl::Native::~Native() {
    if (TForm::Native& window = control.Owner().GetNative(); window.focused == &control) {
        window.focused = nullptr;
    }
}

// Designated initialisers have to keep the order in which the struct declares its members.
const ControlFunctions kControlFunctions{
    .release = DeleteNative<TControl::Native>,
    .enabled = null::Enabled,
    .setEnabled = null::SetEnabled,
    .visible = null::Visible,
    .setVisible = null::SetVisible,
    .setBounds = null::SetBounds,
    .setAccessibleName = null::SetAccessibleName,
    .setAccessibleDescription = null::SetAccessibleDescription,
};

const LabelFunctions kLabelFunctions{
    .attach = null::Attach<TLabel>,
    .applyCaption = null::ApplyLabelCaption,
    .setAlignment = null::SetAlignment,
    .applyFocusControl = null::ApplyLabelCaption,
    .horizontalScale = null::HorizontalScale,
};

const EditFunctions kEditFunctions{
    .attach = null::Attach<TEdit>,
    .text = null::FieldText<TEdit>,
    .setText = null::SetText,
    .setMaxLength = null::SetMaxLength<TEdit>,
};

const ButtonFunctions kButtonFunctions{
    .attach = null::Attach<TButton>,
    .applyCaption = null::ApplyButtonCaption,
};

// Text and length limit share the edit field's templates; attaching has its own function so that
// the field starts with a number.
const SpinEditFunctions kSpinEditFunctions{
    .attach = null::AttachSpinEdit,
    .applyRange = null::ApplyRange,
    .setMaxLength = null::SetMaxLength<TSpinEdit>,
    .showValue = null::ShowValue,
    .text = null::FieldText<TSpinEdit>,
};

const ListBoxFunctions kListBoxFunctions{
    .attach = null::AttachListBox,
    .applyItemHeight = null::ApplyItemHeight,
    .applyLines = null::ApplyLines,
};

} // namespace platform
