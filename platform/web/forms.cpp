// The form: a fixed-size box in the page, centred, with the caption as its title bar. The
// page's keys come in here first: Tab through the tab order, the accelerators, then the
// focused control's own answer.
#include "platform/forms.h"

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/web/dom.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <algorithm>
#include <emscripten.h>

namespace platform {
namespace web {
namespace {

std::vector<TForm*>& LiveForms() {
    static std::vector<TForm*> forms;
    return forms;
}

void Hand(const std::u16string& text, void (*to)(int, const char16_t*, int), int element) {
    to(element, text.data(), static_cast<int>(text.size()));
}

} // namespace

void Minimise(TForm& form, bool minimise) {
    TForm::Native& peer = form.GetNative();
    if (minimise == peer.minimised) {
        return;
    }
    if (minimise) {
        peer.savedFocus.Keep(Focused(form));
    }
    peer.minimised = minimise;
    web_form_set_minimised(peer.element, minimise);
    // A restored window takes the keyboard again, on the control that had it.
    if (TControl* kept = peer.savedFocus.ToRestore();
        !minimise && kept != nullptr && CanTakeFocus(*kept)) {
        GiveBackFocus(*kept);
    }
}

TForm* FormOf(int element) {
    for (TForm* form : LiveForms()) {
        if (form->GetNative().element == element) {
            return form;
        }
    }
    return nullptr;
}

TControl* Focused(const TForm& form) {
    return ControlOf(web_focused_control(form.GetNative().element));
}

void FocusNext(TForm& form, const TControl* from, bool backwards, FocusEntry entry) {
    if (form.TabOrder().empty()) {
        return;
    }
    if (TControl* next = NextInTabOrder(form, from, backwards)) {
        FocusInto(*next, entry);
    } else if (from == nullptr || !CanTakeFocus(*from)) {
        web_form_focus_itself(form.GetNative().element);
    }
}

} // namespace web

TForm::Native::Native(TForm& owner, int width, int height)
    : form(owner), element(web_form_create(width, height)), clientWidth(width),
      clientHeight(height) {}

TForm::Native::~Native() {
    web_form_destroy(element);
}

TForm::TForm(int clientWidth, int clientHeight)
    : native(std::make_unique<Native>(*this, clientWidth, clientHeight)) {
    web::LiveForms().push_back(this);
}

TForm::~TForm() {
    std::erase(web::LiveForms(), this);
}

void TForm::ApplyCaption() {
    web::Hand(web::Widen(caption), web_form_set_caption, native->element);
    if (native->captionShown) {
        native->captionShown();
    }
}

void TForm::SetAccessibleDescription(const rtl::AnsiString& description) {
    web::Hand(web::Widen(description), web_form_set_description, native->element);
}

void TForm::Show() {
    // The page centres the window; it is centred from the first showing on.
    native->shown = true;
    web_form_show(native->element);
    if (TControl* kept = native->savedFocus.ToRestore();
        web::Focused(*this) == nullptr && kept != nullptr && web::CanTakeFocus(*kept)) {
        kept->SetFocus();
    }
}

void TForm::ApplyWindowState() {
    web::Minimise(*this, windowState == wsMinimized);
}

void TForm::ApplyBorderIcons() {
    web_form_set_minimise_box(native->element, borderIcons.Contains(biMinimize));
}

void TForm::ApplyFormStyle() {
    // The page is the window's only place: nothing on the page can cover it, and a page cannot
    // keep its browser above other windows. The window only carries the style.
    web_form_set_on_top(native->element, formStyle == fsStayOnTop);
}

void TForm::ApplyWorkInProgress() {
    web_form_set_work_in_progress(native->element, workInProgress);
}

void TForm::ApplyTabOrder() {
    for (TControl* control : TabOrder()) {
        web_control_place_in_tab_order(control->GetNative().element);
    }
}

} // namespace platform

// ---- The page's events ------------------------------------------------------------------------

using namespace platform;

extern "C" {

// repeat: the press is the keyboard's automatic repeat of a held key.
EMSCRIPTEN_KEEPALIVE int rovidex_key_down(int formElement, int controlElement, int kind,
                                          int character, int letter, int special, int shift,
                                          int repeat) {
    TForm* form = web::FormOf(formElement);
    if (form == nullptr) {
        return web::kKeyDefault;
    }
    const KeyStroke stroke = web::StrokeOf(kind, character, letter, shift);
    const Gesture gesture = Gesture::Key(repeat != 0);
    TControl* control = web::ControlOf(controlElement);
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->KeyWentDown();
    }
    if (IsCopyCommandsKey(stroke.letter, stroke.ctrl, (shift & web::kShiftBit) != 0, stroke.alt)) {
        CopyCommands(*form);
        return web::kKeyHandled;
    }
    if (stroke.kind == KeyStroke::Kind::Tab && !stroke.ctrl && !stroke.alt) {
        web::FocusNext(*form, control, (shift & web::kShiftBit) != 0, FocusEntry::Keyboard);
        return web::kKeyHandled;
    }
    if (IsAcceleratorStroke(stroke)) {
        const char key = stroke.letter != 0 ? stroke.letter : stroke.text;
        if (key != 0 && ApplyAccelerator(*form, key, gesture)) {
            return web::kKeyHandled;
        }
        return web::kKeyDefault;
    }
    if (control == nullptr) {
        return web::kKeyDefault;
    }
    switch (control->GetNative().kind) {
    case TControl::Native::Kind::Edit:
        return web::EditKeyDown(static_cast<TEdit&>(*control), stroke);
    case TControl::Native::Kind::SpinEdit:
        return web::SpinKeyDown(static_cast<TSpinEdit&>(*control), stroke, special);
    case TControl::Native::Kind::Button:
        return web::ButtonKeyDown(static_cast<TButton&>(*control), stroke, special, gesture);
    case TControl::Native::Kind::ListBox:
        return web::ListKeyDown(static_cast<TListBox&>(*control), stroke, special);
    case TControl::Native::Kind::Label:
        break;
    }
    return web::kKeyDefault;
}

EMSCRIPTEN_KEEPALIVE void rovidex_minimise(int formElement) {
    // The title bar's button, the player's own minimise and restore.
    if (TForm* form = web::FormOf(formElement)) {
        web::Minimise(*form, !form->GetNative().minimised);
    }
}

} // extern "C"
