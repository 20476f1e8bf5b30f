#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void Halt(int exitCode) {
    // Nothing is closed and no destructor runs; only what was written is kept.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
