// TLabel: a line of text on the window's surface; a caption wider than the label is drawn
// narrowed to fit, never cut off, and a field's caption names the field.
#include "platform/back_end.h"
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

// A window that is not shown yet has its lines narrowed as it is first shown, all at once: until
// then its captions and places still change (its first page is put in place before it shows),
// and each narrowing measures the caption in the page.
void ApplyNarrowing(TLabel& label) {
    if (!label.Owner().GetNative().shown) {
        return;
    }
    TControl::Native& peer = label.GetNative();
    const double scale = label.HorizontalScale();
    if (scale != peer.narrowing) {
        peer.narrowing = scale;
        web_label_set_scale(peer.element, scale);
    }
}

namespace {

void Attach(TLabel& label) {
    label.AttachNative(std::make_unique<TControl::Native>(label, TControl::Native::Kind::Label));
}

void ApplyCaption(TLabel& label) {
    ShowCaption(label, label.Caption(), label.FocusControl() != nullptr);
    ApplyNarrowing(label);
}

void SetAlignment(TLabel& label, TAlignment alignment) {
    web_label_set_centred(label.GetNative().element, alignment == TAlignment::taCenter);
}

void ApplyFocusControl(TLabel& label) {
    web_label_set_for(label.GetNative().element, label.FocusControl()->GetNative().element);
    ShowCaption(label, label.Caption(), true);
    ApplyNarrowing(label);
}

double HorizontalScale(const TLabel& label) {
    if (label.Caption().empty()) {
        return 1.0; // nothing to narrow, nor to measure
    }
    double natural = 0;
    double available = 0;
    web_label_widths(label.GetNative().element, &natural, &available);
    return NarrowingFactor(natural, available);
}

} // namespace
} // namespace web

const LabelFunctions kLabelFunctions{
    .attach = web::Attach,
    .applyCaption = web::ApplyCaption,
    .setAlignment = web::SetAlignment,
    .applyFocusControl = web::ApplyFocusControl,
    .horizontalScale = web::HorizontalScale,
};

} // namespace platform
