// Runs the soak test on Win32, in this one thread whose message queue the driver works
// through, under Wine or on Windows. A crash is reported as the soak's failure, with the events
// that led to it, and ends the process at once: no debugger is asked to step in.
#include "platform/application.h"
#include "soak.h"

#include <cstdio>
#include <windows.h>

namespace {

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* exception) {
    char what[96];
    std::snprintf(what, sizeof what, "the program crashed (exception 0x%08lX at %p)",
                  static_cast<unsigned long>(exception->ExceptionRecord->ExceptionCode),
                  exception->ExceptionRecord->ExceptionAddress);
    soak::ReportAbruptEnd(what);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

int main(int argc, char* argv[]) {
    SetUnhandledExceptionFilter(ReportCrash);
    platform::TApplication application(argc, argv);
    application.Initialize();
    return soak::Main();
}
