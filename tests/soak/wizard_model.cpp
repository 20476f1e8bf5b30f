#include "wizard_model.h"

#include "simulated_game.h"

#include <algorithm>

namespace soak {
namespace {

constexpr int kBoardLength = 6;

bool IsBoard(const std::string& text) {
    return text.size() == kBoardLength && IsNumberFieldText(text);
}

// A board whose halves each repeat one digit: the turning button leaves it as it is.
bool OnePressKeeps(const std::string& board) {
    return IsBoard(board) && board[0] == board[1] && board[1] == board[2] && board[3] == board[4] &&
           board[4] == board[5];
}

} // namespace

bool IsNumberFieldText(std::string_view text) {
    return text.size() <= kBoardLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '5'; });
}

bool NextRule::Applies(int step) const {
    return step != testing_support::kSolutionStep;
}

bool NextRule::Expected(int step, const std::string& start, const std::string& target,
                        const std::string& changed) const {
    if (step == 0) {
        // The start page's own rule (both fields hold text) agrees with the pair rule on every
        // way back to it: the numbers were taken by the pair rule and cannot change since.
        return start.size() == kBoardLength && target.size() == kBoardLength && start != target;
    }
    if (IsPressButtonStep(step)) {
        if (!changedNumberRuleRan || changed.size() != kBoardLength) {
            return false;
        }
        if (changed == start && !OnePressKeeps(changed)) {
            return false;
        }
        return changed != target;
    }
    return step != 4;
}

std::string BoardAfterOperation(const std::string& start, int op) {
    engine::ButtonMap map{};
    map[0] = static_cast<std::uint8_t>(op);
    return testing_support::SimulatedGame(map, start).BoardAfter(1);
}

} // namespace soak
