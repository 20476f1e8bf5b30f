#include "wizard_model.h"

#include "simulated_game.h"

#include <algorithm>
#include <regex>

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

bool IsPressButtonStep(int step) {
    return step >= 5 && step <= 20 && step % 3 == 2;
}

bool IsRestoreStep(int step) {
    return step >= 7 && step <= 22 && step % 3 == 1;
}

int ButtonOfStep(int step) {
    return IsPressButtonStep(step) ? (step - 2) / 3 : (step - 4) / 3;
}

bool IsPageStep(int step) {
    return step == 0 || step == 1 || step == 2 || step == 4 || IsPressButtonStep(step) ||
           IsRestoreStep(step) || step == 23 || step == 26;
}

bool NextRule::Applies(int step) const {
    return step != 26;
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

std::string ListingFault(const std::vector<std::string>& lines, const engine::ButtonMap& map,
                         const std::string& start, const std::string& target, int maxPresses) {
    // "Megoldás:" in code page 1252.
    static const std::string kSolutionHeader = "Megold\xE1s:";
    static const std::regex pressLine(R"(([0-9]+)\. gomb ([1-6])   ([0-5]{6}) => ([0-5]{6}))");
    if (lines.size() < 5 || lines[0] != "A feladat:" || lines[3] != kSolutionHeader) {
        return "the listing's headers are missing";
    }
    if (lines[1].rfind(start, 0) != 0 || lines[1].find(" " + target + " ") == std::string::npos) {
        return "the task line names other numbers: " + lines[1];
    }
    testing_support::SimulatedGame replay(map, start);
    std::size_t line = 4;
    int presses = 0;
    for (; line < lines.size() && !lines[line].empty(); ++line) {
        std::smatch press;
        if (!std::regex_match(lines[line], press, pressLine)) {
            return "not a press line: " + lines[line];
        }
        ++presses;
        if (std::stoi(press[1]) != presses || press[3] != replay.Board()) {
            return "press line out of order or from another board: " + lines[line];
        }
        replay.Press(std::stoi(press[2]));
        if (press[4] != replay.Board()) {
            return "the board after the press is not " + replay.Board() + ": " + lines[line];
        }
    }
    if (presses == 0 || presses > maxPresses) {
        return "the listing has " + std::to_string(presses) + " presses, the maximum is " +
               std::to_string(maxPresses);
    }
    if (replay.Board() != target) {
        return "the presses end on " + replay.Board() + ", not on the target " + target;
    }
    if (line + 7 != lines.size()) {
        return "the closing directions are not the six lines after an empty one";
    }
    return "";
}

} // namespace soak
