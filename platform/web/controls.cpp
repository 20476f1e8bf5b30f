// What every control shares: its element on the form, which control an element belongs to,
// its states, the focus, its place and its accessible name.
#include "platform/controls.h"

#include "platform/input.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace web {
namespace {

std::unordered_map<int, TControl*>& Controls() {
    static std::unordered_map<int, TControl*> controls;
    return controls;
}

} // namespace

TControl* ControlOf(int element) {
    const auto it = Controls().find(element);
    return it == Controls().end() ? nullptr : it->second;
}

} // namespace web

void GiveFocus(TControl& control, FocusEntry entry) {
    control.Owner().Kept().Keep(&control);
    if (FormTakesFocus(control.Owner()) && MayTakeFocus(control)) {
        // The page selects the field's text as the focus enters, and again where the field has
        // it already: the program's focus enters it afresh.
        web_control_focus(control.GetNative().element, FocusEntered(control, entry));
    }
}

TControl::Native::Native(TControl& owner, Kind type)
    : control(owner), kind(type),
      element(web_control_create(owner.Owner().GetNative().element, static_cast<int>(type))) {
    web::Controls()[element] = &owner;
}

TControl::Native::~Native() {
    web::Controls().erase(element);
    web_control_destroy(element);
}

TControl::TControl(TForm* form) : owner(*form) {
    form->controls.Add(this);
}

TControl::~TControl() = default;

bool TControl::Enabled() const {
    return native->enabled;
}

void TControl::SetEnabled(bool enabled) {
    const FocusHandOver handOver(*this, !enabled && native->enabled);
    native->enabled = enabled;
    web_control_set_enabled(native->element, enabled);
}

bool TControl::Visible() const {
    return native->visible;
}

void TControl::SetVisible(bool visible) {
    const FocusHandOver handOver(*this, !visible && native->visible);
    native->visible = visible;
    web_control_set_visible(native->element, visible);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    native->left = left;
    native->top = top;
    native->width = width;
    native->height = height;
    web_control_set_bounds(native->element, left, top, width, height);
    if (native->kind == Native::Kind::Label) {
        // The width available to the caption changed.
        web_label_set_scale(native->element, static_cast<TLabel&>(*this).HorizontalScale());
    }
}

void TControl::SetAccessibleDescription(const rtl::AnsiString& description) {
    const std::u16string wide = web::Widen(description);
    web_control_set_description(native->element, wide.data(), static_cast<int>(wide.size()));
}

void TControl::SetAccessibleName(const rtl::AnsiString& name) {
    const std::u16string wide = web::Widen(name);
    web_control_set_name(native->element, wide.data(), static_cast<int>(wide.size()));
}

} // namespace platform
