// TEdit: a text field whose typed characters pass the program's key filter first, whose text
// arriving otherwise (pasting, dropping, cutting) is taken only when the field's new text
// passes the program's check, and whose characters inserted without keys (a phone's keyboard,
// an input method) each pass the key filter as typed ones do.
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <emscripten.h>
#include <optional>

namespace platform {
namespace web {

int EditKeyDown(TEdit& edit, const KeyStroke& stroke) {
    const char typed = TypedCharacter(stroke);
    if (typed == 0) {
        return kKeyDefault;
    }
    const std::optional<char> key = FilterTyped(edit, typed);
    if (!key) {
        return kKeyHandled;
    }
    if (*key != typed) {
        return kKeyReplaced + WidenCharacter(*key);
    }
    // Control characters that pass (Backspace) keep the key's own effect.
    return static_cast<unsigned char>(typed) < 0x20 ? kKeyDefault : kKeyTyped;
}

int EditInserted(TEdit& edit, char character) {
    const std::optional<char> key = FilterTyped(edit, character);
    return key && static_cast<unsigned char>(*key) >= 0x20 ? WidenCharacter(*key) : 0;
}

bool EditChanged(TEdit& edit, bool typed) {
    const TControl::Native& peer = edit.GetNative();
    if (!typed && peer.textFilter && !peer.textFilter(edit.Text())) {
        return false;
    }
    edit.TextChanged();
    return true;
}

} // namespace web

TEdit::TEdit(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this, Native::Kind::Edit);
}

rtl::AnsiString TEdit::Text() const {
    return web::ValueOf(native->element);
}

void TEdit::SetText(const rtl::AnsiString& text) {
    web::SetValue(native->element, text);
}

void TEdit::SetMaxLength(int length) {
    web_set_max_length(native->element, length);
}

void TEdit::SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts) {
    native->textFilter = std::move(accepts);
}

} // namespace platform

using namespace platform;

extern "C" {

EMSCRIPTEN_KEEPALIVE void rovidex_key_up(int element, int key, int shift) {
    if (auto* edit = dynamic_cast<TEdit*>(web::ControlOf(element))) {
        edit->KeyWentUp(static_cast<std::uint16_t>(key), web::ShiftOf(shift));
    }
}

EMSCRIPTEN_KEEPALIVE int rovidex_inserted(int element, int character) {
    TControl* control = web::ControlOf(element);
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        return web::EditInserted(*edit, web::NarrowCharacter(character));
    }
    if (auto* spin = dynamic_cast<TSpinEdit*>(control)) {
        return web::SpinInserted(*spin, web::NarrowCharacter(character));
    }
    return 0;
}

// 1 when the change is to be taken back.
EMSCRIPTEN_KEEPALIVE int rovidex_changed(int element, int typed) {
    if (auto* spin = dynamic_cast<TSpinEdit*>(web::ControlOf(element))) {
        // A screen reader says the number the field's text is read as.
        web_spin_set_now(element, spin->Value());
        return 0;
    }
    auto* edit = dynamic_cast<TEdit*>(web::ControlOf(element));
    return edit != nullptr && !web::EditChanged(*edit, typed != 0) ? 1 : 0;
}

} // extern "C"
