// What every control shares: its element on the form, which control an element belongs to,
// its states, the focus, its place and its accessible name.
#include "platform/controls.h"

#include "platform/back_end.h"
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

namespace {

bool Enabled(const TControl& control) {
    return control.GetNative().enabled;
}

void SetEnabled(TControl& control, bool enabled) {
    TControl::Native& peer = control.GetNative();
    const FocusHandOver handOver(control, !enabled && peer.enabled);
    peer.enabled = enabled;
    web_control_set_enabled(peer.element, enabled);
}

bool Visible(const TControl& control) {
    return control.GetNative().visible;
}

void SetVisible(TControl& control, bool visible) {
    TControl::Native& peer = control.GetNative();
    const FocusHandOver handOver(control, !visible && peer.visible);
    peer.visible = visible;
    web_control_set_visible(peer.element, visible);
}

void SetBounds(TControl& control, int left, int top, int width, int height) {
    TControl::Native& peer = control.GetNative();
    peer.left = left;
    peer.top = top;
    peer.width = width;
    peer.height = height;
    web_control_set_bounds(peer.element, left, top, width, height);
    if (peer.kind == TControl::Native::Kind::Label) {
        // The width available to the caption changed.
        web_label_set_scale(peer.element, static_cast<TLabel&>(control).HorizontalScale());
    }
}

void SetAccessibleName(TControl& control, const rtl::AnsiString& name) {
    const std::u16string wide = Widen(name);
    web_control_set_name(control.GetNative().element, wide.data(), static_cast<int>(wide.size()));
}

void SetAccessibleDescription(TControl& control, const rtl::AnsiString& description) {
    const std::u16string wide = Widen(description);
    web_control_set_description(control.GetNative().element, wide.data(),
                                static_cast<int>(wide.size()));
}

} // namespace
} // namespace web

TControl::Native::Native(TControl& owner, Kind type)
    : control(owner), kind(type),
      element(web_control_create(owner.Owner().GetNative().element, static_cast<int>(type))) {
    web::Controls()[element] = &owner;
}

TControl::Native::~Native() {
    web::Controls().erase(element);
    web_control_destroy(element);
}

const ControlFunctions kControlFunctions{
    .release = DeleteNative<TControl::Native>,
    .enabled = web::Enabled,
    .setEnabled = web::SetEnabled,
    .visible = web::Visible,
    .setVisible = web::SetVisible,
    .setBounds = web::SetBounds,
    .setAccessibleName = web::SetAccessibleName,
    .setAccessibleDescription = web::SetAccessibleDescription,
};

} // namespace platform
