// A player's ordinary slips: a double-click where one click was meant, a key held a moment
// too long, an emptied maximum-presses field. Each must cost nothing: one gesture presses a
// button once, and the field shows the number the search will use before it is used.
#include "case_name.h"
#include "simulated_game.h"
#include "window_fixture.h"
#include "wizard/pages.h"

#include <string>

using testing_support::kAlt;
using testing_support::Key;
using testing_support::Puzzle;
using testing_support::PuzzleMaker;
using testing_support::SeenMessage;
using testing_support::SimulatedGame;
using testing_support::WindowDriver;
using testing_support::WindowTest;

namespace {

class Slips : public WindowTest {
protected:
    void UsePuzzle(const std::string& start, const std::string& target) {
        puzzle.start = start;
        puzzle.target = target;
        game = SimulatedGame(puzzle.hidden, start);
    }

    // Does in the game and in the fields what the current page asks for, short of Next.
    void FillCurrentPage() {
        const int step = form->State.Step;
        if (step == wizard::kStartStep) {
            TypeInto(*form->Edit1, puzzle.start);
            TypeInto(*form->Edit2, puzzle.target);
        } else if (step >= wizard::PressButtonStep(1) && step <= wizard::RestoreStep(6)) {
            const int k = (step - 2) / 3;
            if (step == wizard::PressButtonStep(k)) {
                game.Press(k);
                TypeInto(*form->Edit3, game.Board());
            } else if (step == wizard::RestoreStep(k)) {
                game.Press(k, 5);
            }
        }
    }

    // Plays page after page with single clicks on Next until the step shows.
    void PlayTo(int step) {
        for (int pages = 0; form->State.Step != step; ++pages) {
            ASSERT_LT(pages, 40) << "never reached step " << step;
            FillCurrentPage();
            ExpectNoMessages([this] { ClickNext(); });
        }
    }

    void ExpectNoMessages(const std::function<void()>& action) {
        for (const SeenMessage& message : AnsweringMessages(action)) {
            ADD_FAILURE() << "unexpected message: " << message.text;
        }
    }

    // A key held on whatever has the focus: its press, repeats, and its release.
    void Hold(WindowDriver::Keystroke stroke, int repeats) {
        stroke.repeats = repeats;
        driver->KeystrokeDown(stroke);
        driver->KeystrokeUp(*form, stroke);
    }

    Puzzle puzzle = PuzzleMaker(2212).Shuffled(6);
    SimulatedGame game{puzzle.hidden, puzzle.start};
};

// ---- A double-click presses once --------------------------------------------------------------
// Only pages whose Next leads to a page with Next enabled are worth a case: elsewhere the second
// click falls on a disabled button whatever the rule.

struct DoubleClickCase {
    const char* name;
    int step;     // the page the double-click lands on, its numbers typed
    int expected; // the one page on
};

class DoubleClickOnNext : public Slips, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(DoubleClickOnNext, MovesOnePageAndTheGameGoesOnRight) {
    const DoubleClickCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayTo(c.step));
    FillCurrentPage();
    ASSERT_TRUE(form->Button2->Enabled());

    ExpectNoMessages([this] { driver->DoubleClickAt(*form, form->Button2, 0.5, 0.5); });
    EXPECT_EQ(form->State.Step, c.expected);
    // The second click is no click at all: it does not take the focus from where the new
    // page put it either.
    if (c.expected == wizard::kMaxPressesStep) {
        EXPECT_TRUE(HasFocus(*form->SpinEdit1));
    }

    // The slip cost nothing: the rest of the game finds the whole map.
    ASSERT_NO_FATAL_FAILURE(PlayTo(wizard::kSolutionStep));
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        EXPECT_EQ(form->State.ButtonOp[static_cast<std::size_t>(k)],
                  puzzle.hidden[static_cast<std::size_t>(k - 1)])
            << "button " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, DoubleClickOnNext,
    ::testing::Values(
        DoubleClickCase{"StartPage", wizard::kStartStep, wizard::kMaxPressesStep},
        DoubleClickCase{"MaxPressesPage", wizard::kMaxPressesStep, wizard::kReadyStep},
        DoubleClickCase{"PressButtonPage", wizard::PressButtonStep(1), wizard::RestoreStep(1)},
        DoubleClickCase{"LaterPressButtonPage", wizard::PressButtonStep(3),
                        wizard::RestoreStep(3)}),
    testing_support::CaseName());

TEST_F(Slips, TwoSeparateClicksStillPressTwice) {
    FillCurrentPage();
    ClickNext();
    ClickNext();
    EXPECT_EQ(form->State.Step, wizard::kReadyStep);
}

// ---- A held key presses once ----------------------------------------------------------------

struct HeldKeyCase {
    const char* name;
    int step;
    bool onBack; // the focus on Back, else on Next
    WindowDriver::Keystroke stroke;
    int expected;
};

class HeldKey : public Slips, public ::testing::WithParamInterface<HeldKeyCase> {};

TEST_P(HeldKey, PressesTheButtonOnce) {
    const HeldKeyCase& c = GetParam();
    // Out of reach within the maximum of 3 chosen below, so that a second press on the
    // verdict's page would go back to the start.
    UsePuzzle("000000", "555555");
    ASSERT_NO_FATAL_FAILURE(PlayTo(wizard::kMaxPressesStep));
    for (int i = 0; i < 4; ++i) {
        driver->Press(Key::Down);
    }
    ASSERT_EQ(form->SpinEdit1->Value(), 3);
    ASSERT_NO_FATAL_FAILURE(PlayTo(c.step));
    FillCurrentPage();
    platform::TButton& button = c.onBack ? *form->Button1 : *form->Button2;
    button.SetFocus();
    ASSERT_TRUE(HasFocus(button));

    ExpectNoMessages([&] { Hold(c.stroke, 8); });
    EXPECT_EQ(form->State.Step, c.expected);
}

