/*
 * Fills one table of routines by name at registration and looks them up at a run; registering a
 * name again replaces its routine.
 */
#include "child_routines.h"

#include <cstdio>
#include <map>

namespace testing_support {
namespace {

// Built on first use, so that registrations made during static initialisation find it in whatever
// order they run.
std::map<std::string, ChildRoutine>& Routines() {
    static std::map<std::string, ChildRoutine> routines;
    return routines;
}

} // namespace

bool RegisterChildRoutine(const std::string& name, ChildRoutine routine) {
    Routines()[name] = routine;
    return true;
}

int RunChildRoutine(const std::string& name) {
    const auto found = Routines().find(name);
    if (found == Routines().end()) {
        std::fprintf(stderr, "no child routine named '%s'\n", name.c_str());
        return 125;
    }
    return found->second();
}

} // namespace testing_support
