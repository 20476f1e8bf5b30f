// The wizard from the first page to the solution listing, played with key and mouse events
// against a simulated game whose button map the wizard does not know.
#include "case_name.h"
#include "identity_map.h"
#include "simulated_game.h"
#include "window_fixture.h"
#include "wizard/texts.h"
#include "wizard_oracle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using engine::ButtonMap;
using testing_support::kAlt;
using testing_support::Key;
using testing_support::kIdentity;
using testing_support::kSolutionStep;
using testing_support::PageAt;
using testing_support::PageKind;
using testing_support::Puzzle;
using testing_support::PuzzleMaker;
using testing_support::SeenMessage;
using testing_support::SimulatedGame;
using testing_support::WindowTest;
using namespace rtl::literals;

namespace {

constexpr int kDefaultMaxPresses = 7;

const std::string kTitle = "Ardumar Rovidex II Pre release";
const std::string kMismatch =
    std::string("A megváltozott szám nem megfelelô. Valószínüleg elépelted."_cp1252);
const std::string kRestoreLine5Prefix = std::string("kell látnod: "_cp1252);

// The page the step shows; the tests look only at steps that show one.
PageAt PageOfStep(int step) {
    if (const std::optional<PageAt> page = testing_support::PageOfStep(step)) {
        return *page;
    }
    ADD_FAILURE() << "step " << step << " shows no page";
    return {PageKind::Start};
}

std::string RestoreFirstLine(int k) {
    return std::string("Most légyiszves nyomd meg ötször az "_cp1252) + std::to_string(k) +
           ". gombot";
}

// The line that tells one page from every other.
std::pair<std::size_t, std::string> TellingLine(const PageAt& page) {
    switch (page.kind) {
    case PageKind::Start:
        return {0,
                std::string("Elsô lépésként el kellene jutni a Mágusok fájába a táblához."_cp1252)};
    case PageKind::MaxPresses:
        return {0,
                std::string("Most be kellene állítani a gombnyomások maximális értékét."_cp1252)};
    case PageKind::Ready:
        return {0, std::string("Ha most tovább mész akkor kiszámlódik, hogy a megadott"_cp1252)};
    case PageKind::Unsolvable:
        return {0,
                std::string("Sajnos a megadott maximális gombnyomással, nem megoldható a"_cp1252)};
    case PageKind::PressButton:
        if (page.button == 1) {
            return {0, std::string("Hoppá. Szerencséd van!"_cp1252)};
        }
        return {2, "Most gyomd meg a " + std::to_string(page.button) + ". gombot /gomb " +
                       std::to_string(page.button) + "/"};
    case PageKind::Restore:
        return {0, RestoreFirstLine(page.button)};
    case PageKind::FinalNotice:
        return {0, std::string("Lassan közeledünk a végéhez."_cp1252)};
    }
    return {0, ""};
}

class WizardFlow : public WindowTest {
protected:
    // Clicks Next and returns the message boxes it opened, each answered with OK.
    std::vector<SeenMessage> Next() {
        return AnsweringMessages([this] { ClickNext(); });
    }

    void NextWithoutMessages() {
        const auto seen = Next();
        for (const SeenMessage& message : seen) {
            ADD_FAILURE() << "unexpected message: " << message.text;
        }
    }

    // The numbers typed on the start page, with Next enabled by the last key.
    void EnterNumbers(const std::string& start, const std::string& target) {
        ASSERT_EQ(form->State.Step, 0);
        TypeInto(*form->Edit1, start);
        TypeInto(*form->Edit2, target);
        ASSERT_EQ(form->Edit1->Text(), start);
        ASSERT_EQ(form->Edit2->Text(), target);
        ASSERT_TRUE(form->Button2->Enabled());
    }

    // Steps the spin field with the arrow keys, as a player would.
    void ChooseMaxPresses(int presses) {
        ASSERT_EQ(form->State.Step, 1);
        while (form->SpinEdit1->Value() < presses) {
            driver->Press(Key::Up);
        }
        while (form->SpinEdit1->Value() > presses) {
            driver->Press(Key::Down);
        }
        ASSERT_EQ(form->SpinEdit1->Value(), presses);
    }

    void EraseChangedNumber() {
        ASSERT_TRUE(HasFocus(*form->Edit3));
        driver->Press(Key::End);
        while (!form->Edit3->Text().empty()) {
            driver->Press(Key::Backspace);
        }
        EXPECT_FALSE(form->Button2->Enabled());
    }

    // The in-game button a page names, from its "/gomb N" instruction.
    int ButtonNamedOnPage() const {
        static const std::regex named("/gomb ([1-6])");
        int button = 0;
        for (const std::string& line : Lines()) {
            for (auto it = std::sregex_iterator(line.begin(), line.end(), named);
                 it != std::sregex_iterator(); ++it) {
                const int found = std::stoi((*it)[1]);
                EXPECT_TRUE(button == 0 || button == found) << "a page names two buttons";
                button = found;
            }
        }
        return button;
    }

    void ExpectNormalAppearance() const {
        EXPECT_EQ(form->WindowState(), platform::wsNormal);
        EXPECT_EQ(form->FormStyle(), platform::fsNormal);
        EXPECT_TRUE(form->BorderIcons() ==
                    platform::TBorderIcons({platform::biSystemMenu, platform::biMinimize}));
        EXPECT_EQ(form->Caption(), kTitle);
    }

    void ExpectFocusOn(platform::TControl* control, const char* name) const {
        EXPECT_EQ(driver->Focused(*form), control) << "focus should be on " << name;
    }

    // The step, the telling line and every control of the page the step shows, as the player
    // finds the page on arrival.
    void ExpectPage(int step) const {
        SCOPED_TRACE("page of step " + std::to_string(step));
        ASSERT_EQ(form->State.Step, step);
        const PageAt page = PageOfStep(step);
        const auto [index, line] = TellingLine(page);
        EXPECT_EQ(Lines().at(index), line);
        EXPECT_FALSE(form->ListBox1->Visible());
        EXPECT_TRUE(form->Button1->Visible());
        EXPECT_TRUE(form->Button2->Visible());

        const bool start = page.kind == PageKind::Start;
        const bool press = page.kind == PageKind::PressButton;
        const bool maxPresses = page.kind == PageKind::MaxPresses;
        EXPECT_EQ(form->Edit1->Enabled(), start);
        EXPECT_EQ(form->Edit2->Enabled(), start);
        EXPECT_EQ(form->Edit3->Visible(), press);
        EXPECT_EQ(form->Edit3->Enabled(), press);
        EXPECT_EQ(form->Label13->Visible(), press);
        EXPECT_EQ(form->SpinEdit1->Visible(), maxPresses);
        EXPECT_EQ(form->Label14->Visible(), maxPresses);

        bool back = true;
        bool next = true;
        switch (page.kind) {
        case PageKind::Start:
            back = false;
            next = !form->Edit1->Text().empty() && !form->Edit2->Text().empty();
            // The player has typed the numbers; the focus stays in the fields.
            if (form->Edit2->Text().empty()) {
                ExpectFocusOn(form->Edit1, "Edit1");
            } else {
                EXPECT_TRUE(HasFocus(*form->Edit1) || HasFocus(*form->Edit2));
            }
            EXPECT_EQ(form->Edit3->Text(), "");
            break;
        case PageKind::MaxPresses:
            ExpectFocusOn(form->SpinEdit1, "SpinEdit1");
            break;
        case PageKind::Unsolvable:
            next = false;
            break;
        case PageKind::PressButton:
            back = page.button >= 2;
            next = false;
            ExpectFocusOn(form->Edit3, "Edit3");
            if (page.button >= 2) {
                EXPECT_EQ(form->Edit3->Text(), "");
            }
            break;
        case PageKind::Ready:
        case PageKind::Restore:
        case PageKind::FinalNotice:
            break;
        }
        EXPECT_EQ(form->Button1->Enabled(), back);
        EXPECT_EQ(form->Button2->Enabled(), next);
    }

