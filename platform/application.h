// The application object: start-up, the main window and the message loop, and the loop's
// default handling of an error that an event handler lets pass. Toolkit-neutral: each back end
// supplies the window system through platform/back_end.h.
#pragma once

#include "platform/required.h"
#include "rtl/sysutils.h"

#include <functional>
#include <memory>

namespace platform {

class TForm;

class TApplication {
public:
    // The back end's connection to the window system; only the back end looks inside.
    struct Native;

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

    Native& GetNative() const { return *native; }
    // The back end hands over the connection it made; the application owns it from then on.
    template <class Peer> void AttachNative(std::unique_ptr<Peer> made) {
        native.reset(made.release());
    }

private:
    struct ReleaseNative {
        void operator()(Native* made) const;
    };

    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<Native, ReleaseNative> native;
    std::unique_ptr<TForm> mainForm;
};

// The main window: the form the application made first (CreateForm), from before its creation
// handler runs until the application ends; nullptr before and after.
TForm* MainForm();

// The message loop's default handling: the error's message with a full stop added, in a
// message box with an error icon and OK.
void ShowException(const rtl::Exception& error);

// Runs an event handler; an rtl::Exception that it lets pass ends the handler there and is
// shown by ShowException, and the program goes on.
void RunHandler(const std::function<void()>& handler);

// ---- What the back end provides (platform/back_end.h) ----------------------------------

// application.cpp: start-up, the message loop and the loop's error box.
struct ApplicationFunctions {
    // Connects to the window system. When there is none, prints one line that says why and
    // ends the program with exit code 1.
    Required<void(TApplication&, int& argc, char** argv)> attach;
    Required<void(TApplication::Native*)> release;
    // The toolkit's own texts in the desktop's language, the window font, the icon, the
    // hint's timing.
    Required<void(TApplication&)> initialize;
    // Processes events until the main window (MainForm) is closed; returns the exit code.
    // Every event handler of the program runs inside RunHandler.
    Required<int(TApplication&)> run;
    // A modal box with the error icon, the program's title, OK and ExceptionText(error).
    Required<void(const rtl::Exception&)> showException;
};

extern const ApplicationFunctions kApplicationFunctions;

} // namespace platform
