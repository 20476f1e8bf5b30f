// What the wizard must show, told from its rules rather than from its code, for every test that
// plays it through: the window tests, the soak's model and the desktop play-through's game.
// Which page a step shows, and what the solution listing says for a solved puzzle.
#pragma once

#include "engine/board.h"
#include "simulated_game.h"
#include "wizard/texts.h"

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The step of the solution listing, the wizard's last.
inline constexpr int kSolutionStep = 26;

// What a page looks like, told from its step alone.
enum class PageKind { Start, MaxPresses, Ready, Unsolvable, PressButton, Restore, FinalNotice };

struct PageAt {
    PageKind kind;
    int button = 0; // of the press-button and restore pages
};

// The page a step shows; none for the listing's step, nor for the steps between pages (the
// searches and the identifications), which run inside a click and are never shown.
inline std::optional<PageAt> PageOfStep(int step) {
    switch (step) {
    case 0:
        return PageAt{PageKind::Start};
    case 1:
        return PageAt{PageKind::MaxPresses};
    case 2:
        return PageAt{PageKind::Ready};
    case 4:
        return PageAt{PageKind::Unsolvable};
    case 23:
        return PageAt{PageKind::FinalNotice};
    default:
        break;
    }
    if (step >= 5 && step <= 20 && step % 3 == 2) {
        return PageAt{PageKind::PressButton, (step - 2) / 3};
    }
    if (step >= 7 && step <= 22 && step % 3 == 1) {
        return PageAt{PageKind::Restore, (step - 4) / 3};
    }
    return std::nullopt;
}

// The steps on which the wizard waits for the player.
inline bool IsPageStep(int step) {
    return step == kSolutionStep || PageOfStep(step).has_value();
}

inline bool IsPressButtonStep(int step) {
    const auto page = PageOfStep(step);
    return page && page->kind == PageKind::PressButton;
}

inline bool IsRestoreStep(int step) {
    const auto page = PageOfStep(step);
    return page && page->kind == PageKind::Restore;
}

// The in-game button of a press-button or restore page, or 0.
inline int ButtonOfStep(int step) {
    const auto page = PageOfStep(step);
    return page ? page->button : 0;
}

// The listing for a solution, one string a line in the program's code page: the task, the
// presses of the buttons in order replayed from start on a game whose buttons perform map, each
// with the board before and after it, and the closing directions.
inline std::vector<std::string> SolutionListing(const engine::ButtonMap& map,
                                                const std::string& start, const std::string& target,
                                                const std::vector<int>& buttons) {
    namespace texts = wizard::texts;
    std::vector<std::string> listing = {
        std::string(texts::kTaskHeader),
        start + std::string(texts::kTaskFrom) + target + std::string(texts::kTaskTo),
        "",
        std::string(texts::kSolutionHeader),
    };
    SimulatedGame game(map, start);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string before = game.Board();
        game.Press(buttons[i]);
        listing.push_back(std::to_string(i + 1) + std::string(texts::kPressInfix) +
                          std::to_string(buttons[i]) + std::string(texts::kPressGap) + before +
                          std::string(texts::kPressArrow) + game.Board());
    }
    listing.emplace_back();
    for (const auto& closing : texts::kClosingDirections) {
        listing.emplace_back(closing);
    }
    return listing;
}

// Checks a solution listing, one string a line in the program's code page: between one press
// and maxPresses, which replayed from start on a game whose buttons perform map end on target,
// each line as SolutionListing gives it. Returns what is wrong, or an empty string.
inline std::string ListingFault(const std::vector<std::string>& lines, const engine::ButtonMap& map,
                                const std::string& start, const std::string& target,
                                int maxPresses) {
    static const std::regex pressLine(R"(([0-9]+)\. gomb ([1-6])   ([0-5]{6}) => ([0-5]{6}))");
    std::vector<int> buttons;
    for (std::size_t line = 4; line < lines.size() && !lines[line].empty(); ++line) {
        std::smatch press;
        if (!std::regex_match(lines[line], press, pressLine)) {
            return "not a press line: " + lines[line];
        }
        buttons.push_back(std::stoi(press[2]));
    }
    if (buttons.empty() || static_cast<int>(buttons.size()) > maxPresses) {
        return "the listing has " + std::to_string(buttons.size()) + " presses, the maximum is " +
               std::to_string(maxPresses);
    }
    const std::vector<std::string> expected = SolutionListing(map, start, target, buttons);
    for (std::size_t i = 0; i < expected.size() || i < lines.size(); ++i) {
        if (i >= lines.size() || i >= expected.size() || lines[i] != expected[i]) {
            return "line " + std::to_string(i) + " is \"" + (i < lines.size() ? lines[i] : "") +
                   "\", not \"" + (i < expected.size() ? expected[i] : "") + "\"";
        }
    }
    SimulatedGame replay(map, start);
    for (int button : buttons) {
        replay.Press(button);
    }
    if (replay.Board() != target) {
        return "the presses end on " + replay.Board() + ", not on the target " + target;
    }
    return "";
}

} // namespace testing_support