    // The player does what the current page says, in the game and in the window, and clicks
    // Next. The board must show the start number whenever a button is to be tried.
    void PlayCurrentPage(SimulatedGame& game, const std::string& start) {
        const int step = form->State.Step;
        ASSERT_NO_FATAL_FAILURE(ExpectPage(step));
        const PageAt page = PageOfStep(step);
        switch (page.kind) {
        case PageKind::PressButton: {
            const int k = ButtonNamedOnPage();
            ASSERT_EQ(k, page.button);
            ASSERT_EQ(game.Board(), start);
            EraseChangedNumber();
            game.Press(k);
            TypeInto(*form->Edit3, game.Board());
            ASSERT_TRUE(form->Button2->Enabled()) << "after typing " << game.Board();
            NextWithoutMessages();
            ASSERT_EQ(form->State.Step, wizard::RestoreStep(k));
            break;
        }
        case PageKind::Restore: {
            const int k = ButtonNamedOnPage();
            ASSERT_EQ(k, page.button);
            const std::string line5 = Lines().at(4);
            ASSERT_EQ(line5.substr(0, kRestoreLine5Prefix.size()), kRestoreLine5Prefix);
            const std::string shown = line5.substr(kRestoreLine5Prefix.size());
            EXPECT_EQ(shown, start);
            game.Press(k, 5);
            EXPECT_EQ(game.Board(), shown) << "five more presses of button " << k;
            NextWithoutMessages();
            break;
        }
        case PageKind::Unsolvable:
            FAIL() << "the target was within reach";
        case PageKind::Start:
        case PageKind::MaxPresses:
        case PageKind::Ready:
        case PageKind::FinalNotice:
            NextWithoutMessages();
            break;
        }
        ExpectNormalAppearance();
    }

    // Plays page after page until the solution listing shows or until stop is reached.
    void PlayUntil(SimulatedGame& game, const std::string& start, int stop) {
        for (int pages = 0; form->State.Step != stop; ++pages) {
            ASSERT_LT(pages, 40) << "the wizard never reached step " << stop;
            ASSERT_NE(form->State.Step, kSolutionStep) << "passed step " << stop;
            ASSERT_NO_FATAL_FAILURE(PlayCurrentPage(game, start));
        }
    }

    std::vector<std::string> ListingLines() const { return testing_support::ListingLines(*form); }

    // The listing has its headers and closing lines, and every press line, replayed on a fresh
    // board with the hidden map, shows the board before and after the press and ends on the
    // target.
    void ExpectListingSolves(const ButtonMap& hidden, const std::string& start,
                             const std::string& target, int maxPresses) const {
        ASSERT_EQ(form->State.Step, kSolutionStep);
        ASSERT_TRUE(form->ListBox1->Visible());
        for (platform::TControl* control : std::initializer_list<platform::TControl*>{
                 form->Label1, form->Label7, form->Edit1, form->Edit2, form->Edit3, form->Button1,
                 form->Button2, form->SpinEdit1}) {
            EXPECT_FALSE(control->Visible());
        }
        ExpectFocusOn(form->ListBox1, "ListBox1");

        const std::vector<std::string> lines = ListingLines();
        ASSERT_GE(lines.size(), 12u) << "at least one press, headers and closing lines";
        const std::size_t n = lines.size() - 11;
        EXPECT_LE(n, static_cast<std::size_t>(maxPresses));
        EXPECT_EQ(lines[0], "A feladat:");
        EXPECT_EQ(lines[1], start + std::string(" számból kirakni a "_cp1252) + target +
                                std::string(" számot."_cp1252));
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], std::string("Megoldás:"_cp1252));
        EXPECT_EQ(lines[4 + n], "");
        EXPECT_EQ(lines[5 + n], "Miután megnyomkodtad a gombokat elteleportálódsz."_cp1252);
        EXPECT_EQ(lines[10 + n], "További jó játékot! :)"_cp1252);

        static const std::regex pressLine(R"(([0-9]+)\. gomb ([1-6])   ([0-5]{6}) => ([0-5]{6}))");
        SimulatedGame replay(hidden, start);
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& line = lines[4 + i];
            std::smatch press;
            ASSERT_TRUE(std::regex_match(line, press, pressLine))
                << "line " << 4 + i << ": " << line;
            EXPECT_EQ(std::stoul(press[1]), i + 1) << line;
            EXPECT_EQ(press[3], replay.Board()) << line;
            replay.Press(std::stoi(press[2]));
            EXPECT_EQ(press[4], replay.Board()) << line;
        }
        EXPECT_EQ(replay.Board(), target);
        EXPECT_EQ(testing_support::ListingFault(lines, hidden, start, target, maxPresses), "");
    }

    // Plays the wizard from its first page to the listing against a game with the hidden map,
    // and checks that the wizard found the map and that the listing solves the puzzle.
    void PlayWholeRun(const ButtonMap& hidden, const std::string& start, const std::string& target,
                      int maxPresses) {
        SCOPED_TRACE(start + " -> " + target);
        SimulatedGame game(hidden, start);

        ASSERT_NO_FATAL_FAILURE(ExpectPage(0));
        EXPECT_FALSE(form->Button2->Enabled());
        ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
        NextWithoutMessages();
        ASSERT_NO_FATAL_FAILURE(ExpectPage(1));
        EXPECT_EQ(form->SpinEdit1->Value(), kDefaultMaxPresses);
        ASSERT_NO_FATAL_FAILURE(ChooseMaxPresses(maxPresses));
        ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, kSolutionStep));

        for (int k = 1; k <= engine::kButtonCount; ++k) {
            EXPECT_EQ(form->State.ButtonOp[static_cast<std::size_t>(k)],
                      hidden[static_cast<std::size_t>(k - 1)])
                << "button " << k;
        }
        EXPECT_EQ(game.Board(), start) << "the board was left as the restore pages said";
        ExpectNormalAppearance();
        ExpectListingSolves(hidden, start, target, maxPresses);
    }
};

// ---- A whole run against a simulated game -------------------------------------------------

