// The application object: start-up, the main window and the message loop, and the loop's
// default handling of an error that an event handler lets pass. Toolkit-neutral: each back end
// (platform/qt, platform/win32, platform/web) supplies the definitions.
#pragma once

#include "rtl/sysutils.h"

#include <functional>
#include <memory>

namespace platform {

class TForm;

class TApplication {
public:
    // Connects to the window system. When there is none to show a window on, prints one line
    // that says why and ends the program with exit code 1.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares what every window uses: the toolkit's own texts in the desktop's language, the
    // program's font, icon and hint timing.
    void Initialize();

    // Creates the form, lets ref designate it before its creation handler runs, and makes it
    // the main window.
    template <class Form> void CreateForm(Form*& ref) {
        auto form = std::make_unique<Form>();
        ref = form.get();
        Adopt(std::move(form));
        ref->DoCreate();
    }

    // Runs the message loop until the main window is closed.
    int Run();

private:
    struct Native;

    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<Native> native;
    std::unique_ptr<TForm> mainForm;
};

// The message loop's default handling: the error's message with a full stop added, in a
// message box with an error icon and OK.
void ShowException(const rtl::Exception& error);

// Runs an event handler; an rtl::Exception that it lets pass ends the handler there and is
// shown by ShowException, and the program goes on.
void RunHandler(const std::function<void()>& handler);

} // namespace platform
