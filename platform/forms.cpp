// What the form keeps for itself: the state the program sets and reads back, which the back
// end only shows.
#include "platform/forms.h"

namespace platform {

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

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
    controls.SetTabOrder(std::vector<TControl*>(order));
    ApplyTabOrder();
}

} // namespace platform