struct RunCase {
    const char* name;
    std::uint32_t seed;
    bool shuffled;       // a shuffled button map, or every button its own operation
    int maxPresses;      // chosen on the max-presses page
    int scramblePresses; // random presses from the start that make the target
    const char* start;   // or nullptr for a random start
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class WholeRun : public WizardFlow, public ::testing::WithParamInterface<RunCase> {};

TEST_P(WholeRun, IdentifiesTheHiddenMapAndListsPressesThatReachTheTarget) {
    const RunCase& c = GetParam();
    PuzzleMaker maker(c.seed);
    const ButtonMap hidden = c.shuffled ? maker.ShuffledMap() : kIdentity;
    const std::string start = c.start != nullptr ? c.start : maker.StartNumber(hidden);
    ASSERT_FALSE(PuzzleMaker::AnyButtonKeeps(hidden, start)) << start;
    const std::string target = maker.Target(hidden, start, c.scramblePresses);
    ASSERT_NO_FATAL_FAILURE(PlayWholeRun(hidden, start, target, c.maxPresses));
    SavePicture("solution-listing");
}

INSTANTIATE_TEST_SUITE_P(
    Games, WholeRun,
    ::testing::Values(RunCase{"IdentityMapThreePresses", 11, false, 3, 3, nullptr},
                      RunCase{"ShuffledMapFivePresses", 23, true, 5, 4, nullptr},
                      RunCase{"ShuffledMapDefaultMaximum", 37, true, kDefaultMaxPresses, 5,
                              nullptr},
                      RunCase{"ShuffledMapNinePresses", 41, true, 9, 6, nullptr},
                      RunCase{"StartWithLeadingZero", 53, true, 6, 4, "031524"}),
    testing_support::CaseName());

// ---- A start that one press keeps --------------------------------------------------------

// The button that turns each half of the board leaves a board whose halves each repeat one
// digit as it is: its changed number is the start number, and the wizard must take it.
struct KeptStartCase {
    const char* name;
    ButtonMap hidden;
    const char* start;
    const char* target; // or nullptr for a target a few random presses away
};

void PrintTo(const KeptStartCase& c, std::ostream* out) {
    *out << c.name;
}

class KeptStart : public WizardFlow, public ::testing::WithParamInterface<KeptStartCase> {};

TEST_P(KeptStart, TheUnchangedNumberIsTakenAndTheRunEndsInAListing) {
    const KeptStartCase& c = GetParam();
    const auto turning = std::find(c.hidden.begin(), c.hidden.end(), 1);
    ASSERT_NE(turning, c.hidden.end());
    const int turningButton = static_cast<int>(turning - c.hidden.begin()) + 1;
    ASSERT_EQ(SimulatedGame(c.hidden, c.start).BoardAfter(turningButton), c.start);

    PuzzleMaker maker(173);
    const std::string target =
        c.target != nullptr ? c.target : maker.Target(c.hidden, c.start, kDefaultMaxPresses);
    ASSERT_NO_FATAL_FAILURE(PlayWholeRun(c.hidden, c.start, target, kDefaultMaxPresses));
    EXPECT_EQ(form->State.ButtonOp[static_cast<std::size_t>(turningButton)], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KeptStart,
    ::testing::Values(
        KeptStartCase{"ZerosTurnedByTheFirstButton", kIdentity, "000000", "202100"},
        KeptStartCase{"TurnedByTheFourthButton", {3, 5, 2, 1, 6, 4}, "333000", nullptr},
        KeptStartCase{"TurnedByTheLastButton", {2, 3, 4, 5, 6, 1}, "111555", nullptr}),
    testing_support::CaseName());

// ---- A target out of reach ----------------------------------------------------------------

struct OutOfReachCase {
    const char* name;
    const char* start;
    const char* target;
    int maxPresses;
};

void PrintTo(const OutOfReachCase& c, std::ostream* out) {
    *out << c.name;
}

class OutOfReach : public WizardFlow, public ::testing::WithParamInterface<OutOfReachCase> {};

TEST_P(OutOfReach, SaysSoAndBackReturnsToTheStartPageKeepingTheNumbers) {
    const OutOfReachCase& c = GetParam();
    ASSERT_GT(testing_support::PressesNeeded(c.start, c.target), c.maxPresses);
    // Something in the hidden changed-number field, so that the start page's clearing shows.
    form->Edit3->SetText("123450");

    ASSERT_NO_FATAL_FAILURE(EnterNumbers(c.start, c.target));
    NextWithoutMessages();
    ASSERT_NO_FATAL_FAILURE(ChooseMaxPresses(c.maxPresses));
    NextWithoutMessages();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(2));
    NextWithoutMessages();

    ASSERT_NO_FATAL_FAILURE(ExpectPage(4));
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  std::string("Sajnos a megadott maximális gombnyomással, nem megoldható a"_cp1252),
                  std::string("feladvány."_cp1252), "",
                  std::string("Ha tovább folytatod, akkor elolrol kezdheted a bellítást."_cp1252),
                  "", std::string("Sok szerencsét!"_cp1252), ""}));
    ExpectNormalAppearance();
    // Next is disabled: a click does nothing.
    NextWithoutMessages();
    EXPECT_EQ(form->State.Step, 4);

    ClickBack();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(0));
    EXPECT_EQ(form->Edit1->Text(), c.start);
    EXPECT_EQ(form->Edit2->Text(), c.target);
    EXPECT_EQ(form->Edit3->Text(), "");
    EXPECT_TRUE(form->Button2->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Targets, OutOfReach,
    ::testing::Values(OutOfReachCase{"TenPressesAwayAtNine", "000000", "112102", 9},
                      OutOfReachCase{"TenPressesAwayAtFive", "000000", "112102", 5},
                      OutOfReachCase{"AllFivesAtThree", "000000", "555555", 3},
                      OutOfReachCase{"ReversedDigitsAtThree", "012345", "543210", 3}),
    testing_support::CaseName());

TEST(PressesNeeded, TheUnreachableExampleIsTenPressesAway) {
    EXPECT_EQ(testing_support::PressesNeeded("000000", "112102"), 10);
    EXPECT_EQ(testing_support::PressesNeeded("000000", "000000"), 0);
    EXPECT_EQ(testing_support::PressesNeeded("000000", "101000"), 1);
}

// ---- A changed number the wizard refuses --------------------------------------------------

struct MistypeCase {
    const char* name;
    int button;       // the button whose changed number is typed wrongly
    int repeatButton; // the earlier button whose number is typed instead, or 0 for a typo
};

void PrintTo(const MistypeCase& c, std::ostream* out) {
    *out << c.name;
}

class WrongChangedNumber : public WizardFlow, public ::testing::WithParamInterface<MistypeCase> {
protected:
    static constexpr std::uint32_t kSeed = 71;
};

// A number that no button makes of the start, and that the field takes.
std::string Typo(const std::string& right, const std::string& start, const std::string& target) {
    const SimulatedGame fromStart(kIdentity, start);
    std::string typo = right;
    for (;;) {
        typo.back() = static_cast<char>('0' + (typo.back() - '0' + 1) % 6);
        bool madeByAButton = false;
        for (int op = 1; op <= engine::kButtonCount; ++op) {
            madeByAButton = madeByAButton || fromStart.BoardAfter(op) == typo;
        }
        if (!madeByAButton && typo != start && typo != target) {
            return typo;
        }
    }
}

TEST_P(WrongChangedNumber, IsRefusedWithAMessageAndThePageAsksAgain) {
    const MistypeCase& c = GetParam();
    const Puzzle puzzle = PuzzleMaker(kSeed).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, wizard::PressButtonStep(c.button)));

    game.Press(c.button);
    const std::string wrong = c.repeatButton != 0
                                  ? SimulatedGame(hidden, start).BoardAfter(c.repeatButton)
                                  : Typo(game.Board(), start, target);
    ASSERT_NE(wrong, game.Board());
    TypeInto(*form->Edit3, wrong);
    ASSERT_TRUE(form->Button2->Enabled());

    const std::vector<SeenMessage> seen = Next();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(seen[0].text, kMismatch);

    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::PressButtonStep(c.button)));
    EXPECT_EQ(ButtonNamedOnPage(), c.button);
    // The first page keeps the field as it is; later pages empty it.
    EXPECT_EQ(form->Edit3->Text(), c.button == 1 ? wrong : "");
    ExpectNormalAppearance();

    // Typing what the board really shows goes on to the restore page and, in the end, to a
    // listing that the hidden map confirms.
    EraseChangedNumber();
    TypeInto(*form->Edit3, game.Board());
    NextWithoutMessages();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::RestoreStep(c.button)));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, kSolutionStep));
    ExpectListingSolves(hidden, start, target, kDefaultMaxPresses);
}

INSTANTIATE_TEST_SUITE_P(Numbers, WrongChangedNumber,
                         ::testing::Values(MistypeCase{"FirstButtonTypo", 1, 0},
                                           MistypeCase{"LaterButtonTypo", 4, 0},
                                           MistypeCase{"SecondRepeatsFirst", 2, 1},
                                           MistypeCase{"SixthRepeatsThird", 6, 3}),
                         testing_support::CaseName());

