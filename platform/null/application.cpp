// The application object without a window system: nothing to connect to, and a message loop
// with nothing to wait for, which returns at once. Message boxes open over the active form and
// are answered through the hook the test driver sets.
#include "platform/application.h"

#include "platform/back_end.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/null/native.h"
#include "rtl/utf16.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

// No window system to connect to, and none of its texts, fonts or icons to prepare.
struct TApplication::Native {};

namespace null {
namespace {

std::function<void(const MessageBox&)>& Answerer() {
    static std::function<void(const MessageBox&)> answer;
    return answer;
}

bool boxOpen = false;

// The user's language as the C library's locale settings name it, the first one set.
Language UserLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != 0) {
            return LanguageOf(value);
        }
    }
    return LanguageOf({});
}

// The box is modal over its form: the form is inactive while it is open, and the control that
// had the focus gets it back once it is closed.
void ShowBox(MessageBox box) {
    box.owner = ActiveForm();
    TForm* owner = box.owner;
    if (owner != nullptr) {
        FormGoesInactive(*owner);
        owner->GetNative().focused = nullptr;
    }
    boxOpen = true;
    if (Answerer()) {
        Answerer()(box);
    } else {
        std::printf("%s: %s\n", box.title.c_str(), box.text.c_str());
        std::fflush(stdout);
    }
    boxOpen = false;
    if (owner != nullptr) {
        FormActiveAgain(*owner);
    }
}

} // namespace

void SetMessageBoxAnswerer(std::function<void(const MessageBox&)> answer) {
    Answerer() = std::move(answer);
}

bool MessageBoxOpen() {
    return boxOpen;
}

std::u16string& Clipboard() {
    static std::u16string text;
    return text;
}

namespace {

void Connect(TApplication& application, int& /*argc*/, char** /*argv*/) {
    application.AttachNative(std::make_unique<TApplication::Native>());
}

void Initialize(TApplication& /*application*/) {}

int Run(TApplication& /*application*/) {
    // No event will ever come: nothing can close the window, so the loop has nothing to do.
    return 0;
}

void ShowException(const rtl::Exception& error) {
    ShowBox({true, ExceptionText(error), "Rovidex", nullptr});
}

void ShowMessage(const rtl::AnsiString& message, TMsgDlgType type) {
    ShowBox({type == mtError, message, rtl::AnsiString(BoxTitle(type, UserLanguage())), nullptr});
}

void SetClipboardText(const rtl::AnsiString& text) {
    Clipboard() = rtl::ToUtf16(text);
}

} // namespace

} // namespace null

const ApplicationFunctions kApplicationFunctions{
    .attach = null::Connect,
    .release = DeleteNative<TApplication::Native>,
    .initialize = null::Initialize,
    .run = null::Run,
    .showException = null::ShowException,
};

const DialogFunctions kDialogFunctions{
    .messageBox = null::ShowMessage,
};

const ClipboardFunctions kClipboardFunctions{
    .setText = null::SetClipboardText,
    .lineEnd = LineEnd::LineFeed,
};

} // namespace platform
