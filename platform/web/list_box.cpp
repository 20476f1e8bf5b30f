// TListBox: a list of lines. Ctrl+C (and Ctrl+Insert) copies every line, so the player can
// paste the whole listing beside the game; the context menu (page.js) offers that copy and
// the copy of the form's commands.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <emscripten.h>

namespace platform {
namespace web {
namespace {

void ApplyItemHeight(TListBox& list) {
    web_list_set_item_height(list.GetNative().element, list.ItemHeight());
}

void Attach(TListBox& list) {
    list.AttachNative(std::make_unique<TControl::Native>(list, TControl::Native::Kind::ListBox));
    ApplyItemHeight(list);
}

void ApplyLines(TListBox& list) {
    const int element = list.GetNative().element;
    web_list_clear(element);
    for (const rtl::AnsiString& line : list.Items().Lines()) {
        const std::u16string wide = Widen(line);
        web_list_add(element, wide.data(), static_cast<int>(wide.size()));
    }
}

} // namespace
} // namespace web

const ListBoxFunctions kListBoxFunctions{
    .attach = web::Attach,
    .applyItemHeight = web::ApplyItemHeight,
    .applyLines = web::ApplyLines,
};

} // namespace platform

using namespace platform;

extern "C" {

// What the list's copy puts on the clipboard, as a UTF-16 string that ends with a 0.
EMSCRIPTEN_KEEPALIVE const char16_t* rovidex_copy_text(int element) {
    static std::u16string text;
    text.clear();
    if (auto* list = dynamic_cast<TListBox*>(web::ControlOf(element))) {
        text = web::Widen(CopyText(list->Items().Lines()));
    }
    return text.c_str();
}

// The caption of the list's context menu entry (0: the copy of every line, 1: the copy of the
// form's commands) as the menu shows it, or an empty string when the list has no menu.
EMSCRIPTEN_KEEPALIVE const char16_t* rovidex_list_menu_caption(int element, int entry) {
    static std::u16string caption;
    caption.clear();
    if (auto* list = dynamic_cast<TListBox*>(web::ControlOf(element))) {
        caption = web::Widen(WithoutAccelerator(entry == 0 ? list->CopyLinesCaption()
                                                           : list->CopyCommandsCaption()));
    }
    return caption.c_str();
}

// The menu's copy of the commands.
EMSCRIPTEN_KEEPALIVE void rovidex_copy_commands(int element) {
    if (auto* list = dynamic_cast<TListBox*>(web::ControlOf(element))) {
        CopyCommands(list->Owner());
    }
}

} // extern "C"
