// Modal message boxes, and the immediate end of the program.
#pragma once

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

} // namespace platform
