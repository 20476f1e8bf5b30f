// TSpinEdit: a text field with two arrows beside it. The arrows, the wheel and the Up and Down
// keys step the number within its bounds; the field takes a digit, a sign or the decimal
// separator and beeps at anything else printable. When the field loses the focus (the page's
// change after Alt+T hides it too, and hands the focus on) it shows the number its text is
// read as: a number outside the bounds becomes the nearest bound, an emptied field the lower.
#include "platform/back_end.h"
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
namespace web {

namespace {

void ApplyRange(TSpinEdit& spin) {
    web_spin_set_range(spin.GetNative().element, spin.MinValue(), spin.MaxValue());
    web_spin_set_now(spin.GetNative().element, spin.Value());
}

void Attach(TSpinEdit& spin) {
    spin.AttachNative(std::make_unique<TControl::Native>(spin, TControl::Native::Kind::SpinEdit));
    ApplyRange(spin);
}

void SetMaxLength(TSpinEdit& spin, int length) {
    web_set_max_length(spin.GetNative().element, length);
}

void ShowValue(TSpinEdit& spin, int value) {
    SetValue(spin.GetNative().element, rtl::IntToStr(value));
    web_spin_set_now(spin.GetNative().element, value);
}

rtl::AnsiString Text(const TSpinEdit& spin) {
    return ValueOf(spin.GetNative().element);
}

} // namespace
} // namespace web

const SpinEditFunctions kSpinEditFunctions{
    .attach = web::Attach,
    .applyRange = web::ApplyRange,
    .setMaxLength = web::SetMaxLength,
    .showValue = web::ShowValue,
    .text = web::Text,
};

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
