// The player's input, decided once for every back end: each key, character, change and focus
// move that a back end reports goes through the rules of the control it reached.
#include "platform/input.h"

#include "platform/application.h"

namespace platform {
namespace {

bool Printable(char character) {
    return static_cast<unsigned char>(character) >= 0x20;
}

// Tab and Shift+Tab, and an arrow on a button: the next control in the tab order that may
// take the focus; the form itself keeps it when none may and the control that had it cannot.
void MoveFocus(TForm& form, TControl* from, bool backwards) {
    if (form.TabOrder().empty()) {
        return;
    }
    if (TControl* next = NextInTabOrder(form, from, backwards)) {
        GiveFocus(*next, FocusEntry::Keyboard);
    } else if (from == nullptr || !MayTakeFocus(*from)) {
        FocusFormItself(form);
    }
}

rtl::AnsiString ListCopy(const TListBox& list) {
    const std::string_view lineEnd =
        ClipboardLineEnd() == LineEnd::CarriageReturnLineFeed ? "\r\n" : "\n";
    rtl::AnsiString text;
    for (const char c : CopyText(list.Items().Lines())) {
        if (c == kLineBreak) {
            text += lineEnd;
        } else {
            text.push_back(c);
        }
    }
    return text;
}

KeyAnswer Answer(KeyAction action, char typed = 0) {
    return {action, typed};
}

// The key's own rules on the control that has the focus, before any character it types.
std::optional<KeyAnswer> KeyOnControl(TControl& control, const KeyPress& key) {
    const KeyStroke& stroke = key.stroke;
    const bool plain = !stroke.ctrl && !stroke.alt && !key.shift;
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        if (key.arrow && plain) {
            if (const FocusMove move = ArrowOnButton(*key.arrow); move != FocusMove::Stay) {
                MoveFocus(button->Owner(), button, move == FocusMove::Backwards);
            }
            return Answer(KeyAction::Handled);
        }
        // A window that is no dialog has no default button to take Enter: it presses the
        // focused button as Space does, each of a held key's repeats judged as a press.
        if (stroke.kind == KeyStroke::Kind::Enter && plain) {
            button->Press(Gesture::Key(key.repeat));
            return Answer(KeyAction::Handled);
        }
        return std::nullopt;
    }
    if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) {
        const bool step = key.arrow == Arrow::Up || key.arrow == Arrow::Down;
        if (step && !stroke.ctrl && !stroke.alt) {
            // Once for each of a held key's repeats, at the pace the player gave the keyboard.
            if (spin->Enabled()) {
                spin->SetValue(spin->Value() + (key.arrow == Arrow::Up ? 1 : -1));
            }
            return Answer(KeyAction::Handled);
        }
        return std::nullopt;
    }
    if (auto* list = dynamic_cast<TListBox*>(&control)) {
        if (stroke.ctrl && !stroke.alt && (stroke.letter == 'C' || key.insert)) {
            CopyLines(*list);
            return Answer(KeyAction::Handled);
        }
    }
    return std::nullopt;
}

} // namespace

KeyAnswer KeyDown(TForm& form, TControl* focused, const KeyPress& key) {
    const KeyStroke& stroke = key.stroke;
    if (auto* edit = dynamic_cast<TEdit*>(focused)) {
        edit->KeyWentDown();
    }
    // The form's, whichever control has the focus: the key goes no further.
    if (IsCopyCommandsKey(stroke.letter, stroke.ctrl, key.shift, stroke.alt)) {
        CopyCommands(form);
        return Answer(KeyAction::Handled);
    }
    if (stroke.kind == KeyStroke::Kind::Tab && !stroke.ctrl && !stroke.alt) {
        MoveFocus(form, focused, key.shift);
        return Answer(KeyAction::Handled);
    }
    if (focused != nullptr) {
        if (const std::optional<KeyAnswer> answer = KeyOnControl(*focused, key)) {
            return *answer;
        }
    }
    if (key.characterFollows) {
        return Answer(KeyAction::Default);
    }
    if (IsAcceleratorStroke(stroke)) {
        const char letter = stroke.letter != 0 ? stroke.letter : stroke.text;
        return letter != 0 && ApplyAccelerator(form, letter, Gesture::Key(key.repeat))
                   ? Answer(KeyAction::Handled)
                   : Answer(KeyAction::Default);
    }
    const char typed = TypedCharacter(stroke);
    if (typed == 0) {
        return Answer(KeyAction::Default);
    }
    return Typed(form, focused, typed, false, key.repeat);
}

