// The page's elements behind the neutral form and controls. The DOM holds what the player
// sees; these peers hold what the program set, by number of the element they stand for. Only
// the web back end and the tests that drive it include this.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/web/page_codes.h"

#include <functional>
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
    std::vector<TControl*> controls; // in the order they were made
    KeptFocus savedFocus;            // who gets the focus when the window is shown or restored
    bool shown = false;
    // The window's own state: the player minimises and restores it from its title bar too.
    bool minimised = false;
    // Told of each caption the window shows, as it shows it; only the test driver sets it.
    std::function<void()> captionShown;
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
    int left = 0, top = 0, width = 0, height = 0;           // pixels of a 96 dpi screen
    std::function<bool(const rtl::AnsiString&)> textFilter; // TEdit
};

namespace web {

// The control or form an element number stands for, or nullptr.
TControl* ControlOf(int element);
TForm* FormOf(int element);

// The form's control that has the keyboard focus, or nullptr.
TControl* Focused(const TForm& form);

// Keeps the control to get the focus when the form is active again, and gives it the focus
// now when it can take it: a field selects its text as EntrySelectsText says for the entry.
void FocusInto(TControl& control, FocusEntry entry);

// Gives the control the keyboard focus as the window's own restore does: the field's text and
// caret stay as they were.
void GiveBackFocus(TControl& control);

// Whether the control may take the focus now: shown and enabled, on a shown form.
bool CanTakeFocus(const TControl& control);

// Moves the focus on from control to the next one in the tab order that can take it (the
// previous one when backwards), wrapping around; the form itself keeps it when none can.
void FocusNext(TForm& form, const TControl* from, bool backwards, FocusEntry entry);

// The application's main form, or nullptr before it is made.
TForm* MainForm();

// A modal message box with OK; returns when the player has closed it.
void ShowMessageBox(std::string_view text, std::string_view title, bool error, bool englishText);

// Shows a label's or button's caption, its accelerator letter underlined when it has one.
void ShowCaption(const TControl& control, const rtl::AnsiString& caption, bool withAccelerator);

// Minimises the window or restores it, as the program or the player asks.
void Minimise(TForm& form, bool minimise);

// Each kind of control's answer to a key pressed in it; gesture is the key's press as a button
// would be pressed by it.
int EditKeyDown(TEdit& edit, const KeyStroke& stroke);
int SpinKeyDown(TSpinEdit& spin, const KeyStroke& stroke, int special);
int ButtonKeyDown(TButton& button, const KeyStroke& stroke, int special, const Gesture& gesture);
int ListKeyDown(TListBox& list, const KeyStroke& stroke, int special);
// A character inserted without a key (an on-screen keyboard, an input method): the character
// the field takes in its place, or 0.
int EditInserted(TEdit& edit, char character);
int SpinInserted(TSpinEdit& spin, char character);
// The field's text changed; false when it is to be taken back.
bool EditChanged(TEdit& edit, bool typed);
void SpinStep(TSpinEdit& spin, int delta);
void SpinLeft(TSpinEdit& spin);

} // namespace web
} // namespace platform
