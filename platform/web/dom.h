// The page's functions (page.js) that the back end calls. Text goes over as UTF-16, elements
// by the numbers the page hands out. None of them throws a C++ exception, and they say so: the
// page's exceptions are emulated in JavaScript, and a call that might throw from a function with
// something to clean up goes out through a JavaScript wrapper and back, at a cost.
#pragma once

extern "C" {
void web_initialize() noexcept;
void web_set_hint_timing(int pauseMs, int shownMs) noexcept;
int web_form_create(int clientWidth, int clientHeight) noexcept;
void web_form_destroy(int form) noexcept;
void web_form_set_caption(int form, const char16_t* text, int length) noexcept;
void web_form_set_hint(int form, const char16_t* text, int length) noexcept;
void web_form_show(int form) noexcept;
void web_form_set_minimised(int form, bool minimised) noexcept;
void web_form_set_minimise_box(int form, bool shown) noexcept;
void web_form_focus_itself(int form) noexcept;
void web_form_set_description(int form, const char16_t* text, int length) noexcept;
void web_form_set_on_top(int form, bool onTop) noexcept;
// While set, leaving the page (Back, a reload, closing the tab) asks the browser's own question
// first.
void web_form_set_work_in_progress(int form, bool inProgress) noexcept;

int web_control_create(int form, int kind) noexcept;
void web_control_destroy(int control) noexcept;
void web_control_set_enabled(int control, bool enabled) noexcept;
void web_control_set_visible(int control, bool visible) noexcept;
// select: a field's text is selected, as moving there by Tab selects it.
void web_control_focus(int control, bool select) noexcept;
int web_focused_control(int form) noexcept;
void web_control_set_bounds(int control, int left, int top, int width, int height) noexcept;
void web_control_set_name(int control, const char16_t* text, int length) noexcept;
void web_control_place_in_tab_order(int control) noexcept;
// Said after the control's name and value when it takes the focus, and again when it changes
// while the control has the focus.
void web_control_set_description(int control, const char16_t* text, int length) noexcept;

// A caption with the index of its accelerator letter in the shown text, or -1.
void web_set_caption(int control, const char16_t* text, int length, int accelerator) noexcept;
void web_set_value(int control, const char16_t* text, int length) noexcept;
int web_get_value(int control, char16_t* buffer, int capacity) noexcept;
void web_set_max_length(int control, int length) noexcept;

void web_label_set_centred(int label, bool centred) noexcept;
void web_label_set_for(int label, int field) noexcept;
void web_label_widths(int label, double* natural, double* available) noexcept;
void web_label_set_scale(int label, double scale) noexcept;

void web_spin_set_range(int spin, int minValue, int maxValue) noexcept;
// The number the spin field's text is read as, for a screen reader.
void web_spin_set_now(int spin, int value) noexcept;

void web_list_clear(int list) noexcept;
void web_list_add(int list, const char16_t* text, int length) noexcept;
void web_list_set_item_height(int list, int height) noexcept;

// Puts the text on the clipboard as it is, through a copy of the page's own.
void web_clipboard_write(const char16_t* text, int length) noexcept;
// The browser's first preferred language as a BCP 47 tag, its length returned.
int web_user_language(char16_t* buffer, int capacity) noexcept;
// The platform's own words (rules.h's PlatformWord, by number) and the code of their language,
// which the page shows them in from then on.
void web_set_platform_word(int word, const char16_t* text, int length) noexcept;
void web_set_platform_language(const char16_t* code, int length) noexcept;

void web_beep() noexcept;
int web_decimal_separator() noexcept;
// Opens the box, which holds the window (and the program's end) until the player closes it,
// and returns at once; in a test page the call stack waits until it is closed.
// englishText: the message is the platform's own English rather than the program's Hungarian.
void web_message_box(const char16_t* text, int length, const char16_t* title, int titleLength,
                     bool error, bool englishText) noexcept;
}
