// Start-up: the application object, the one main window, the message loop.
#include "platform/application.h"
#include "wizard/main_window.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would stop with a plugin error that tells a player nothing.
bool HasDisplay() {
#if defined(__linux__) || defined(__FreeBSD__)
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr ||
           std::getenv("WAYLAND_DISPLAY") != nullptr;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "rovidex: no display to show the window on (DISPLAY and "
                             "WAYLAND_DISPLAY are not set)\n");
        return 1;
    }
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(wizard::Form1);
    Application.Run();
    return 0;
}
