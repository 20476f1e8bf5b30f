// The game's commands of each page, on their own: the window tests show them reaching the
// clipboard through real keys and menus.
#include "platform/rules.h"
#include "wizard/commands.h"
#include "wizard/pages.h"
#include "wizard/texts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<rtl::AnsiString>;

// Sets the step alone and leaves the presses at their defaults, from which the table's listing
// case expects no commands.
wizard::WizardState AtStep(int step) {
    wizard::WizardState state;
    state.Step = static_cast<std::uint8_t>(step);
    return state;
}

// Buttons 1 and 6 stand for the ends of the range. Each is pressed once on its press page and five
// times on its restore page, six in all, with one look at the board closing each list. Step 27
// checks that a number beyond the pages gives an empty list.
TEST(GameCommands, EachPageGivesWhatItAsksThePlayerToType) {
    const struct {
        const char* page;
        int step;
        Lines commands;
    } cases[] = {
        {"start", wizard::kStartStep, {}},
        {"max presses", wizard::kMaxPressesStep, {}},
        {"ready", wizard::kReadyStep, {}},
        {"unsolvable", wizard::kUnsolvableStep, {}},
        {"press button 1", wizard::PressButtonStep(1), {"gomb 1", "nez tabla"}},
        {"identify button 1", wizard::IdentifyStep(1), {}},
        {"restore 1",
         wizard::RestoreStep(1),
         {"gomb 1", "gomb 1", "gomb 1", "gomb 1", "gomb 1", "nez tabla"}},
        {"press button 6", wizard::PressButtonStep(6), {"gomb 6", "nez tabla"}},
        {"restore 6",
         wizard::RestoreStep(6),
         {"gomb 6", "gomb 6", "gomb 6", "gomb 6", "gomb 6", "nez tabla"}},
        {"final notice", wizard::kFinalNoticeStep, {}},
        {"final search", wizard::kFinalSearchStep, {}},
        {"listing without presses", wizard::kSolutionStep, {}},
        {"past the last step", 27, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wizard::GameCommands(AtStep(c.step)), c.commands) << c.page;
    }
}

TEST(GameCommands, TheListingGivesThePressesInOrderSkippingTheEmptyOnes) {
    wizard::WizardState state = AtStep(wizard::kSolutionStep);
    // The listing leaves out a press of no button, wherever it stands.
    state.Presses = {0, 3, 0, 3, 6, 1, 0, 0, 0, 2};
    // The five nonzero entries 3, 3, 6, 1 and 2 keep their order, and the repeated 3 stays two
    // commands. No look at the board follows here, unlike on the press pages.
    EXPECT_EQ(wizard::GameCommands(state),
              (Lines{"gomb 3", "gomb 3", "gomb 6", "gomb 1", "gomb 2"}));
    // The presses count only on the listing.
    state.Step = wizard::kFinalNoticeStep;
    // The presses are still stored, so the empty list can come only from the step.
    EXPECT_EQ(wizard::GameCommands(state), Lines{});
}

// The commands are the words the pages name between slashes, so that what the player pastes
// is what the page says to type.
TEST(GameCommands, AreTheWordsThePagesShow) {
    for (int k = 1; k <= 6; ++k) {
        const std::string press = std::string(wizard::texts::kPressCommand) + std::to_string(k);
        const wizard::Page page = wizard::PressButtonPage(k);
        // The first button's page names the command two lines further down than the others do.
        const std::string named = k == 1 ? page.lines[4] : page.lines[2];
        // Searching with both slashes matches the whole command: without the closing one, "gomb 1"
        // would also be found in "gomb 12".
        EXPECT_NE(named.find("/" + press + "/"), std::string::npos) << named;
        const std::string restore = wizard::RestorePage(k, "012345").lines[1];
        // Compared whole, so the count of five, the separators and the trailing blank all matter.
        EXPECT_EQ(restore,
                  "/" + press + ", " + press + ", " + press + ", " + press + ", " + press + "/ ")
            << restore;
    }
    const std::string look = "/" + std::string(wizard::texts::kLookCommand) + "/";
    EXPECT_NE(wizard::PressButtonPage(1).lines[5].find(look), std::string::npos);
}

// The line end is an argument, so both kinds are checked on whichever platform runs the test. The
// last line gets one too, while an empty list gives empty text and not a lone line end.
TEST(ClipboardLines, EveryLineEndsAsThePlatformEndsLines) {
    using platform::LineEnd;
    EXPECT_EQ(platform::ClipboardLines({"gomb 2", "nez tabla"}, LineEnd::LineFeed),
              "gomb 2\nnez tabla\n");
    EXPECT_EQ(platform::ClipboardLines({"gomb 2", "nez tabla"}, LineEnd::CarriageReturnLineFeed),
              "gomb 2\r\nnez tabla\r\n");
    EXPECT_EQ(platform::ClipboardLines({}, LineEnd::CarriageReturnLineFeed), "");
}

// Each refused row differs from the accepted first one in a single respect: Shift missing, Ctrl
// missing, Alt added, another letter, or 0 for the letter.
TEST(CopyCommandsKey, IsCtrlShiftCAlone) {
    const struct {
        char letter;
        bool ctrl, shift, alt;
        bool copies;
    } cases[] = {{'C', true, true, false, true},   {'C', true, false, false, false},
                 {'C', false, true, false, false}, {'C', true, true, true, false},
                 {'V', true, true, false, false},  {0, true, true, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsCopyCommandsKey(c.letter, c.ctrl, c.shift, c.alt), c.copies)
            << c.letter << c.ctrl << c.shift << c.alt;
    }
}

} // namespace
