// Runs the soak test in the page, with the page set up as the program sets it up. The page's
// controller (tests/web/soak.test.mjs) hands over the soak's settings, since a page has no
// environment of its own, and reads the exit code, which the page keeps: the soak waits for its
// input with the call stack suspended, so main returns to the browser long before it ends. A
// fault that aborts the program is reported as the soak's failure, with the events that led to
// it.
#include "platform/application.h"
#include "soak.h"

#include <cstdio>
#include <cstdlib>
#include <emscripten.h>
#include <string>

extern "C" {

// Called by the page when the program aborts, before anything else of it runs.
EMSCRIPTEN_KEEPALIVE void rovidex_soak_aborted(const char* what) {
    soak::ReportAbruptEnd(std::string("the program aborted (") + what + ")");
}

} // extern "C"

// The settings the controller put on the page (window.rovidexSoakSettings, names to values), as
// lines of name=value made with malloc; and the report of an abort.
EM_JS(char*, web_soak_take_settings, (), {
    const settings = window.rovidexSoakSettings || {};
    const lines = Object.keys(settings)
                      .map(function(name) { return name + "=" + String(settings[name]) + "\n"; })
                      .join("");
    const length = lengthBytesUTF8(lines) + 1;
    const copy = _malloc(length);
    stringToUTF8(lines, copy, length);
    Module.onAbort = function(what) {
        const text = String(what);
        const length = lengthBytesUTF8(text) + 1;
        const copy = _malloc(length);
        stringToUTF8(text, copy, length);
        _rovidex_soak_aborted(copy);
    };
    return copy;
});
EM_JS(void, web_soak_ended, (int result), { window.rovidexSoakResult = result; });

int main(int argc, char* argv[]) {
    char* settings = web_soak_take_settings();
    const std::string lines(settings);
    std::free(settings);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = lines.find('\n', start);
        const std::string line = lines.substr(start, end - start);
        if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
        }
        start = end + 1;
    }
    platform::TApplication application(argc, argv);
    application.Initialize();
    const int result = soak::Main();
    std::fflush(stdout);
    web_soak_ended(result);
    return result;
}
