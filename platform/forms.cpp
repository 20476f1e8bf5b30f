#include "platform/forms.h"

#include "platform/controls.h"

#include <ranges>

namespace platform {

TForm::OwnedControls::~OwnedControls() {
    for (TControl* control : std::views::reverse(controls)) {
        delete control;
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

} // namespace platform
