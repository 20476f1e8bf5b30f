// The application object in a page: the browser is the window system, and its event loop is
// the message loop. Run hands the thread back to the browser with the program kept alive;
// the page's events then call into the program.
#include "platform/application.h"

#include "platform/back_end.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/rules.h"
#include "platform/web/dom.h"
#include "platform/web/hint.h"
#include "platform/web/native.h"
#include "platform/web/text.h"

#include <emscripten.h>

namespace platform {

// A page always has its document to show the window in, so there is nothing to connect.
struct TApplication::Native {};

namespace web {
namespace {

constexpr std::string_view kProgramTitle = "Rovidex";

// The page shows the platform's own words (its title bar's buttons, the boxes' icons, the note
// once the program has ended) in the player's language.
void InstallPlatformWords() {
    const Language language = UserLanguage();
    for (const PlatformWord word :
         {PlatformWord::Information, PlatformWord::Error, PlatformWord::Minimise,
          PlatformWord::Restore, PlatformWord::Close, PlatformWord::ProgramEnded,
          PlatformWord::StartAgain}) {
        const std::u16string wide = Widen(WordOf(word, language));
        web_set_platform_word(static_cast<int>(word), wide.data(), static_cast<int>(wide.size()));
    }
    const std::u16string code = Widen(LanguageCode(language));
    web_set_platform_language(code.data(), static_cast<int>(code.size()));
}

void ShowException(const rtl::Exception& error) {
    // The message is the run-time library's, which speaks English.
    ShowMessageBox(ExceptionText(error), kProgramTitle, true, true);
}

void Connect(TApplication& application, int& /*argc*/, char** /*argv*/) {
    application.AttachNative(std::make_unique<TApplication::Native>());
}

void Initialize(TApplication& /*application*/) {
    web_initialize();
    InstallPlatformWords();
    InstallHintTiming();
}

int Run(TApplication& /*application*/) {
    // Nothing after this runs: main's objects, the window among them, stay as they are while
    // the browser delivers the page's events, until the page is closed or the program ends.
    emscripten_exit_with_live_runtime();
    return 0;
}

} // namespace
} // namespace web

const ApplicationFunctions kApplicationFunctions{
    .attach = web::Connect,
    .release = DeleteNative<TApplication::Native>,
    .initialize = web::Initialize,
    .run = web::Run,
    .showException = web::ShowException,
};

} // namespace platform

extern "C" {

// The window's close box: closing the main window ends the program, as on the desktop.
EMSCRIPTEN_KEEPALIVE void rovidex_close(int formElement) {
    if (platform::web::FormOf(formElement) == platform::MainForm()) {
        platform::Halt(0);
    }
}

} // extern "C"
