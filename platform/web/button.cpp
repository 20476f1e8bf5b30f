// TButton: a button that its accelerator clicks without moving the focus, and whose
// accelerator letters work without Alt while it has the focus. The arrow keys on it act as on
// the desktop's buttons: Left and Right move the focus through the tab order as Shift+Tab and
// Tab do, Up and Down do nothing.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"

#include <emscripten.h>

namespace platform {
namespace web {

int ButtonKeyDown(TButton& button, const KeyStroke& stroke, int special) {
    // Space and Enter press the focused button by the browser's own handling.
    if (!stroke.ctrl && !stroke.alt) {
        switch (static_cast<SpecialKey>(special)) {
        case SpecialKey::Left:
        case SpecialKey::Right:
            FocusNext(button.Owner(), &button, special == static_cast<int>(SpecialKey::Left));
            return kKeyHandled;
        case SpecialKey::Up:
        case SpecialKey::Down:
            return kKeyHandled;
        default:
            break;
        }
    }
    const auto typed = static_cast<unsigned char>(stroke.text);
    const bool plainLetter = !stroke.ctrl && !stroke.alt && stroke.letter != 0 && typed >= 0x20;
    if (plainLetter && ApplyAccelerator(button.Owner(), stroke.text)) {
        return kKeyHandled;
    }
    return kKeyDefault;
}

} // namespace web

TButton::TButton(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this, Native::Kind::Button);
}

void TButton::ApplyCaption() {
    web::ShowCaption(*this, caption, true);
}

} // namespace platform

using namespace platform;

extern "C" {

EMSCRIPTEN_KEEPALIVE void rovidex_click(int element) {
    auto* button = dynamic_cast<TButton*>(web::ControlOf(element));
    if (button != nullptr && button->Enabled() && button->Visible() && button->OnClick) {
        RunHandler([button] { button->OnClick(button); });
    }
}

} // extern "C"
