// TLabel: a line of text on the window's surface; a caption wider than the label is drawn
// narrowed to fit, never cut off, and a field's caption names the field.
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

namespace platform {
namespace web {

// The caption as shown, with the place of its accelerator letter when it has a field: a
// label without one shows its ampersands as they are.
void ShowCaption(const TControl& control, const rtl::AnsiString& caption, bool withAccelerator) {
    const TControl::Native& peer = control.GetNative();
    const rtl::AnsiString shown = withAccelerator ? WithoutAccelerator(caption) : caption;
    const int accelerator = withAccelerator ? AcceleratorIndex(caption) : -1;
    const std::u16string wide = Widen(shown);
    web_set_caption(peer.element, wide.data(), static_cast<int>(wide.size()), accelerator);
}

namespace {

void ApplyNarrowing(const TLabel& label) {
    web_label_set_scale(label.GetNative().element, label.HorizontalScale());
}

} // namespace
} // namespace web

TLabel::TLabel(TForm* form) : TControl(form) {
    native = std::make_unique<Native>(*this, Native::Kind::Label);
}

void TLabel::ApplyCaption() {
    web::ShowCaption(*this, caption, focusControl != nullptr);
    web::ApplyNarrowing(*this);
}

void TLabel::SetAlignment(TAlignment alignment) {
    web_label_set_centred(native->element, alignment == TAlignment::taCenter);
}

void TLabel::SetFocusControl(TControl* control) {
    focusControl = control;
    web_label_set_for(native->element, control->GetNative().element);
    web::ShowCaption(*this, caption, true);
    web::ApplyNarrowing(*this);
    // Screen readers name the field after its caption.
    control->SetAccessibleName(WithoutAccelerator(caption));
}

double TLabel::HorizontalScale() const {
    double natural = 0;
    double available = 0;
    web_label_widths(native->element, &natural, &available);
    return NarrowingFactor(natural, available);
}

} // namespace platform
