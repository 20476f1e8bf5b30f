#include "platform/dialogs.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void MessageDlg(const rtl::AnsiString& message, TMsgDlgType type, TMsgDlgButtons /*buttons*/,
                int /*helpContext*/) {
    // OK is the only button there is, and there is no help system.
    kDialogFunctions.messageBox(message, type);
}

void Halt(int exitCode) {
    // Nothing is closed and no destructor runs; only what was written is kept.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
