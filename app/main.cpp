// Start-up: the application object, the one main window, the message loop.
#include "platform/application.h"
#include "wizard/main_window.h"

int main(int argc, char* argv[]) {
    platform::TApplication Application(argc, argv);
    Application.Initialize();
    Application.CreateForm(wizard::Form1);
    Application.Run();
    return 0;
}
