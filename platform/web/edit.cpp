// TEdit: a text field. Its typed characters, the characters inserted without keys (a phone's
// keyboard, an input method) and the text arriving otherwise (pasting, dropping, cutting) go
// through the input rules (platform/input.h) before the field takes them.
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
#include <optional>
#include <string>

namespace platform {
namespace web {
namespace {

std::u16string& PasteBuffer() {
    static std::u16string buffer;
    return buffer;
}

void Attach(TEdit& edit) {
    edit.AttachNative(std::make_unique<TControl::Native>(edit, TControl::Native::Kind::Edit));
}

rtl::AnsiString Text(const TEdit& edit) {
    return ValueOf(edit.GetNative().element);
}

void SetText(TEdit& edit, const rtl::AnsiString& text) {
    SetValue(edit.GetNative().element, text);
}

void SetMaxLength(TEdit& edit, int length) {
    web_set_max_length(edit.GetNative().element, length);
}

} // namespace
} // namespace web

const EditFunctions kEditFunctions{
    .attach = web::Attach,
    .text = web::Text,
    .setText = web::SetText,
    .setMaxLength = web::SetMaxLength,
};

} // namespace platform

using namespace platform;

extern "C" {

EMSCRIPTEN_KEEPALIVE void rovidex_key_up(int element, int key, int shift) {
    KeyUp(web::ControlOf(element), static_cast<std::uint16_t>(key), web::ShiftOf(shift));
}

// The character the field takes in the place of one inserted without a key, or 0.
EMSCRIPTEN_KEEPALIVE int rovidex_inserted(int element, int character) {
    TControl* control = web::ControlOf(element);
    if (control == nullptr) {
        return 0;
    }
    const std::optional<char> taken = InsertedWithoutKey(*control, web::NarrowCharacter(character));
    return taken ? web::WidenCharacter(*taken) : 0;
}

// Where the page writes a pasted or dropped text, as UTF-16, before rovidex_pasted.
EMSCRIPTEN_KEEPALIVE char16_t* rovidex_paste_buffer(int length) {
    web::PasteBuffer().assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return web::PasteBuffer().data();
}

// A text pasted or dropped into the field, in the paste buffer: 1 when the field took it whole
// (the page drops the paste), 0 when the browser pastes it.
EMSCRIPTEN_KEEPALIVE int rovidex_pasted(int element) {
    TControl* control = web::ControlOf(element);
    return control != nullptr && Pasted(*control, web::Narrow(web::PasteBuffer())) ? 1 : 0;
}

// 1 when the change is to be taken back.
EMSCRIPTEN_KEEPALIVE int rovidex_changed(int element, int typed) {
    TControl* control = web::ControlOf(element);
    if (control == nullptr) {
        return 0;
    }
    if (!TakesText(*control, web::ValueOf(element), typed != 0)) {
        return 1;
    }
    if (auto* spin = dynamic_cast<TSpinEdit*>(control)) {
        // A screen reader says the number the field's text is read as.
        web_spin_set_now(element, spin->Value());
    }
    TextChanged(*control);
    return 0;
}

} // extern "C"