// The first press page keeps a refused number and puts the focus back into the field with it
// selected, whether Next was clicked (the focus left the field) or pressed with Alt+T (it
// stayed there): the number the board really shows is typed straight over it.
TEST_F(WizardFlow, ARefusedNumberIsTypedOverOnTheFirstPressPage) {
    const Puzzle puzzle = PuzzleMaker(73).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, wizard::PressButtonStep(1)));
    game.Press(1);
    const std::string wrong = Typo(game.Board(), start, target);
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Alt+T" : "Next clicked");
        ASSERT_NO_FATAL_FAILURE(EraseChangedNumber());
        driver->Type(wrong);
        ASSERT_EQ(form->Edit3->Text(), wrong);
        const std::vector<SeenMessage> seen = AnsweringMessages([&] {
            if (byKey) {
                driver->PressLetter('T', kAlt);
            } else {
                ClickNext();
            }
        });
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, kMismatch);
        ASSERT_EQ(form->State.Step, wizard::PressButtonStep(1));
        ExpectFocusOn(form->Edit3, "Edit3");
        driver->Type(game.Board());
        EXPECT_EQ(form->Edit3->Text(), game.Board());
    }
    NextWithoutMessages();
    EXPECT_EQ(form->State.Step, wizard::RestoreStep(1));
}

// ---- Keys and text that change nothing, after a refused number -----------------------------
// Each case a seeded soak once found: the page's step, its fields and the focus stay as they
// were, and Next is as the changed number's key-up rule says.

class AfterARefusedNumber : public WizardFlow {
protected:
    // On the first button's page, a six-digit number that no button makes of the start, refused
    // with the message; the page asks again with the number kept and Next disabled.
    void SetUp() override {
        WizardFlow::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterNumbers(puzzle.start, puzzle.target));
        ASSERT_NO_FATAL_FAILURE(PlayUntil(game, puzzle.start, wizard::PressButtonStep(1)));
        SimulatedGame pressed = game;
        pressed.Press(1);
        wrong = Typo(pressed.Board(), puzzle.start, puzzle.target);
        TypeInto(*form->Edit3, wrong);
        ASSERT_TRUE(form->Button2->Enabled());
        const std::vector<SeenMessage> seen = Next();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, kMismatch);
        ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::PressButtonStep(1)));
        ASSERT_EQ(form->Edit3->Text(), wrong);
        ASSERT_FALSE(form->Button2->Enabled());
        ASSERT_TRUE(HasFocus(*form->Edit3));
    }

    const Puzzle puzzle = PuzzleMaker(71).Shuffled(4);
    SimulatedGame game{puzzle.hidden, puzzle.start};
    std::string wrong;
};

// Ctrl+Shift+C only copies the page's commands; its keys' releases, Ctrl's and Shift's among
// them, run the field's key-up rule as every key release does, and that rule takes a six-digit
// number that is neither the start nor the target.
TEST_F(AfterARefusedNumber, CtrlShiftCKeepsTheFieldAndTheFocusAndItsReleasesRunTheKeyUpRule) {
    driver->PressLetter('C', testing_support::kCtrl | testing_support::kShift);
    EXPECT_EQ(form->State.Step, wizard::PressButtonStep(1));
    EXPECT_EQ(form->Edit3->Text(), wrong);
    EXPECT_TRUE(HasFocus(*form->Edit3));
    EXPECT_TRUE(form->Button2->Enabled());
}

// After the refusal the button has been pressed already: Ctrl+Shift+C copies only the look at
// the board, until the player changes the number or the page goes; a first arrival at a
// button's page copies the press too.
TEST_F(AfterARefusedNumber, CtrlShiftCCopiesOnlyTheLookUntilTheNumberChanges) {
    const auto copied = [this] {
        driver->SetClipboard("before the copy");
        driver->PressLetter('C', testing_support::kCtrl | testing_support::kShift);
        return std::string(driver->Clipboard());
    };
    EXPECT_EQ(copied(), "nez tabla\n") << "after the refusal";
    EXPECT_EQ(copied(), "nez tabla\n") << "copied again";
    driver->Press(Key::Backspace);
    EXPECT_EQ(copied(), "gomb 1\nnez tabla\n") << "after a change of the number";

    ASSERT_NO_FATAL_FAILURE(EraseChangedNumber());
    TypeInto(*form->Edit3, wrong);
    ASSERT_EQ(Next().size(), 1u);
    ASSERT_EQ(copied(), "nez tabla\n") << "after the second refusal";
    // The right number this time, the restore page, and the next button's page.
    ASSERT_NO_FATAL_FAILURE(EraseChangedNumber());
    game.Press(1);
    TypeInto(*form->Edit3, game.Board());
    NextWithoutMessages();
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, puzzle.start, wizard::PressButtonStep(2)));
    EXPECT_EQ(copied(), "gomb 2\nnez tabla\n") << "a first arrival at the next page";
}

// The field is full: a drop of digits that are no board number adds nothing to it, and the
// player has changed nothing, so no rule of the field runs and Next stays disabled.
TEST_F(AfterARefusedNumber, ADropThatLeavesTheTextAsItWasLeavesNextDisabled) {
    for (const double x : {0.09, 0.5, 0.95}) {
        driver->DropText(*form->Edit3, "0333", x, 0.5);
        EXPECT_EQ(form->Edit3->Text(), wrong) << x;
        EXPECT_FALSE(form->Button2->Enabled()) << x;
    }
}

// Shift+Space on Next presses it as Space comes up; the refusal puts the page up again, with the
// focus in the field and Next disabled, and Shift, coming up after Space, comes up in the field:
// its release runs the key-up rule there, as every key release does.
TEST_F(AfterARefusedNumber, AModifiersReleaseAfterTheRefusalRunsTheKeyUpRuleInTheField) {
    driver->Press(Key::End);
    ASSERT_TRUE(form->Button2->Enabled()) << "the key-up rule takes the number";
    driver->Press(Key::Tab);
    ASSERT_TRUE(HasFocus(*form->Button2));
    testing_support::WindowDriver::Keystroke stroke;
    stroke.key = Key::Space;
    stroke.shift = testing_support::kShift;
    const std::vector<SeenMessage> seen = AnsweringMessages([&] {
        driver->KeystrokeDown(stroke);
        driver->KeystrokeUp(*form, stroke);
    });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, kMismatch);
    EXPECT_EQ(form->State.Step, wizard::PressButtonStep(1));
    EXPECT_EQ(form->Edit3->Text(), wrong);
    EXPECT_TRUE(HasFocus(*form->Edit3));
    EXPECT_TRUE(form->Button2->Enabled());
}

// ---- Text from an input method while a button has the focus ------------------------------
// A case a seeded soak once found in the page.

// Text from an input method (a character no key of the keyboard types) while a button has the
// focus reaches no field: a button takes no text, and the field keeps what the page gave it,
// here the second button's page's empty field after the first button's number was typed.
TEST_F(WizardFlow, TextFromAnInputMethodWhileAButtonHasTheFocusReachesNoField) {
    const Puzzle puzzle = PuzzleMaker(71).Shuffled(4);
    SimulatedGame game(puzzle.hidden, puzzle.start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(puzzle.start, puzzle.target));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, puzzle.start, wizard::PressButtonStep(2)));
    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::PressButtonStep(2)));
    ASSERT_EQ(form->Edit3->Text(), "");
    // Next is disabled: Tab goes on to Back.
    driver->Press(Key::Tab);
    ASSERT_TRUE(HasFocus(*form->Button1));
    for (const char* text : {"\xC3\xA1", "5", "\xC5\x91"}) { // á, 5, ő
        testing_support::WindowDriver::Keystroke stroke;
        stroke.character = text;
        driver->KeystrokeDown(stroke);
        driver->KeystrokeUp(*form, stroke);
        EXPECT_EQ(form->Edit3->Text(), "") << text;
        EXPECT_TRUE(HasFocus(*form->Button1)) << text;
        EXPECT_EQ(form->State.Step, wizard::PressButtonStep(2)) << text;
        EXPECT_FALSE(form->Button2->Enabled()) << text;
    }
}

// ---- Back -----------------------------------------------------------------------------------

