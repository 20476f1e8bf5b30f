// The copy of the test program is a second page, opened by the page's controller beside this
// one: the routine's name reaches it as the environment variable would, and the controller
// hands back how it ended and what it wrote.
#include "child_process.h"

#include <cstdlib>
#include <emscripten.h>
#include <string>

EM_JS(char*, web_run_child, (const char* request), {
    return Asyncify.handleSleep(function(wakeUp) {
        window.rovidexRunChild(UTF8ToString(request)).then(function(answer) {
            const length = lengthBytesUTF8(answer) + 1;
            const copy = _malloc(length);
            stringToUTF8(answer, copy, length);
            wakeUp(copy);
        });
    });
});

namespace testing_support {

ChildOutcome RunInChildProcess(const std::string& name,
                               const std::vector<EnvironmentChange>& environmentChanges) {
    // The page has no environment of the test run's to pass on or to withhold; the language
    // that LANG names becomes the language of the copy's browser, on a second line.
    std::string request = name;
    for (const auto& [variable, value] : environmentChanges) {
        if (variable == "LANG" && !value.empty()) {
            request += '\n' + value;
        }
    }
    char* answer = web_run_child(request.c_str());
    const std::string text(answer);
    std::free(answer);
    // "<finished> <exited normally> <exit code>", a line break, then what the copy wrote.
    ChildOutcome outcome;
    const std::size_t line = text.find('\n');
    int finished = 0;
    int normally = 0;
    std::sscanf(text.substr(0, line).c_str(), "%d %d %d", &finished, &normally, &outcome.exitCode);
    outcome.finished = finished != 0;
    outcome.exitedNormally = normally != 0;
    outcome.standardOutput = line == std::string::npos ? std::string() : text.substr(line + 1);
    return outcome;
}

} // namespace testing_support
