// What every control shares: its element on the form, which control an element belongs to,
// its states, the focus, its place and its accessible name.
#include "platform/controls.h"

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

// A browser leaves the focus with nothing when the element that holds it is hidden or
// disabled, where typing goes nowhere: the control's FocusHeir gets it. A minimised window's
// kept focus moves on likewise.
class FocusHandOver {
public:
    FocusHandOver(TControl& owner, bool leaving) : control(owner) {
        if (!leaving) {
            return;
        }
        had = Focused(control.Owner()) == &control;
        control.Owner().GetNative().savedFocus.Leaving(control);
    }
    ~FocusHandOver() {
        if (had) {
            FocusNext(control.Owner(), &control, false, FocusEntry::Program);
        }
    }
    FocusHandOver(const FocusHandOver&) = delete;
    FocusHandOver& operator=(const FocusHandOver&) = delete;

private:
    TControl& control;
    bool had = false;
};

} // namespace

TControl* ControlOf(int element) {
    const auto it = Controls().find(element);
    return it == Controls().end() ? nullptr : it->second;
}

void FocusInto(TControl& control, FocusEntry entry) {
    control.Owner().GetNative().savedFocus.Keep(&control);
    if (CanTakeFocus(control)) {
        web_control_focus(control.GetNative().element, EntrySelectsText(entry));
    }
}

void GiveBackFocus(TControl& control) {
    FocusInto(control, FocusEntry::Return);
}

bool CanTakeFocus(const TControl& control) {
    const TForm::Native& form = control.Owner().GetNative();
    return form.shown && !form.minimised && MayTakeFocus(control);
}

} // namespace web

TControl::Native::Native(TControl& owner, Kind type)
    : control(owner), kind(type),
      element(web_control_create(owner.Owner().GetNative().element, static_cast<int>(type))) {
    owner.Owner().GetNative().controls.push_back(&owner);
    web::Controls()[element] = &owner;
}

TControl::Native::~Native() {
    TForm::Native& form = control.Owner().GetNative();
    std::erase(form.controls, &control);
    form.savedFocus.Forget(control);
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
    const web::FocusHandOver handOver(*this, !enabled && native->enabled);
    native->enabled = enabled;
    web_control_set_enabled(native->element, enabled);
}

bool TControl::Visible() const {
    return native->visible;
}

void TControl::SetVisible(bool visible) {
    const web::FocusHandOver handOver(*this, !visible && native->visible);
    native->visible = visible;
    web_control_set_visible(native->element, visible);
}

void TControl::SetFocus() {
    if (!Visible() || !Enabled()) {
        return;
    }
    web::FocusInto(*this, FocusEntry::Program);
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
