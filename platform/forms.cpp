#include "platform/forms.h"

#include "platform/controls.h"

namespace platform {

TForm::OwnedControls::~OwnedControls() {
    // Reverse iterators rather than a reversed view: the page's standard library has no
    // views::reverse.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        delete *control;
    }
}

void TForm::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    ApplyCaption();
}

void TForm::SetHint(const rtl::AnsiString& text) {
    hint = text;
    ApplyHint();
}

void TForm::SetWindowState(TWindowState state) {
    windowState = state;
    ApplyWindowState();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons = icons;
    ApplyBorderIcons();
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle = style;
    ApplyFormStyle();
}

void TForm::SetWorkInProgress(bool inProgress) {
    workInProgress = inProgress;
    ApplyWorkInProgress();
}

} // namespace platform