WindowDriver::Keystroke KeyStroke(Key key) {
    WindowDriver::Keystroke stroke;
    stroke.key = key;
    return stroke;
}

WindowDriver::Keystroke AltLetter(char letter) {
    WindowDriver::Keystroke stroke;
    stroke.letter = letter;
    stroke.shift = kAlt;
    return stroke;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKey,
    ::testing::Values(
        HeldKeyCase{"EnterOnNextOfTheReadyPageShowsTheVerdict", wizard::kReadyStep, false,
                    KeyStroke(Key::Enter), wizard::kUnsolvableStep},
        HeldKeyCase{"SpaceOnNextOfTheReadyPageShowsTheVerdict", wizard::kReadyStep, false,
                    KeyStroke(Key::Space), wizard::kUnsolvableStep},
        HeldKeyCase{"AltTOnTheMaxPressesPageShowsTheReadyPage", wizard::kMaxPressesStep, false,
                    AltLetter('T'), wizard::kReadyStep},
        // Enter and Space held on Vissza cannot press twice: each page Vissza leads to puts
        // the focus into a field. Its accelerator works wherever the focus is.
        HeldKeyCase{"AltVOnTheReadyPage", wizard::kReadyStep, true, AltLetter('V'),
                    wizard::kMaxPressesStep}),
    testing_support::CaseName());

TEST_F(Slips, AHeldArrowStillStepsTheMaximumOnEveryRepeat) {
    ASSERT_NO_FATAL_FAILURE(PlayTo(wizard::kMaxPressesStep));
    ASSERT_EQ(form->SpinEdit1->Value(), 7);
    Hold(KeyStroke(Key::Down), 2);
    EXPECT_EQ(form->SpinEdit1->Value(), 4);
}

// ---- The maximum field shows the number the search takes -------------------------------------

enum class Leave { Next, Tab, AltT, AltV };

struct EmptiedMaxCase {
    const char* name;
    const char* typed; // after the field's text is selected; "" only erases it
    Leave leave;
    const char* shown;
};

class EmptiedMaximum : public Slips, public ::testing::WithParamInterface<EmptiedMaxCase> {};

TEST_P(EmptiedMaximum, ShowsTheValueUsedOnceLeft) {
    const EmptiedMaxCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(PlayTo(wizard::kMaxPressesStep));
    ASSERT_TRUE(HasFocus(*form->SpinEdit1));
    SelectAll();
    driver->Press(Key::Backspace);
    driver->Type(c.typed);
    ASSERT_EQ(form->SpinEdit1->Text(), c.typed);

    switch (c.leave) {
    case Leave::Next:
        ClickNext();
        break;
    case Leave::Tab:
        driver->Press(Key::Tab);
        break;
    case Leave::AltT:
        driver->PressLetter('T', kAlt);
        break;
    case Leave::AltV:
        driver->PressLetter('V', kAlt);
        break;
    }
    // Wherever the focus went, the field now shows what the search will read.
    EXPECT_EQ(form->SpinEdit1->Text(), c.shown);
    EXPECT_EQ(form->SpinEdit1->Value(), std::stoi(c.shown));
    if (form->State.Step == wizard::kReadyStep) {
        ClickBack();
    } else if (form->State.Step == wizard::kStartStep) {
        ClickNext();
    }
    ASSERT_EQ(form->State.Step, wizard::kMaxPressesStep);
    EXPECT_EQ(form->SpinEdit1->Text(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, EmptiedMaximum,
                         ::testing::Values(EmptiedMaxCase{"EmptiedThenNext", "", Leave::Next, "3"},
                                           EmptiedMaxCase{"EmptiedThenTab", "", Leave::Tab, "3"},
                                           EmptiedMaxCase{"EmptiedThenAltT", "", Leave::AltT, "3"},
                                           EmptiedMaxCase{"EmptiedThenAltV", "", Leave::AltV, "3"},
                                           EmptiedMaxCase{"MinusThenNext", "-", Leave::Next, "3"},
                                           EmptiedMaxCase{"PlusThenTab", "+", Leave::Tab, "3"},
                                           EmptiedMaxCase{"TwoThenAltT", "2", Leave::AltT, "3"},
                                           EmptiedMaxCase{"EightThenNext", "8", Leave::Next, "8"}),
                         testing_support::CaseName());

// ---- Leaving the program mid-game -----------------------------------------------------------

TEST_F(Slips, AGameIsInProgressFromTheMaximumPageUntilTheListing) {
    EXPECT_FALSE(form->WorkInProgress());
    FillCurrentPage();
    ClickNext();
    EXPECT_TRUE(form->WorkInProgress());
    ClickBack();
    EXPECT_FALSE(form->WorkInProgress()) << "back on the start page";
    for (int pages = 0; form->State.Step != wizard::kSolutionStep; ++pages) {
        ASSERT_LT(pages, 40);
        FillCurrentPage();
        ExpectNoMessages([this] { ClickNext(); });
        EXPECT_EQ(form->WorkInProgress(), form->State.Step != wizard::kSolutionStep)
            << "step " << int(form->State.Step);
    }
}

} // namespace
