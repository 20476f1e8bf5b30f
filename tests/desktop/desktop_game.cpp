// The simulated game for the desktop play-through, which types into the real program as a
// player does and so has to know what the in-game board would show:
//   desktop_game <hidden map> <start> <target> <max presses>
// The hidden map names the operation of buttons 1 to 6, such as 425163. Prints, one a line:
//   presses-needed <n>          the fewest presses from the start to the target (any map)
//   changed <k> <number>        the board after one press of button k on the start board
//   listing <line>              each line the solution listing should show, in UTF-8
//   page <name> <line>          each non-empty instruction line of a page, in UTF-8: start,
//                               max-presses, ready, out-of-reach, press-<k>, restore-<k>
//                               (with the start number as typed), final-notice
//   hint <line>                 the first line of the window's hint, in UTF-8
// The listing's presses are the engine's search over the hidden map, replayed on the game's
// board; the program finds the same presses only if it identified the hidden map from the
// numbers typed into it. Exits with 1, saying why, when the puzzle cannot be played through.
#include "engine/search.h"
#include "simulated_game.h"
#include "wizard/pages.h"
#include "wizard/texts.h"
#include "wizard_oracle.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Code page 1252 to UTF-8. The bytes 0x80 to 0x9F are the code page's own; the rest are
// Latin-1.
std::string Utf8(std::string_view text) {
    static constexpr std::array<char16_t, 32> kHighControls = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char32_t code = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

class SilentDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString&) override {}
    void RestoreNormalAppearance() override {}
};

bool IsBoard(const std::string& text) {
    return text.size() == engine::kBoardDigits &&
           text.find_first_not_of("012345") == std::string::npos;
}

void PrintPage(const std::string& name, const wizard::Page& page) {
    for (const rtl::AnsiString& line : page.lines) {
        if (!line.empty()) {
            std::cout << "page " << name << ' ' << Utf8(line) << '\n';
        }
    }
}

int Refuse(const std::string& why) {
    std::cerr << "desktop_game: " << why << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        return Refuse("usage: desktop_game <hidden map> <start> <target> <max presses>");
    }
    const std::string mapText = argv[1];
    const std::string start = argv[2];
    const std::string target = argv[3];
    const int maxPresses = std::atoi(argv[4]);

    engine::ButtonMap hidden{};
    if (mapText.size() != hidden.size() ||
        mapText.find_first_not_of("123456") != std::string::npos) {
        return Refuse("the hidden map is six operation numbers 1 to 6: " + mapText);
    }
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        hidden[i] = static_cast<std::uint8_t>(mapText[i] - '0');
        if (mapText.find(mapText[i]) != i) {
            return Refuse("the hidden map names an operation twice: " + mapText);
        }
    }
    if (!IsBoard(start) || !IsBoard(target) || start == target) {
        return Refuse("the start and the target are two different boards");
    }
    if (maxPresses < engine::kFewestMaxPresses || maxPresses > engine::kMostMaxPresses) {
        return Refuse("the largest number of presses is 3 to 9");
    }
    if (testing_support::PuzzleMaker::AnyButtonKeeps(hidden, start) ||
        !testing_support::PuzzleMaker::IsUsableTarget(hidden, start, target)) {
        return Refuse("a button keeps the start, or one press makes the target: choose others");
    }

    std::cout << "presses-needed " << testing_support::PressesNeeded(start, target) << '\n';
    const testing_support::SimulatedGame atStart(hidden, start);
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        std::cout << "changed " << k << ' ' << atStart.BoardAfter(k) << '\n';
    }
    PrintPage("start", wizard::StartPage());
    PrintPage("max-presses", wizard::MaxPressesPage());
    PrintPage("ready", wizard::ReadyPage());
    PrintPage("out-of-reach", wizard::UnsolvablePage());
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        PrintPage("press-" + std::to_string(k), wizard::PressButtonPage(k));
        PrintPage("restore-" + std::to_string(k), wizard::RestorePage(k, start));
    }
    PrintPage("final-notice", wizard::FinalNoticePage());
    std::cout << "hint " << Utf8(wizard::texts::kHintFirstLine) << '\n';

    engine::PuzzleState state;
    SilentDisplay display;
    if (engine::FindPressSequence(state, display, hidden, static_cast<std::uint8_t>(maxPresses),
                                  start, target) == 0) {
        return Refuse("no sequence of at most " + std::to_string(maxPresses) +
                      " presses reaches the target");
    }

    std::vector<int> buttons;
    for (int p = 1; p <= engine::kMaxPressLimit; ++p) {
        if (const int button = state.Presses[static_cast<std::size_t>(p)]; button != 0) {
            buttons.push_back(button);
        }
    }
    testing_support::SimulatedGame game(hidden, start);
    for (int button : buttons) {
        game.Press(button);
    }
    if (game.Board() != target || buttons.empty()) {
        return Refuse("the engine's presses do not reach the target on the game's board");
    }
    for (const std::string& listed :
         testing_support::SolutionListing(hidden, start, target, buttons)) {
        std::cout << "listing " << Utf8(listed) << '\n';
    }
    return 0;
}
