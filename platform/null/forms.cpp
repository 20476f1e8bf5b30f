// The form: a window of fixed size on a notional screen, centred the first time it is shown.
// It keeps what the program gave it; the keyboard focus within it is its own, as a window
// system keeps it, and the input rules (platform/input.h) move it.
#include "platform/forms.h"

#include "platform/controls.h"
#include "platform/input.h"
#include "platform/null/native.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace null {
namespace {

// The live forms, the one shown last at the back.
std::vector<TForm*>& Forms() {
    static std::vector<TForm*> forms;
    return forms;
}

} // namespace

TForm* ActiveForm() {
    return Forms().empty() ? nullptr : Forms().back();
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

} // namespace null

TControl* FocusedControl(const TForm& form) {
    return form.GetNative().focused;
}

void FocusFormItself(TForm& form) {
    null::MoveKeyboard(form, nullptr);
}

bool FormTakesFocus(const TForm& form) {
    return form.GetNative().shown && !form.GetNative().minimised;
}

TForm::Native::Native(TForm& owner, int width, int height)
    : form(owner), clientWidth(width), clientHeight(height) {}

TForm::Native::~Native() {
    std::erase(null::Forms(), &form);
}

TForm::TForm(int clientWidth, int clientHeight)
    : native(std::make_unique<Native>(*this, clientWidth, clientHeight)) {
    null::Forms().insert(null::Forms().begin(), this);
}

TForm::~TForm() = default;

void TForm::ApplyCaption() {
    native->caption = caption;
    if (native->captionShown) {
        native->captionShown();
    }
}

void TForm::ApplyHint() {
    native->hint = hint;
}

void TForm::SetAccessibleDescription(const rtl::AnsiString& description) {
    native->description = description;
}

void TForm::Show() {
    if (!native->shown) {
        if (native->firstShown) {
            std::function<void()> look = std::move(native->firstShown);
            native->firstShown = nullptr;
            look();
        }
        native->left = (null::kScreenWidth - native->clientWidth) / 2;
        native->top = (null::kScreenHeight - native->clientHeight) / 2;
    }
    native->shown = true;
    std::erase(null::Forms(), this);
    null::Forms().push_back(this);
    // The control the program gave the focus before the window was shown takes it now.
    if (TControl* kept = Kept().ToRestore(); FocusedControl(*this) == nullptr && kept != nullptr) {
        kept->SetFocus();
    }
}

void TForm::ApplyWindowState() {
    null::Minimise(*this, windowState == wsMinimized);
}

void TForm::ApplyBorderIcons() {
    native->minimiseBox = borderIcons.Contains(biMinimize);
    native->systemMenu = borderIcons.Contains(biSystemMenu);
}

void TForm::ApplyFormStyle() {
    native->onTop = formStyle == fsStayOnTop;
}

void TForm::ApplyWorkInProgress() {
    // Nothing asks before the window goes; the state is kept as a host would read it.
    native->askBeforeLeaving = workInProgress;
}

void TForm::ApplyTabOrder() {
    // Tab goes through the input rules, which walk TabOrder() themselves.
}

} // namespace platform
