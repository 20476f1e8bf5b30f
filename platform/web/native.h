// The page's elements behind the neutral form and controls. The DOM holds what the player
// sees; these peers hold what the program set, by number of the element they stand for. Only
// the web back end and the tests that drive it include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/rules.h"
#include "platform/web/page_codes.h"

#include <string_view>
#include <vector>

namespace platform {

// The window: a fixed-size box in the page with the caption as its title bar.
struct TForm::Native {
    Native(TForm& owner, int clientWidth, int clientHeight);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TForm& form;
    int element = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool shown = false;
    // The window's own state: the player minimises and restores it from its title bar too.
    bool minimised = false;
};

// A control's element on its form.
struct TControl::Native {
    using Kind = web::ControlKind;

    Native(TControl& owner, Kind kind);
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    TControl& control;
    Kind kind;
    int element = 0;
    bool enabled = true;
    bool visible = true;
    int left = 0, top = 0, width = 0, height = 0; // pixels of a 96 dpi screen
    // A label's narrowing as the page draws it (1: none).
    double narrowing = 1;
};

namespace web {

// The control or form an element number stands for, or nullptr.
TControl* ControlOf(int element);
TForm* FormOf(int element);

// A modal message box with OK; returns when the player has closed it.
void ShowMessageBox(std::string_view text, std::string_view title, bool error, bool englishText);

// Shows a label's or button's caption, its accelerator letter underlined when it has one.
void ShowCaption(const TControl& control, const rtl::AnsiString& caption, bool withAccelerator);

// Narrows a label's caption to fit its width, once its window is shown.
void ApplyNarrowing(TLabel& label);

// Minimises the window or restores it, as the program or the player asks.
void Minimise(TForm& form, bool minimise);

} // namespace web
} // namespace platform