struct BackCase {
    const char* name;
    std::uint8_t from;
    bool backEnabled;
    std::uint8_t landsOn;
    bool typeFirst; // on a press-button page, the player types the changed number first
};

void PrintTo(const BackCase& c, std::ostream* out) {
    *out << c.name;
}

class BackButton : public WizardFlow, public ::testing::WithParamInterface<BackCase> {
protected:
    static constexpr std::uint32_t kSeed = 97;
    static constexpr int kMaxPresses = 6;
};

TEST_P(BackButton, LeadsToThePageOfItsRowAndTheRunCanBeFinishedFromThere) {
    const BackCase& c = GetParam();
    const Puzzle puzzle = PuzzleMaker(kSeed).Shuffled(5);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
    if (c.from > 0) {
        NextWithoutMessages();
        ASSERT_NO_FATAL_FAILURE(ChooseMaxPresses(kMaxPresses));
    }
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, c.from));
    if (c.typeFirst) {
        game.Press(ButtonNamedOnPage());
        TypeInto(*form->Edit3, game.Board());
        ASSERT_TRUE(form->Button2->Enabled());
    }
    const std::string typed = form->Edit3->Text();
    const std::vector<std::string> linesBefore = Lines();

    EXPECT_EQ(form->Button1->Enabled(), c.backEnabled);
    const auto seen = AnsweringMessages([this] { ClickBack(); });
    EXPECT_TRUE(seen.empty());

    if (!c.backEnabled) {
        EXPECT_EQ(form->State.Step, c.from);
        EXPECT_EQ(Lines(), linesBefore);
    } else {
        ASSERT_NO_FATAL_FAILURE(ExpectPage(c.landsOn));
        EXPECT_EQ(form->Edit1->Text(), start);
        EXPECT_EQ(form->Edit2->Text(), target);
        if (c.from > 0) {
            EXPECT_EQ(form->SpinEdit1->Value(), kMaxPresses);
        }
        if (c.landsOn == wizard::PressButtonStep(1)) {
            // The first press-button page keeps what the field holds, but Next waits for a key.
            EXPECT_EQ(form->Edit3->Text(), typed);
            EXPECT_FALSE(form->Button2->Enabled());
            driver->Press(Key::End);
            EXPECT_EQ(form->Button2->Enabled(), !typed.empty());
            // That number belongs to another button; the player deletes it.
            EraseChangedNumber();
        }
    }
    ExpectNormalAppearance();

    if (!c.backEnabled && c.typeFirst) {
        NextWithoutMessages(); // the typed number is right
    } else if (game.Board() != start) {
        // The player brings the board back to the start before following the wizard on.
        game.UndoLastPress();
    }
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, kSolutionStep));
    ExpectListingSolves(hidden, start, target, form->SpinEdit1->Value());
}

// Back on a page of step s runs the Back row of s - 1. The rows of the steps between pages
// (searches and identifications) cannot be reached by clicking.
INSTANTIATE_TEST_SUITE_P(
    Rows, BackButton,
    ::testing::Values(BackCase{"StartPageHasNone", 0, false, 0, false},
                      BackCase{"MaxPressesToStart", 1, true, 0, false},
                      BackCase{"ReadyToMaxPresses", 2, true, 1, false},
                      BackCase{"FirstPressHasNone", 5, false, 5, true},
                      BackCase{"FirstRestoreToStart", 7, true, 0, false},
                      BackCase{"SecondPressToFirstPress", 8, true, 5, true},
                      BackCase{"SecondPressUntypedToFirstPress", 8, true, 5, false},
                      BackCase{"SecondRestoreToSecondPress", 10, true, 8, false},
                      BackCase{"ThirdPressToSecondPress", 11, true, 8, true},
                      BackCase{"ThirdRestoreToThirdPress", 13, true, 11, false},
                      BackCase{"FourthPressToThirdPress", 14, true, 11, true},
                      BackCase{"FourthRestoreToFourthPress", 16, true, 14, false},
                      BackCase{"FifthPressToFourthPress", 17, true, 14, false},
                      BackCase{"FifthRestoreToFifthPress", 19, true, 17, false},
                      BackCase{"SixthPressToFifthPress", 20, true, 17, true},
                      BackCase{"SixthRestoreToSixthPress", 22, true, 20, false},
                      BackCase{"FinalNoticeToStart", 23, true, 0, false}),
    testing_support::CaseName());

// ---- The focus when a page takes it away, and keys that reach no field ----------------------

// What a key that has nothing to act on must leave as it is.
struct WizardSeen {
    int step = 0;
    std::string edit1;
    std::string edit2;
    std::string edit3;
    int maxPresses = 0;
    bool operator==(const WizardSeen&) const = default;
};

void PrintTo(const WizardSeen& s, std::ostream* out) {
    *out << "step " << s.step << ", fields \"" << s.edit1 << "\" \"" << s.edit2 << "\" \""
         << s.edit3 << "\", maximum " << s.maxPresses;
}

class KeyboardPlay : public WizardFlow {
protected:
    WizardSeen Seen() const {
        return {form->State.Step, form->Edit1->Text(), form->Edit2->Text(), form->Edit3->Text(),
                form->SpinEdit1->Value()};
    }

    void AltNext() {
        const auto seen = AnsweringMessages([this] { driver->PressLetter('T', kAlt); });
        EXPECT_TRUE(seen.empty());
    }

    // 000000 cannot become 555555 in three presses; the ready page with three chosen.
    void GoToReadyPageOfAnUnreachableTarget() {
        ASSERT_GT(testing_support::PressesNeeded("000000", "555555"), 3);
        driver->Type("000000");
        driver->Press(Key::Tab);
        driver->Type("555555");
        AltNext();
        ASSERT_NO_FATAL_FAILURE(ChooseMaxPresses(3));
        AltNext();
    }

    // A digit, a letter that no control carries, and Alt with a letter that no control on the
    // page offers (the start number is disabled after the first page) leave the window and
    // the focus as they are.
    void ExpectIdleKeysChangeNothing() {
        platform::TControl* focus = driver->Focused(*form);
        const WizardSeen before = Seen();
        driver->Type("1");
        driver->Type("x");
        driver->PressLetter('A', kAlt);
        driver->PressLetter('X', kAlt);
        EXPECT_EQ(Seen(), before);
        EXPECT_EQ(driver->Focused(*form), focus);
    }

    // With the focus on the window itself, keys do only what the page allows: a plain letter is
    // no accelerator there, Enter and Escape press nothing, and Alt with the letter of the
    // caption whose field the page shows moves the focus into it. Tab then finds a control.
    void ExpectWindowKeysDoOnlyWhatThePageAllows() {
        SCOPED_TRACE("keys on the window itself, step " + std::to_string(form->State.Step));
        platform::TControl* pageFocus = driver->Focused(*form);
        driver->FocusWindowItself(*form);
        ASSERT_EQ(driver->Focused(*form), nullptr);
        const WizardSeen before = Seen();
        driver->Type("1");
        driver->Type("t");
        driver->Type("v");
        driver->Press(Key::Enter);
        driver->Press(Key::Escape);
        driver->PressLetter('X', kAlt);
        EXPECT_EQ(Seen(), before);
        EXPECT_EQ(driver->Focused(*form), nullptr);

        driver->PressLetter('M', kAlt);
        platform::TControl* offered = nullptr;
        if (form->Edit3->Visible() && form->Edit3->Enabled()) {
            offered = form->Edit3;
        } else if (form->SpinEdit1->Visible() && form->SpinEdit1->Enabled()) {
            offered = form->SpinEdit1;
        }
        EXPECT_EQ(driver->Focused(*form), offered);
        EXPECT_EQ(Seen(), before);
        if (offered == nullptr) {
            driver->Press(Key::Tab);
            platform::TControl* tabbed = driver->Focused(*form);
            ASSERT_NE(tabbed, nullptr) << "Tab from the window itself found no control";
            EXPECT_TRUE(tabbed->Visible() && tabbed->Enabled());
            EXPECT_EQ(Seen(), before);
        }
        if (pageFocus != nullptr) {
            pageFocus->SetFocus();
        }
    }

