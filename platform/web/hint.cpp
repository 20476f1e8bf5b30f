/*
 * Hands the page the two hint timings and a form's hint text, which is widened to UTF-16 and
 * passed as pointer and length.
 */
#include "platform/web/hint.h"

#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

namespace platform::web {

void InstallHintTiming() {
    web_set_hint_timing(kHintPauseMs, kHintShownMs);
}

void ApplyHint(TForm& form) {
    const std::u16string lines = Widen(form.Hint());
    web_form_set_hint(form.GetNative().element, lines.data(), static_cast<int>(lines.size()));
}

} // namespace platform::web
