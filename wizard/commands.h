// The game's commands that the page shown asks the player to type, as the clipboard gets them
// on Ctrl+Shift+C: written once, from the run's state alone, for every back end.
#pragma once

#include "rtl/sysutils.h"
#include "wizard/state.h"

#include <vector>

namespace wizard {

// The commands of the page the step stands for, in the order the player types them:
// - a press-button page: one press of its button, then a look at the board; put up again after
//   a refused number, only the look (the button has been pressed), until the field changes;
// - a restore page: five presses of its button, then a look at the board;
// - the listing: the solution's presses in order, one line each, as the listing shows them;
// - any other page: none.
std::vector<rtl::AnsiString> GameCommands(const WizardState& state);

} // namespace wizard