    // The changed number of the page's button, typed into the field that has the focus.
    void TypeChangedNumber(SimulatedGame& game) {
        ExpectFocusOn(form->Edit3, "Edit3");
        game.Press(ButtonNamedOnPage());
        driver->Type(game.Board());
        ASSERT_TRUE(form->Button2->Enabled());
    }
};

// A page that hides or disables the focused control without naming where the focus goes would
// leave it wherever the tab order leads; the window still hands it on.
TEST_F(KeyboardPlay, AFocusedControlThatIsHiddenOrDisabledHandsTheFocusToTheNextInTabOrder) {
    driver->Type("123450");
    driver->Press(Key::Tab);
    driver->Type("054321");
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(1));
    ExpectFocusOn(form->SpinEdit1, "the spin field");
    form->SpinEdit1->SetVisible(false); // past the hidden list and the disabled fields
    ExpectFocusOn(form->Button1, "Back");
    form->Button1->SetEnabled(false);
    ExpectFocusOn(form->Button2, "Next");
    ExpectIdleKeysChangeNothing();
}

// Each page gives the focus to the field to type into, else to Next, else to Back where going
// back is the only way on; never to Back while Next is enabled.
TEST_F(KeyboardPlay, EveryPageGivesTheFocusToItsControlNeverToBackWhileNextIsEnabled) {
    const Puzzle puzzle = PuzzleMaker(211).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);

    ExpectFocusOn(form->Edit1, "Edit1");
    driver->Type(start);
    driver->Press(Key::Tab);
    driver->Type(target);
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(1));

    // The ready page hides the spin field and has nothing to type: Next.
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(2));
    ExpectFocusOn(form->Button2, "Next");
    ExpectIdleKeysChangeNothing();
    // The arrows on a button move the focus as Tab and Shift+Tab do, Left and Right; Up and
    // Down leave it, each on its own.
    driver->Press(Key::Right);
    ExpectFocusOn(form->Button1, "Back"); // wrapping round past the disabled fields
    for (const Key key : {Key::Up, Key::Down, Key::Up, Key::Down}) {
        SCOPED_TRACE(key == Key::Up ? "Up" : "Down");
        driver->Press(key);
        ExpectFocusOn(form->Button1, "Back");
        EXPECT_EQ(form->State.Step, 2);
    }
    form->Button2->SetFocus();
    for (const Key key : {Key::Down, Key::Up}) {
        SCOPED_TRACE(key == Key::Up ? "Up on Next" : "Down on Next");
        driver->Press(key);
        ExpectFocusOn(form->Button2, "Next");
        EXPECT_EQ(form->State.Step, 2);
    }
    driver->Press(Key::Left);
    ExpectFocusOn(form->Button1, "Back");
    driver->Press(Key::Right);
    ExpectFocusOn(form->Button2, "Next");
    driver->Press(Key::Left);
    ExpectFocusOn(form->Button1, "Back");
    driver->Press(Key::Left);
    ExpectFocusOn(form->Button2, "Next");
    EXPECT_EQ(form->State.Step, 2);
    // A letter alone acts while a button has the focus.
    driver->Type("v");
    ASSERT_NO_FATAL_FAILURE(ExpectPage(1));
    ExpectFocusOn(form->SpinEdit1, "the spin field");
    AltNext();
    ExpectFocusOn(form->Button2, "Next");
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::PressButtonStep(1)));

    for (int k = 1; k <= engine::kButtonCount; ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        ExpectFocusOn(form->Edit3, "Edit3");
        ASSERT_NO_FATAL_FAILURE(TypeChangedNumber(game));
        // The restore page hides the field and has nothing to type.
        AltNext();
        ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::RestoreStep(k)));
        ExpectFocusOn(form->Button2, "Next");
        ExpectIdleKeysChangeNothing();
        game.Press(k, 5);
        AltNext();
    }
    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::kFinalNoticeStep));
    ExpectFocusOn(form->Button2, "Next");
    AltNext();
    ExpectListingSolves(hidden, start, target, kDefaultMaxPresses);
    ExpectFocusOn(form->ListBox1, "the listing");
}

TEST_F(KeyboardPlay, TheOutOfReachPageDisablesNextAndHandsTheFocusToBack) {
    ASSERT_NO_FATAL_FAILURE(GoToReadyPageOfAnUnreachableTarget());
    ExpectFocusOn(form->Button2, "Next");
    // Space presses the focused Next, which the page then disables.
    const auto seen = AnsweringMessages([this] { driver->Type(" "); });
    EXPECT_TRUE(seen.empty());
    ASSERT_NO_FATAL_FAILURE(ExpectPage(4));
    ExpectFocusOn(form->Button1, "Back");
    ExpectIdleKeysChangeNothing();
    driver->Type("t"); // Next's letter: Next is disabled
    EXPECT_EQ(form->State.Step, 4);
    driver->Type("v");
    ASSERT_NO_FATAL_FAILURE(ExpectPage(0));
    ExpectFocusOn(form->Edit1, "Edit1");
}

TEST_F(KeyboardPlay, KeysThatReachTheWindowItselfDoOnlyWhatThePageAllows) {
    const Puzzle puzzle = PuzzleMaker(223).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);

    ASSERT_NO_FATAL_FAILURE(ExpectWindowKeysDoOnlyWhatThePageAllows());
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
    ASSERT_NO_FATAL_FAILURE(ExpectWindowKeysDoOnlyWhatThePageAllows());
    for (int pages = 0; form->State.Step != kSolutionStep; ++pages) {
        ASSERT_LT(pages, 40);
        ASSERT_NO_FATAL_FAILURE(ExpectWindowKeysDoOnlyWhatThePageAllows());
        ASSERT_NO_FATAL_FAILURE(PlayCurrentPage(game, start));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectWindowKeysDoOnlyWhatThePageAllows());
    ExpectListingSolves(hidden, start, target, kDefaultMaxPresses);
}

// ---- Minimised and restored by the window system -------------------------------------------

// The field the player was typing into when the window was minimised.
enum class TypedField { StartNumber, TargetNumber, MaxPresses, ChangedNumber };

struct MinimiseCase {
    const char* name;
    TypedField field;
};

void PrintTo(const MinimiseCase& c, std::ostream* out) {
    *out << c.name;
}

class MinimisedAndRestored : public WizardFlow,
                             public ::testing::WithParamInterface<MinimiseCase> {};

TEST_P(MinimisedAndRestored, TheFieldThatHadTheFocusHasItAgainAndTakesTheRestOfTheNumber) {
    const TypedField field = GetParam().field;
    const Puzzle puzzle = PuzzleMaker(239).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);

    platform::TControl* focused = nullptr;
    std::string number; // typed half before the minimise and half after it; none in the spin
    switch (field) {
    case TypedField::StartNumber:
        focused = form->Edit1;
        number = start;
        break;
    case TypedField::TargetNumber:
        driver->Type(start);
        driver->Press(Key::Tab);
        focused = form->Edit2;
        number = target;
        break;
    case TypedField::MaxPresses:
        ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
        NextWithoutMessages();
        focused = form->SpinEdit1;
        break;
    case TypedField::ChangedNumber:
        ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
        ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, wizard::PressButtonStep(3)));
        game.Press(3);
        focused = form->Edit3;
        number = game.Board();
        break;
    }
    ExpectFocusOn(focused, "the field being typed into");
    driver->Type(number.substr(0, 3));
    const int step = form->State.Step;

    driver->MinimiseAndRestore(*form);

    EXPECT_EQ(form->WindowState(), platform::wsNormal);
    ExpectFocusOn(focused, "the field that had it before the minimise");
    // Next's letter typed then is only a wrong key in the field.
    driver->Type("t");
    EXPECT_EQ(form->State.Step, step);
    if (field == TypedField::MaxPresses) {
        driver->Press(Key::Up);
        EXPECT_EQ(form->SpinEdit1->Value(), kDefaultMaxPresses + 1);
    } else {
        driver->Type(number.substr(3));
        EXPECT_EQ(static_cast<platform::TEdit*>(focused)->Text(), number);
    }
    EXPECT_EQ(form->State.Step, step);
}

