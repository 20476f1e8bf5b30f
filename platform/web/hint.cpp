#include "platform/web/hint.h"

#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

namespace platform {
namespace web {

void InstallHintTiming() {
    web_set_hint_timing(kHintPauseMs, kHintShownMs);
}

} // namespace web

void TForm::ApplyHint() {
    const std::u16string lines = web::Widen(hint);
    web_form_set_hint(native->element, lines.data(), static_cast<int>(lines.size()));
}

} // namespace platform
