// The form: a window of fixed size on a notional screen, centred the first time it is shown.
// It keeps what the program gave it; the keyboard focus within it is its own, as a window
// system keeps it, and the input rules (platform/input.h) move it.
#include "platform/forms.h"

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/null/native.h"

#include <algorithm>
#include <clocale>
#include <vector>

namespace platform {
namespace null {
namespace {

// The live forms, the one shown last at the back.
std::vector<TForm*>& Stacking() {
    static std::vector<TForm*> forms;
    return forms;
}

} // namespace

TForm* ActiveForm() {
    return Stacking().empty() ? nullptr : Stacking().back();
}

void Minimise(TForm& form, bool minimise) {
    TForm::Native& window = form.GetNative();
    if (minimise == window.minimised) {
        return;
    }
    if (minimise) {
        // The window takes the keyboard with it; the control that had it is not left.
        FormGoesInactive(form);
        window.focused = nullptr;
    }
    window.minimised = minimise;
    if (!minimise) {
        FormActiveAgain(form);
    }
}

void MoveKeyboard(TForm& form, TControl* control) {
    TControl* had = form.GetNative().focused;
    form.GetNative().focused = control;
    if (had != nullptr && had != control) {
        FocusLeft(*had);
    }
}

namespace {

int beeps = 0;

// The input rules' services: the keyboard focus within the window is the window's own.
TControl* FocusedControl(const TForm& form) {
    return form.GetNative().focused;
}

void FocusFormItself(TForm& form) {
    MoveKeyboard(form, nullptr);
}

bool FormTakesFocus(const TForm& form) {
    return form.GetNative().shown && !form.GetNative().minimised;
}

void GiveFocus(TControl& control, FocusEntry entry) {
    TForm& form = control.Owner();
    form.Kept().Keep(&control);
    if (!null::FormTakesFocus(form) || !MayTakeFocus(control)) {
        return;
    }
    MoveKeyboard(form, &control);
    if (FocusEntered(control, entry)) {
        control.GetNative().anchor = 0;
        control.GetNative().caret = control.GetNative().text.size();
    }
}

void Beep() {
    ++beeps;
}

rtl::AnsiString DecimalSeparator() {
    // The C library's number format: the program sets no locale, so the C locale's point.
    return rtl::AnsiString(std::localeconv()->decimal_point);
}

void Open(TForm& form, int clientWidth, int clientHeight) {
    form.AttachNative(std::make_unique<TForm::Native>(form, clientWidth, clientHeight));
    Stacking().insert(Stacking().begin(), &form);
}

void ApplyCaption(TForm& form) {
    TForm::Native& window = form.GetNative();
    window.caption = form.Caption();
    if (window.captionShown) {
        window.captionShown();
    }
}

void ApplyHint(TForm& form) {
    form.GetNative().hint = form.Hint();
}

void SetAccessibleDescription(TForm& form, const rtl::AnsiString& description) {
    form.GetNative().description = description;
}

void Show(TForm& form) {
    TForm::Native& window = form.GetNative();
    if (!window.shown) {
        if (window.firstShown) {
            std::function<void()> look = std::move(window.firstShown);
            window.firstShown = nullptr;
            look();
        }
        window.left = (kScreenWidth - window.clientWidth) / 2;
        window.top = (kScreenHeight - window.clientHeight) / 2;
    }
    window.shown = true;
    std::erase(Stacking(), &form);
    Stacking().push_back(&form);
    // The control the program gave the focus before the window was shown takes it now.
    if (TControl* kept = form.Kept().ToRestore(); window.focused == nullptr && kept != nullptr) {
        kept->SetFocus();
    }
}

void ApplyWindowState(TForm& form) {
    Minimise(form, form.WindowState() == wsMinimized);
}

void ApplyBorderIcons(TForm& form) {
    form.GetNative().minimiseBox = form.BorderIcons().Contains(biMinimize);
    form.GetNative().systemMenu = form.BorderIcons().Contains(biSystemMenu);
}

void ApplyFormStyle(TForm& form) {
    form.GetNative().onTop = form.FormStyle() == fsStayOnTop;
}

void ApplyWorkInProgress(TForm& form) {
    // Nothing asks before the window goes; the state is kept as a host would read it.
    form.GetNative().askBeforeLeaving = form.WorkInProgress();
}

void ApplyTabOrder(TForm& /*form*/) {
    // Tab goes through the input rules, which walk TabOrder() themselves.
}

} // namespace

int Beeps() {
    return beeps;
}

} // namespace null

TForm::Native::Native(TForm& owner, int width, int height)
    : form(owner), clientWidth(width), clientHeight(height) {}

TForm::Native::~Native() {
    std::erase(null::Stacking(), &form);
}

const FormFunctions kFormFunctions{
    .attach = null::Open,
    .release = DeleteNative<TForm::Native>,
    .applyCaption = null::ApplyCaption,
    .applyHint = null::ApplyHint,
    .setAccessibleDescription = null::SetAccessibleDescription,
    .show = null::Show,
    .applyWindowState = null::ApplyWindowState,
    .applyBorderIcons = null::ApplyBorderIcons,
    .applyFormStyle = null::ApplyFormStyle,
    .applyWorkInProgress = null::ApplyWorkInProgress,
    .applyTabOrder = null::ApplyTabOrder,
};

const InputServices kInputServices{
    .giveFocus = null::GiveFocus,
    .focusedControl = null::FocusedControl,
    .focusFormItself = null::FocusFormItself,
    .formTakesFocus = null::FormTakesFocus,
    .beep = null::Beep,
    .decimalSeparator = null::DecimalSeparator,
};

} // namespace platform