INSTANTIATE_TEST_SUITE_P(Fields, MinimisedAndRestored,
                         ::testing::Values(MinimiseCase{"StartNumber", TypedField::StartNumber},
                                           MinimiseCase{"TargetNumber", TypedField::TargetNumber},
                                           MinimiseCase{"MaxPresses", TypedField::MaxPresses},
                                           MinimiseCase{"ChangedNumber",
                                                        TypedField::ChangedNumber}),
                         testing_support::CaseName());

// ---- The solution listing on the clipboard --------------------------------------------------

TEST_F(WizardFlow, CtrlCCopiesEveryLineOfTheListing) {
    const Puzzle puzzle = PuzzleMaker(131).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(start, target));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, start, kSolutionStep));
    ExpectListingSolves(hidden, start, target, kDefaultMaxPresses);

    ASSERT_TRUE(HasFocus(*form->ListBox1));
    // A line picked with the mouse: the copy still takes them all.
    driver->Click(*form->ListBox1);
    driver->SetClipboard("before the copy");

    driver->PressLetter('C', testing_support::kCtrl);

    std::string expected;
    for (const std::string& listed : ListingLines()) {
        expected += (expected.empty() ? "" : "\n") + listed;
    }
    EXPECT_EQ(driver->Clipboard(), expected);
    EXPECT_NE(driver->Clipboard().find("Megold\xE1s:\n1. gomb "), std::string::npos);
}

// ---- The game's commands on the clipboard ---------------------------------------------------

// What Ctrl+Shift+C copies on a page.
enum class Copies { Nothing, OnePressAndALook, FivePressesAndALook, TheSolution };

struct CommandsCase {
    const char* name;
    int step; // the page where Ctrl+Shift+C is pressed
    Copies copies;
    bool startedTyping; // a digit typed into the changed-number field first
};

void PrintTo(const CommandsCase& c, std::ostream* out) {
    *out << c.name;
}

class CopiedCommands : public WizardFlow, public ::testing::WithParamInterface<CommandsCase> {
protected:
    // What the player sees and has typed, which the copy must leave as it was.
    struct Seen {
        int step;
        std::vector<std::string> lines;
        platform::TControl* focus;
        std::string changedNumber;
        std::vector<std::string> listing;
        bool operator==(const Seen&) const = default;
    };
    Seen Look() const {
        return {form->State.Step, Lines(), driver->Focused(*form), form->Edit3->Text(),
                ListingLines()};
    }

    // The presses of the listing's lines, as the commands the player types for them.
    std::vector<std::string> ListedPresses() const {
        static const std::regex pressLine(R"([0-9]+\. gomb ([1-6])   [0-5]{6} => [0-5]{6})");
        std::vector<std::string> presses;
        for (const std::string& line : ListingLines()) {
            std::smatch press;
            if (std::regex_match(line, press, pressLine)) {
                presses.push_back("gomb " + press[1].str());
            }
        }
        return presses;
    }

    // The lines as the platform's clipboard holds them, each ended by its line end.
    std::string AsHeld(const std::vector<std::string>& lines) const {
        std::string text;
        for (const std::string& line : lines) {
            text += line + std::string(driver->NativeLineEnd());
        }
        return text;
    }

    void PlayToTheListing() {
        const Puzzle puzzle = PuzzleMaker(131).Shuffled(4);
        SimulatedGame game(puzzle.hidden, puzzle.start);
        ASSERT_NO_FATAL_FAILURE(EnterNumbers(puzzle.start, puzzle.target));
        ASSERT_NO_FATAL_FAILURE(PlayUntil(game, puzzle.start, kSolutionStep));
        ExpectListingSolves(puzzle.hidden, puzzle.start, puzzle.target, kDefaultMaxPresses);
    }
};

TEST_P(CopiedCommands, CtrlShiftCCopiesThePagesCommandsAndChangesNothing) {
    const CommandsCase& c = GetParam();
    const Puzzle puzzle = PuzzleMaker(131).Shuffled(4);
    SimulatedGame game(puzzle.hidden, puzzle.start);
    ASSERT_NO_FATAL_FAILURE(EnterNumbers(puzzle.start, puzzle.target));
    ASSERT_NO_FATAL_FAILURE(PlayUntil(game, puzzle.start, c.step));
    if (c.startedTyping) {
        driver->Type(game.BoardAfter(ButtonNamedOnPage()).substr(0, 1));
    }
    std::vector<std::string> expected;
    switch (c.copies) {
    case Copies::OnePressAndALook:
    case Copies::FivePressesAndALook: {
        // The button the page names, pressed as often as the page asks, then a look.
        const std::string press = "gomb " + std::to_string(ButtonNamedOnPage());
        expected.assign(c.copies == Copies::FivePressesAndALook ? 5 : 1, press);
        expected.push_back("nez tabla");
        break;
    }
    case Copies::TheSolution:
        expected = ListedPresses();
        ASSERT_FALSE(expected.empty());
        break;
    case Copies::Nothing:
        break;
    }
    const Seen before = Look();
    driver->SetClipboard("before the copy");

    driver->PressLetter('C', testing_support::kCtrl | testing_support::kShift);

    if (expected.empty()) {
        EXPECT_EQ(driver->Clipboard(), "before the copy") << "a page without commands";
    } else {
        EXPECT_EQ(driver->ClipboardAsHeld(), AsHeld(expected));
    }
    EXPECT_TRUE(Look() == before) << "the copy changed the page";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, CopiedCommands,
    ::testing::Values(
        CommandsCase{"StartPage", 0, Copies::Nothing, false},
        CommandsCase{"MaxPressesPage", 1, Copies::Nothing, false},
        CommandsCase{"ReadyPage", 2, Copies::Nothing, false},
        CommandsCase{"FirstPressButtonPage", wizard::PressButtonStep(1), Copies::OnePressAndALook,
                     false},
        CommandsCase{"PressButtonPageWhileTyping", wizard::PressButtonStep(4),
                     Copies::OnePressAndALook, true},
        CommandsCase{"FirstRestorePage", wizard::RestoreStep(1), Copies::FivePressesAndALook,
                     false},
        CommandsCase{"LastRestorePage", wizard::RestoreStep(6), Copies::FivePressesAndALook, false},
        CommandsCase{"FinalNoticePage", wizard::kFinalNoticeStep, Copies::Nothing, false},
        CommandsCase{"Listing", kSolutionStep, Copies::TheSolution, false}),
    testing_support::CaseName());

// The list's menu offers both copies; Ctrl+C stays the copy of the whole list.
TEST_F(CopiedCommands, TheListingsMenuOffersTheCommandsBesideTheUsualCopy) {
    ASSERT_NO_FATAL_FAILURE(PlayToTheListing());
    std::string listing;
    for (const std::string& listed : ListingLines()) {
        listing += (listing.empty() ? "" : "\n") + listed;
    }
    const std::vector<std::string> presses = ListedPresses();

    driver->SetClipboard("before the copy");
    EXPECT_TRUE(driver->ClickMenuEntry(*form->ListBox1, "Parancsok m\xE1sol\xE1sa"));
    EXPECT_EQ(driver->ClipboardAsHeld(), AsHeld(presses));

    EXPECT_TRUE(driver->ClickMenuEntry(*form->ListBox1, "M\xE1sol\xE1s"));
    EXPECT_EQ(driver->Clipboard(), listing);

    driver->PressLetter('C', testing_support::kCtrl | testing_support::kShift);
    EXPECT_EQ(driver->ClipboardAsHeld(), AsHeld(presses));
    driver->PressLetter('C', testing_support::kCtrl);
    EXPECT_EQ(driver->Clipboard(), listing);
    EXPECT_EQ(form->State.Step, kSolutionStep);
}

