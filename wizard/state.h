// The window's state: the page it shows, and everything the run has found out so far, which
// the search and the identification work on. One plain aggregate that starts at zero, owned
// by the window, so that every test can begin from a fresh instance.
#pragma once

#include "engine/state.h"

#include <cstdint>

namespace wizard {

struct WizardState : engine::PuzzleState {
    std::uint8_t Step = 0; // the wizard's step, 0 to 26, wrapping modulo 256
    // A button's page put up again after its changed number was refused: the button has been
    // pressed, and what the player needs is another look at the board, not another press.
    // Until the player changes the field's text or the page goes.
    bool AskedToLookAgain = false;

    bool operator==(const WizardState&) const = default;
};

} // namespace wizard
