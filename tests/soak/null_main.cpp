// Runs the soak test on the null back end, which needs no display.
#include "platform/application.h"
#include "soak.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

int main(int argc, char* argv[]) {
#if defined(__SANITIZE_ADDRESS__)
    // A crash that the sanitizer reports names the events that led to it too.
    __sanitizer_set_death_callback([] { soak::ReportAbruptEnd("the program crashed"); });
#endif
    platform::TApplication application(argc, argv);
    application.Initialize();
    return soak::Main();
}
