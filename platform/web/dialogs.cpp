// Message boxes: a modal box over the page. A page has no nested event loop: the box holds the
// window, so that no other handler of it runs until the box is closed, and MessageDlg returns
// at once. The wizard's steps do nothing after a box but end (the handler, or the program, whose
// end the page holds until the box is closed); a test page suspends the call stack instead.
#include "platform/dialogs.h"

#include "platform/back_end.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

namespace platform {
namespace web {

void ShowMessageBox(std::string_view text, std::string_view title, bool error, bool englishText) {
    const std::u16string wideText = Widen(text);
    const std::u16string wideTitle = Widen(title);
    web_message_box(wideText.data(), static_cast<int>(wideText.size()), wideTitle.data(),
                    static_cast<int>(wideTitle.size()), error, englishText);
}

namespace {

void ShowMessage(const rtl::AnsiString& message, TMsgDlgType type) {
    // OK is the one button there is: the box always offers it.
    ShowMessageBox(message, BoxTitle(type, UserLanguage()), type == TMsgDlgType::mtError, false);
}

} // namespace
} // namespace web

const DialogFunctions kDialogFunctions{
    .messageBox = web::ShowMessage,
};

} // namespace platform
