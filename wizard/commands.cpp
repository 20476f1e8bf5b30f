#include "wizard/commands.h"

#include "wizard/pages.h"
#include "wizard/texts.h"

namespace wizard {
namespace {

constexpr int kButtons = 6;
// The restore page's presses: with the one before, six, and every operation comes back to
// where it began after six.
constexpr int kRestorePresses = 5;

rtl::AnsiString Press(int button) {
    return rtl::AnsiString(texts::kPressCommand) + rtl::IntToStr(button);
}

} // namespace

std::vector<rtl::AnsiString> GameCommands(const WizardState& state) {
    std::vector<rtl::AnsiString> commands;
    if (state.Step == kSolutionStep) {
        // The listing's lines, press by press: a press of no button is no line there either.
        for (int p = 1; p <= engine::kMaxPressLimit; ++p) {
            if (state.Presses[p] != 0) {
                commands.push_back(Press(state.Presses[p]));
            }
        }
        return commands;
    }
    for (int k = 1; k <= kButtons; ++k) {
        const int presses = state.Step == PressButtonStep(k) ? 1
                            : state.Step == RestoreStep(k)   ? kRestorePresses
                                                             : 0;
        if (presses == 0) {
            continue;
        }
        // After a refused number the button has been pressed already: a second press would
        // move the board again, and the next number would be refused too.
        if (!state.AskedToLookAgain || state.Step != PressButtonStep(k)) {
            commands.assign(static_cast<std::size_t>(presses), Press(k));
        }
        commands.emplace_back(texts::kLookCommand);
        break;
    }
    return commands;
}

} // namespace wizard