// ---- A field text that the engine refuses ---------------------------------------------------

struct RefusedCase {
    const char* name;
    bool startField; // Edit1, or else Edit2
    const char* text;
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

class RefusedFieldText : public WizardFlow, public ::testing::WithParamInterface<RefusedCase> {};

// What the player sees of the controls.
struct ControlsSeen {
    std::vector<std::string> lines;
    std::vector<bool> visible;
    std::vector<bool> enabled;
    bool operator==(const ControlsSeen&) const = default;
};

TEST_P(RefusedFieldText, ShowsTheConversionErrorAndLeavesTheReadyPageAsItWas) {
    // Typing could never put these texts into the fields; the program's own SetText can.
    const RefusedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterNumbers("012345", "210354"));
    NextWithoutMessages();
    NextWithoutMessages();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(2));
    (c.startField ? form->Edit1 : form->Edit2)->SetText(c.text);

    const auto seeControls = [this] {
        ControlsSeen seen{Lines(), {}, {}};
        for (platform::TControl* control : std::initializer_list<platform::TControl*>{
                 form->Edit1, form->Edit2, form->Edit3, form->SpinEdit1, form->Button1,
                 form->Button2, form->ListBox1, form->Label13, form->Label14}) {
            seen.visible.push_back(control->Visible());
            seen.enabled.push_back(control->Enabled());
        }
        return seen;
    };
    const ControlsSeen before = seeControls();

    const std::vector<SeenMessage> seen = Next();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, c.message);

    EXPECT_EQ(form->State.Step, 3);
    EXPECT_TRUE(seeControls() == before);
    ExpectNormalAppearance();
    EXPECT_EQ(form->State.StartNumber, 0) << "no search ran";
}

INSTANTIATE_TEST_SUITE_P(Texts, RefusedFieldText,
                         ::testing::Values(RefusedCase{"StartDigitsAboveFive", true, "999999",
                                                       "'999999' is not a valid board number."},
                                           RefusedCase{"StartWithALetter", true, "12a",
                                                       "'12a' is not a valid integer value."},
                                           RefusedCase{"TargetNegative", false, "-1",
                                                       "'-1' is not a valid board number."},
                                           RefusedCase{"TargetEmpty", false, "",
                                                       "'' is not a valid integer value."}),
                         testing_support::CaseName());

// Enter presses the button that has the focus, as Space does.
TEST_F(KeyboardPlay, EnterPressesTheFocusedButton) {
    const Puzzle puzzle = PuzzleMaker(211).Shuffled(4);
    driver->Type(puzzle.start);
    driver->Press(Key::Tab);
    driver->Type(puzzle.target);
    AltNext();
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(2));
    driver->Press(Key::Right);
    ExpectFocusOn(form->Button1, "Back");
    driver->Press(Key::Enter);
    ASSERT_NO_FATAL_FAILURE(ExpectPage(1));
    AltNext();
    ExpectFocusOn(form->Button2, "Next");
    const auto seen = AnsweringMessages([this] { driver->Press(Key::Enter); });
    EXPECT_TRUE(seen.empty());
    ASSERT_NO_FATAL_FAILURE(ExpectPage(wizard::PressButtonStep(1)));
}

// What a screen reader says as each page appears. The page's lines are never reached by
// moving to them, so they come with the control that takes the focus, and with the window;
// a number field says what it takes, and Next, while disabled, what it waits for.
class ScreenReader : public KeyboardPlay {
protected:
    // The lines as the labels show them, the empty ones left out, each without its edge blanks.
    std::string SpokenLines() const {
        std::string spoken;
        for (const platform::TLabel* label :
             {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6,
              form->Label7}) {
            const std::string line = label->Caption();
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos) {
                continue;
            }
            spoken += (spoken.empty() ? "" : " ") +
                      line.substr(first, line.find_last_not_of(' ') - first + 1);
        }
        return spoken;
    }

    static std::string Joined(const std::string& first, std::string_view second) {
        return first + " " + std::string(second);
    }

    void ExpectSaid(platform::TControl* focus, const std::string& description,
                    std::string_view nextWaitsFor) {
        SCOPED_TRACE("step " + std::to_string(form->State.Step));
        ExpectFocusOn(focus, "the page's control");
        const std::string lines = SpokenLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(driver->SpokenDescription(*focus), description);
        const auto window = driver->SpokenWindow(*form);
        EXPECT_TRUE(window.dialog);
        EXPECT_EQ(window.name, kTitle);
        EXPECT_EQ(window.description, lines) << "the window says the page, not the hint";
        for (platform::TEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
            if (field != focus) {
                EXPECT_EQ(driver->SpokenDescription(*field), kNumberFieldDescription);
            }
        }
        if (focus != form->Button2) {
            EXPECT_EQ(driver->SpokenDescription(*form->Button2), nextWaitsFor);
        }
        if (focus != form->Button1) {
            EXPECT_EQ(driver->SpokenDescription(*form->Button1), "");
        }
    }

    static constexpr std::string_view kNumberFieldDescription =
        wizard::texts::kNumberFieldDescription;
};

TEST_F(ScreenReader, EveryPageIsSaidWithTheControlThatTakesTheFocus) {
    const Puzzle puzzle = PuzzleMaker(57).Shuffled(4);
    const auto& [hidden, start, target] = puzzle;
    SimulatedGame game(hidden, start);
    using namespace wizard::texts;

    ExpectSaid(form->Edit1, Joined(SpokenLines(), kNumberFieldDescription), kNextWaitsForNumbers);
    driver->Type(start);
    driver->Press(Key::Tab);
    driver->Type(start); // the same number twice
    EXPECT_EQ(driver->SpokenDescription(*form->Button2), kNextWaitsForNumbers);
    for (std::size_t i = 0; i < start.size(); ++i) {
        driver->Press(Key::Backspace);
    }
    driver->Type(target);
    EXPECT_EQ(driver->SpokenDescription(*form->Button2), "") << "Next waits for nothing";
    AltNext();
    ExpectSaid(form->SpinEdit1, SpokenLines(), "");
    AltNext();
    ExpectSaid(form->Button2, SpokenLines(), "");
    AltNext();
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        SCOPED_TRACE("button " + std::to_string(k));
        ExpectSaid(form->Edit3, Joined(SpokenLines(), kNumberFieldDescription),
                   kNextWaitsForChangedNumber);
        ASSERT_NO_FATAL_FAILURE(TypeChangedNumber(game));
        EXPECT_EQ(driver->SpokenDescription(*form->Button2), "");
        AltNext();
        ExpectSaid(form->Button2, SpokenLines(), "");
        game.Press(k, 5);
        AltNext();
    }
    ExpectSaid(form->Button2, SpokenLines(), "");
    AltNext();
    ExpectFocusOn(form->ListBox1, "the listing");
    ASSERT_GT(form->ListBox1->Items().Count(), 0);
    const std::string task = form->ListBox1->Items()[0];
    EXPECT_EQ(driver->SpokenDescription(*form->ListBox1), task);
    EXPECT_EQ(driver->SpokenWindow(*form).description, task);
}

TEST_F(ScreenReader, TheOutOfReachPageIsSaidWithBackAndNextSaysThereIsNoWayOn) {
    ASSERT_NO_FATAL_FAILURE(GoToReadyPageOfAnUnreachableTarget());
    AltNext();
    ASSERT_NO_FATAL_FAILURE(ExpectPage(4));
    ExpectSaid(form->Button1, SpokenLines(), wizard::texts::kNextHasNoWayOn);
}

} // namespace
