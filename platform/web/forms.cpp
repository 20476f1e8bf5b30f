// The form: a fixed-size box in the page, centred, with the caption as its title bar. The
// page's keys come in here and go to the input rules (platform/input.h).
#include "platform/forms.h"

#include "platform/application.h"
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/web/dom.h"
#include "platform/web/hint.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <emscripten.h>
#include <memory>

namespace platform {
namespace web {
namespace {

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
        FormGoesInactive(form);
    }
    peer.minimised = minimise;
    web_form_set_minimised(peer.element, minimise);
    // A restored window takes the keyboard again, on the control that had it.
    if (!minimise) {
        FormActiveAgain(form);
    }
}

TForm* FormOf(int element) {
    for (TForm* form : Forms()) {
        if (form->GetNative().element == element) {
            return form;
        }
    }
    return nullptr;
}

std::optional<Arrow> ArrowOf(int special) {
    switch (static_cast<SpecialKey>(special)) {
    case SpecialKey::Left:
        return Arrow::Left;
    case SpecialKey::Right:
        return Arrow::Right;
    case SpecialKey::Up:
        return Arrow::Up;
    case SpecialKey::Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

// The input rules' answer as the page's code.
int PageAnswer(const platform::KeyAnswer& answer, const KeyStroke& stroke) {
    switch (answer.action) {
    case KeyAction::Default:
        return kKeyDefault;
    case KeyAction::Handled:
        return kKeyHandled;
    case KeyAction::Type:
        return answer.typed == TypedCharacter(stroke) ? kKeyTyped
                                                      : kKeyReplaced + WidenCharacter(answer.typed);
    }
    return kKeyDefault;
}

namespace {

// The input rules' services: the page keeps the focus within the window.
TControl* FocusedControl(const TForm& form) {
    return ControlOf(web_focused_control(form.GetNative().element));
}

void FocusFormItself(TForm& form) {
    web_form_focus_itself(form.GetNative().element);
}

bool FormTakesFocus(const TForm& form) {
    return form.GetNative().shown && !form.GetNative().minimised;
}

void GiveFocus(TControl& control, FocusEntry entry) {
    control.Owner().Kept().Keep(&control);
    if (web::FormTakesFocus(control.Owner()) && MayTakeFocus(control)) {
        // The page selects the field's text as the focus enters, and again where the field has
        // it already: the program's focus enters it afresh.
        web_control_focus(control.GetNative().element, FocusEntered(control, entry));
    }
}

void Beep() {
    web_beep();
}

rtl::AnsiString DecimalSeparator() {
    return rtl::AnsiString(1, NarrowCharacter(web_decimal_separator()));
}

void Open(TForm& form, int clientWidth, int clientHeight) {
    form.AttachNative(std::make_unique<TForm::Native>(form, clientWidth, clientHeight));
}

void ApplyCaption(TForm& form) {
    Hand(Widen(form.Caption()), web_form_set_caption, form.GetNative().element);
}

void SetAccessibleDescription(TForm& form, const rtl::AnsiString& description) {
    Hand(Widen(description), web_form_set_description, form.GetNative().element);
}

void Show(TForm& form) {
    TForm::Native& peer = form.GetNative();
    const bool first = !peer.shown;
    // The page centres the window; it is centred from the first showing on.
    peer.shown = true;
    if (first) {
        // The lines held back until now are narrowed, before the window's first layout.
        for (TControl* control : form.Controls()) {
            if (control->GetNative().kind == TControl::Native::Kind::Label) {
                ApplyNarrowing(static_cast<TLabel&>(*control));
            }
        }
    }
    web_form_show(peer.element);
    // The control the program gave the focus before the window was shown takes it now.
    if (TControl* kept = form.Kept().ToRestore();
        web::FocusedControl(form) == nullptr && kept != nullptr) {
        kept->SetFocus();
    }
}

void ApplyWindowState(TForm& form) {
    Minimise(form, form.WindowState() == wsMinimized);
}

void ApplyBorderIcons(TForm& form) {
    web_form_set_minimise_box(form.GetNative().element, form.BorderIcons().Contains(biMinimize));
}

void ApplyFormStyle(TForm& form) {
    // The page is the window's only place: nothing on the page can cover it, and a page cannot
    // keep its browser above other windows. The window only carries the style.
    web_form_set_on_top(form.GetNative().element, form.FormStyle() == fsStayOnTop);
}

void ApplyWorkInProgress(TForm& form) {
    web_form_set_work_in_progress(form.GetNative().element, form.WorkInProgress());
}

void ApplyTabOrder(TForm& form) {
    for (TControl* control : form.TabOrder()) {
        web_control_place_in_tab_order(control->GetNative().element);
    }
}

} // namespace
} // namespace web

TForm::Native::Native(TForm& owner, int width, int height)
    : form(owner), element(web_form_create(width, height)), clientWidth(width),
      clientHeight(height) {}

TForm::Native::~Native() {
    web_form_destroy(element);
}

const FormFunctions kFormFunctions{
    .attach = web::Open,
    .release = DeleteNative<TForm::Native>,
    .applyCaption = web::ApplyCaption,
    .applyHint = web::ApplyHint,
    .setAccessibleDescription = web::SetAccessibleDescription,
    .show = web::Show,
    .applyWindowState = web::ApplyWindowState,
    .applyBorderIcons = web::ApplyBorderIcons,
    .applyFormStyle = web::ApplyFormStyle,
    .applyWorkInProgress = web::ApplyWorkInProgress,
    .applyTabOrder = web::ApplyTabOrder,
};

const InputServices kInputServices{
    .giveFocus = web::GiveFocus,
    .focusedControl = web::FocusedControl,
    .focusFormItself = web::FocusFormItself,
    .formTakesFocus = web::FormTakesFocus,
    .beep = web::Beep,
    .decimalSeparator = web::DecimalSeparator,
};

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
    KeyPress key;
    key.stroke = web::StrokeOf(kind, character, letter, shift);
    key.shift = (shift & web::kShiftBit) != 0;
    key.arrow = web::ArrowOf(special);
    key.insert = special == static_cast<int>(web::SpecialKey::Insert);
    key.repeat = repeat != 0;
    return web::PageAnswer(KeyDown(*form, web::ControlOf(controlElement), key), key.stroke);
}

EMSCRIPTEN_KEEPALIVE void rovidex_minimise(int formElement) {
    // The title bar's button, the player's own minimise and restore.
    if (TForm* form = web::FormOf(formElement)) {
        web::Minimise(*form, !form->GetNative().minimised);
    }
}

} // extern "C"
