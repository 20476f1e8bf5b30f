// What every control shares: its element on the form, which control an element belongs to,
// its states, the focus, its place and its accessible name.
#include "platform/controls.h"

#include "platform/back_end.h"
#include "platform/input.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {
namespace web {
namespace {

// The controls by the number of their element. The page numbers its elements from 1 in the
// order it makes them, and the window's controls are made first: their numbers are few and small.
std::vector<TControl*>& Controls() {
    static std::vector<TControl*> controls;
    return controls;
}

} // namespace

TControl* ControlOf(int element) {
    const std::vector<TControl*>& controls = Controls();
    return element > 0 && static_cast<std::size_t>(element) < controls.size() ? controls[element]
                                                                              : nullptr;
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
        ApplyNarrowing(static_cast<TLabel&>(control));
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
    std::vector<TControl*>& controls = web::Controls();
    if (controls.size() <= static_cast<std::size_t>(element)) {
        controls.resize(static_cast<std::size_t>(element) + 1);
    }
    controls[element] = &owner;
}

TControl::Native::~Native() {
    web::Controls()[element] = nullptr;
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
