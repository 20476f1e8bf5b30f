// What the form keeps for itself: the state the program sets and reads back, which the back
// end only shows.
#include "platform/forms.h"

#include <algorithm>

namespace platform {

namespace {

std::vector<TForm*>& LiveForms() {
    static std::vector<TForm*> forms;
    return forms;
}

} // namespace

const std::vector<TForm*>& Forms() {
    return LiveForms();
}

TForm::TForm(int clientWidth, int clientHeight) {
    kFormFunctions.attach(*this, clientWidth, clientHeight);
    // Once its window is there: what the toolkit reports while it makes the window finds no
    // form without one.
    LiveForms().push_back(this);
}

TForm::~TForm() {
    // Before the controls go: a toolkit's messages about them find no form half destroyed.
    std::erase(LiveForms(), this);
}

void TForm::ReleaseNative::operator()(Native* made) const {
    kFormFunctions.release(made);
}

void TForm::Show() {
    kFormFunctions.show(*this);
}

void TForm::SetAccessibleDescription(const rtl::AnsiString& description) {
    kFormFunctions.setAccessibleDescription(*this, description);
}

void TForm::SetCaption(const rtl::AnsiString& text) {
    caption = text;
    kFormFunctions.applyCaption(*this);
}

void TForm::SetHint(const rtl::AnsiString& text) {
    hint = text;
    kFormFunctions.applyHint(*this);
}

void TForm::SetWindowState(TWindowState state) {
    windowState = state;
    kFormFunctions.applyWindowState(*this);
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons = icons;
    kFormFunctions.applyBorderIcons(*this);
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle = style;
    kFormFunctions.applyFormStyle(*this);
}

void TForm::SetWorkInProgress(bool inProgress) {
    workInProgress = inProgress;
    kFormFunctions.applyWorkInProgress(*this);
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
    controls.SetTabOrder(std::vector<TControl*>(order));
    kFormFunctions.applyTabOrder(*this);
}

} // namespace platform
