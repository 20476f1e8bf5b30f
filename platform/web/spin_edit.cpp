// TSpinEdit: a text field with two arrows beside it. The arrows, the wheel and the Up and Down
// keys step the number within its bounds; the field takes a digit, a sign or the decimal
// separator and beeps at anything else printable. When the field loses the focus (the page's
// change after Alt+T hides it too, and hands the focus on) it shows the number its text is
// read as: a number outside the bounds becomes the nearest bound, an emptied field the lower.
#include "platform/controls.h"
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

bool MayBeTyped(char typed) {
    const char separator = NarrowCharacter(web_decimal_separator());
    return SpinTakes(typed, std::string_view(&separator, 1));
}

} // namespace

int SpinKeyDown(TSpinEdit& spin, const KeyStroke& stroke, int special) {
    if (!stroke.ctrl && !stroke.alt) {
        if (special == static_cast<int>(SpecialKey::Up)) {
            SpinStep(spin, 1);
            return kKeyHandled;
        }
        if (special == static_cast<int>(SpecialKey::Down)) {
            SpinStep(spin, -1);
            return kKeyHandled;
        }
    }
    const char typed = TypedCharacter(stroke);
    if (typed != 0 && !MayBeTyped(typed)) {
        web_beep();
        return kKeyHandled;
    }
    return kKeyDefault;
}

int SpinInserted(TSpinEdit& /*spin*/, char character) {
    if (!MayBeTyped(character) || static_cast<unsigned char>(character) < 0x20) {
        web_beep();
        return 0;
    }
    return WidenCharacter(character);
}

void SpinStep(TSpinEdit& spin, int delta) {
    if (!spin.Enabled()) {
        return;
    }
    spin.SetValue(spin.Value() + delta);
}

void SpinLeft(TSpinEdit& spin) {
    if (const auto bound = SpinCorrection(spin.Text(), spin.MinValue(), spin.MaxValue())) {
        spin.SetValue(*bound);
    }
}

} // namespace web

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

EMSCRIPTEN_KEEPALIVE void rovidex_spin_step(int element, int delta) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(web::ControlOf(element))) {
        web::SpinStep(*spin, delta);
    }
}

EMSCRIPTEN_KEEPALIVE void rovidex_blur(int element) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(web::ControlOf(element))) {
        web::SpinLeft(*spin);
    }
}

} // extern "C"
