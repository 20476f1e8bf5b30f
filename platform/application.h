// The application object: start-up, the main window and the message loop, and the loop's
// default handling of an error that an event handler lets pass.
#pragma once

#include "rtl/sysutils.h"

#include <QApplication>
#include <functional>
#include <memory>

namespace platform {

class TForm;

class TApplication {
public:
    // Connects to the window system; when the window cannot be shown, says why on standard
    // error and ends the program with exit code 1.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Prepares what every window uses: Qt's own texts in the desktop's language, the program's
    // font, icon and hint timing.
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
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qtApplication;
    std::unique_ptr<TForm> mainForm;
};

// Prepares a Qt application for the program's windows: the window font for the display's
// scale (see fonts.h), the icon, and hints that appear after 500 ms. TApplication::Initialize
// calls it; tests call it too.
void InitializeLookAndFeel();

// The message loop's default handling: the error's message with a full stop added, in a
// message box with an error icon and OK.
void ShowException(const rtl::Exception& error);

// Runs an event handler; an rtl::Exception that it lets pass ends the handler there and is
// shown by ShowException, and the program goes on.
void RunHandler(const std::function<void()>& handler);

} // namespace platform