KeyAnswer Typed(TForm& form, TControl* focused, char typed, bool alt, bool repeat) {
    const Gesture gesture = Gesture::Key(repeat);
    if (alt) {
        // Alt and a letter: never typing. A letter no control carries is left to the toolkit.
        return ApplyAccelerator(form, typed, gesture) ? Answer(KeyAction::Handled)
                                                      : Answer(KeyAction::Default);
    }
    if (focused == nullptr) {
        // The form's own window has the keyboard only when no control could take it: a letter
        // typed there does nothing, as it does nothing but type on a field.
        return Printable(typed) ? Answer(KeyAction::Handled) : Answer(KeyAction::Default);
    }
    if (auto* edit = dynamic_cast<TEdit*>(focused)) {
        const std::optional<char> key = FilterTyped(*edit, typed);
        if (!key) {
            return Answer(KeyAction::Handled);
        }
        // Control characters that pass (Backspace) keep the key's own effect.
        return Printable(*key) ? Answer(KeyAction::Type, *key) : Answer(KeyAction::Default);
    }
    if (dynamic_cast<TSpinEdit*>(focused) != nullptr) {
        if (!SpinTakes(typed, DecimalSeparator())) {
            Beep();
            return Answer(KeyAction::Handled);
        }
        return Printable(typed) ? Answer(KeyAction::Type, typed) : Answer(KeyAction::Default);
    }
    if (dynamic_cast<TButton*>(focused) != nullptr && Printable(typed) && typed != ' ') {
        // While a button has the focus its form's accelerator letters work without Alt; any
        // other letter typed on a button does nothing.
        ApplyAccelerator(form, typed, gesture);
        return Answer(KeyAction::Handled);
    }
    return Answer(KeyAction::Default);
}

void CopyLines(const TListBox& list) {
    SetClipboardText(ListCopy(list));
}

void KeyUp(TControl* control, std::uint16_t key, TShiftState shift) {
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->KeyWentUp(key, shift);
    }
}

std::optional<char> InsertedWithoutKey(TControl& field, char character) {
    if (auto* edit = dynamic_cast<TEdit*>(&field)) {
        const std::optional<char> key = FilterTyped(*edit, character);
        return key && Printable(*key) ? key : std::nullopt;
    }
    if (dynamic_cast<TSpinEdit*>(&field) != nullptr) {
        if (!Printable(character) || !SpinTakes(character, DecimalSeparator())) {
            Beep();
            return std::nullopt;
        }
        return character;
    }
    return std::nullopt;
}

bool TakesText(const TControl& field, const rtl::AnsiString& text, bool typed) {
    const auto* edit = dynamic_cast<const TEdit*>(&field);
    return edit == nullptr || typed || edit->TakesText(text);
}

void TextChanged(TControl& field) {
    if (auto* edit = dynamic_cast<TEdit*>(&field)) {
        edit->TextChanged();
    }
}

bool Pasted(TControl& field, std::string_view text) {
    auto* edit = dynamic_cast<TEdit*>(&field);
    if (edit == nullptr || !edit->Enabled()) {
        return false;
    }
    const PasteVerdict verdict = edit->JudgePaste(text);
    if (verdict.kind == PasteVerdict::Kind::Take && verdict.text != edit->Text()) {
        edit->SetText(verdict.text);
        edit->TextChanged();
    }
    return verdict.kind != PasteVerdict::Kind::AsUsual;
}

bool FocusEntered(TControl& control, FocusEntry entry) {
    const bool field =
        dynamic_cast<TEdit*>(&control) != nullptr || dynamic_cast<TSpinEdit*>(&control) != nullptr;
    return field && EntrySelectsText(entry);
}

void FocusLeft(TControl& control) {
    if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        edit->FocusWentAway();
    }
    if (auto* spin = dynamic_cast<TSpinEdit*>(&control)) {
        if (const std::optional<int> shown =
                SpinCorrection(spin->Text(), spin->MinValue(), spin->MaxValue())) {
            spin->SetValue(*shown);
        }
    }
}

FocusHandOver::FocusHandOver(TControl& owner, bool leaving) : control(owner) {
    if (!leaving) {
        return;
    }
    had = FocusedControl(control.Owner()) == &control;
    heir = FocusHeir(control);
    control.Owner().Kept().Leaving(control);
}

FocusHandOver::~FocusHandOver() {
    if (!had) {
        return;
    }
    // A toolkit leaves the focus with nothing, with the form, or with the control that went,
    // where typing goes nowhere; where it moved it on itself, it stays there.
    TForm& form = control.Owner();
    const TControl* now = FocusedControl(form);
    if (now != nullptr && now != &control) {
        return;
    }
    if (heir != nullptr && MayTakeFocus(*heir)) {
        GiveFocus(*heir, FocusEntry::Program);
    } else {
        FocusFormItself(form);
    }
}

void FormGoesInactive(TForm& form) {
    form.Kept().Keep(FocusedControl(form));
}

void FormActiveAgain(TForm& form) {
    if (TControl* kept = form.Kept().ToRestore(); kept != nullptr && FormTakesFocus(form)) {
        GiveFocus(*kept, FocusEntry::Return);
    }
}

// ---- The focus the program gives -------------------------------------------------------------

void TControl::SetFocus() {
    if (!MayTakeFocus(*this)) {
        return;
    }
    if (!FormTakesFocus(owner)) {
        // The form gives it to this control once it is shown or restored.
        owner.Kept().Keep(this);
        return;
    }
    GiveFocus(*this, FocusEntry::Program);
}

void GiveFocus(TControl& control, FocusEntry entry) {
    kInputServices.giveFocus(control, entry);
}

TControl* FocusedControl(const TForm& form) {
    return kInputServices.focusedControl(form);
}

void FocusFormItself(TForm& form) {
    kInputServices.focusFormItself(form);
}

bool FormTakesFocus(const TForm& form) {
    return kInputServices.formTakesFocus(form);
}

void Beep() {
    kInputServices.beep();
}

rtl::AnsiString DecimalSeparator() {
    return kInputServices.decimalSeparator();
}

} // namespace platform
