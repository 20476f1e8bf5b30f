// Modal message boxes, and the immediate end of the program.
#pragma once

#include "platform/required.h"
#include "platform/rules.h"
#include "rtl/sysutils.h"

#include <initializer_list>

namespace platform {

// TMsgDlgType (mtInformation, mtError) is in rules.h, beside the titles of its boxes.
enum class TMsgDlgBtn { mbOK };
using TMsgDlgButtons = std::initializer_list<TMsgDlgBtn>;

inline constexpr TMsgDlgBtn mbOK = TMsgDlgBtn::mbOK;

// Shows message (lines broken at the character 13) in a modal box with the icon of its type
// and the given buttons, and returns when the player closes it. There is no help system, so
// the help context is accepted and not used.
void MessageDlg(const rtl::AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                int helpContext);

// Ends the program at once with exitCode: no window is closed and nothing else runs.
[[noreturn]] void Halt(int exitCode);

// ---- What the back end provides (platform/back_end.h) ----------------------------------

// dialogs.cpp.
struct DialogFunctions {
    // A modal box over the main window with the type's icon, BoxTitle(type, language) and
    // OK, returning when it is closed; the focus goes back to the control that had it.
    Required<void(const rtl::AnsiString& message, TMsgDlgType type)> messageBox;
};

extern const DialogFunctions kDialogFunctions;

} // namespace platform
