// TSpinEdit: a text field with two arrows beside it. The arrows, the wheel and the Up and Down
// keys step the number within its bounds; the field takes a digit, a sign or the decimal
// separator and beeps at anything else printable. When the field loses the focus (the page's
// change after Alt+T hides it too, and hands the focus on) it shows the number its text is
// read as: a number outside the bounds becomes the nearest bound, an emptied field the lower.
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <algorithm>
#include <emscripten.h>

namespace platform {

rtl::AnsiString DecimalSeparator() {
    return rtl::AnsiString(1, web::NarrowCharacter(web_decimal_separator()));
}

void Beep() {
    web_beep();
}

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this, Native::Kind::SpinEdit);
    ApplyRange();
}

void TSpinEdit::ApplyRange() {
    web_spin_set_range(native->element, minValue, maxValue);
    web_spin_set_now(native->element, Value());
}

void TSpinEdit::SetMaxLength(int length) {
    web_set_max_length(native->element, length);
}

void TSpinEdit::ShowValue(int value) {
    web::SetValue(native->element, rtl::IntToStr(value));
    web_spin_set_now(native->element, value);
}

rtl::AnsiString TSpinEdit::Text() const {
    return web::ValueOf(native->element);
}

} // namespace platform

using namespace platform;

extern "C" {

// The field's arrows, pressed or held.
EMSCRIPTEN_KEEPALIVE void rovidex_spin_step(int element, int delta) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(web::ControlOf(element)); spin && spin->Enabled()) {
        spin->SetValue(spin->Value() + delta);
    }
}

EMSCRIPTEN_KEEPALIVE void rovidex_blur(int element) {
    if (TControl* control = web::ControlOf(element)) {
        FocusLeft(*control);
    }
}

} // extern "C"
