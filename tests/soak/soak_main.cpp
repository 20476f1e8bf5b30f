// The soak test through the neutral driver (see soak.h); the same on every back end.
#include "driver.h"
#include "engine/search.h"
#include "game_window.h"
#include "random_player.h"
#include "soak.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"
#include "wizard_model.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <tuple>

using soak::Action;
using soak::Control;
using testing_support::WindowDriver;

namespace {

constexpr int kDefaultEvents = 20'000;
constexpr std::uint64_t kDefaultSeed = 1'931'021;
constexpr std::size_t kEventsShownOnFailure = 40;
// A player whose game went nowhere (a start typed wrong, a target one press already shows)
// closes the window and starts again, as a person would.
constexpr int kEventsBeforeStartingAgain = 2'500;
// Every search reads the clock once and once a progress caption; at this step a search whose
// caption reaches about 20 % lasts long enough to show its searching appearance, so both kinds
// of search happen, the same in every run.
constexpr std::chrono::milliseconds kClockStep{10};

// The main window, counting the searches that lasted long enough to show their searching
// appearance.
class CountingForm : public wizard::TForm1 {
public:
    explicit CountingForm(int& shownCount) : shown(shownCount) {}
    void EnterSearchingAppearance() override {
        ++shown;
        TForm1::EnterSearchingAppearance();
    }

private:
    int& shown;
};

class Soak {
public:
    explicit Soak(std::uint64_t playerSeed)
        : seed(playerSeed), player(playerSeed), driver(testing_support::MakeDriver()) {}

    // Plays events events; false, with the failure printed, when a check failed.
    bool Run(int events);
    void Report(const std::string& failure) const;

    int windows = 0;
    int listings = 0;
    int messageBoxes = 0;
    int searchesShown = 0;

private:
    void NewWindow();
    engine::ButtonMap TakenMap(bool& allTruthful) const;
    bool FinalSearchWouldFindNothing() const;
    soak::Observation Observe() const;
    platform::TControl* ControlOf(Control control) const;

    void Perform(const Action& action);
    void PerformGesture(const Action& action);
    void KeyStroke(const soak::Keystroke& stroke);
    // Sends one event (or one press or release), answering the message boxes it opens as the
    // player chooses, and notes what it did to the rules' state; returns whether a page was
    // put up during it.
    bool Send(const std::function<void()>& send);
    void NoteIdentification(int stepBefore);

    std::string Check();
    std::string CheckFocus() const;
    std::string CheckListing();

    std::uint64_t seed;
    soak::RandomPlayer player;
    std::unique_ptr<WindowDriver> driver;
    // What the driver found wrong (a box without OK, a window never shown), as test failures.
    testing::TestPartResultArray driverFailures;
    testing::ScopedFakeTestPartResultReporter failureCatcher{
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &driverFailures};
    std::unique_ptr<CountingForm> form;
    std::chrono::steady_clock::time_point clockReading{};
    soak::NextRule next;
    std::array<bool, engine::kButtonCount + 1> truthful{};
    std::string fault;
    int presses = 0; // the buttons' clicks during the action
    int event = 0;
    int eventsInWindow = 0;
    bool windowDone = false;
    std::deque<std::string> recent;
};

// The window's text (code page 1252) as a failure message shows it, in UTF-8 like the rest; its
// letters beyond ASCII are all Latin-1 ones.
std::string Readable(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            shown += c;
        } else {
            shown += static_cast<char>(0xC0 | (byte >> 6));
            shown += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return shown;
}

// The soak that runs, for a report when the process ends abruptly.
Soak* running = nullptr;

bool Soak::Run(int events) {
    NewWindow();
    for (event = 0; event < events; ++event) {
        if (windowDone || eventsInWindow >= kEventsBeforeStartingAgain ||
            FinalSearchWouldFindNothing()) {
            NewWindow();
        }
        const soak::Observation seen = Observe();
        const Action action = player.NextAction(seen);
        std::string line = "#";
        line += std::to_string(event);
        line += " window " + std::to_string(windows);
        line += ", step " + std::to_string(seen.step);
        line += ": " + action.Describe();
        recent.push_back(std::move(line));
        if (recent.size() > kEventsShownOnFailure) {
            recent.pop_front();
        }
        std::fflush(stdout);
        Perform(action);
        ++eventsInWindow;
        if (const std::string failure = Check(); !failure.empty()) {
            Report(failure);
            return false;
        }
    }
    return true;
}

void Soak::NewWindow() {
    form.reset();
    form = std::make_unique<CountingForm>(searchesShown);
    form->SearchClock = [this] { return clockReading += kClockStep; };
    testing_support::StartWindow(*driver, *form);
    for (platform::TButton* button : {form->Button1, form->Button2}) {
        button->OnClick = [this, click = button->OnClick](platform::TObject* sender) {
            ++presses;
            click(sender);
        };
    }
    player.NewGame();
    next = soak::NextRule();
    truthful = {};
    eventsInWindow = 0;
    windowDone = false;
    ++windows;
}

platform::TControl* Soak::ControlOf(Control control) const {
    switch (control) {
    case Control::Window:
        return nullptr;
    case Control::Edit1:
        return form->Edit1;
    case Control::Edit2:
        return form->Edit2;
    case Control::Edit3:
        return form->Edit3;
    case Control::SpinEdit1:
        return form->SpinEdit1;
    case Control::Back:
        return form->Button1;
    case Control::Next:
        return form->Button2;
    case Control::ListBox1:
        return form->ListBox1;
    }
    return nullptr;
}

soak::Observation Soak::Observe() const {
    soak::Observation seen;
    seen.step = form->State.Step;
    seen.controls[static_cast<std::size_t>(Control::Window)] = {true, true};
    for (int c = 1; c < soak::kControlCount; ++c) {
        const platform::TControl* control = ControlOf(static_cast<Control>(c));
        seen.controls[static_cast<std::size_t>(c)] = {control->Visible(), control->Enabled()};
    }
    seen.edit1 = form->Edit1->Text();
    seen.maxPresses = form->SpinEdit1->Value();
    return seen;
}

void Soak::Perform(const Action& action) {
    // One gesture presses a button at most once, however it is made: a double-click, a held
    // key. (Whether a single click reaches its button at all is the window tests' business: a
    // click that a desktop's modal loop swallows, such as the keyboard's menu mode after a lone
    // Alt, presses nothing, and rightly.)
    presses = 0;
    // The copy of the page's commands only fills the clipboard: the page's step, texts and
    // focus stay as they were. Next is left out: the keys' releases run the field's key-up
    // rule, as every key release does, so Next then follows that rule (which Check holds it
    // to) even where a refused number had disabled it.
    const bool copiesCommands = action.kind == Action::Kind::Key && action.stroke.letter == 'C' &&
                                action.stroke.repeats == 0 &&
                                action.stroke.shift == (soak::kCtrl | soak::kShift);
    const auto page = [this] {
        return std::make_tuple(form->State.Step, form->Edit1->Text(), form->Edit2->Text(),
                               form->Edit3->Text(), form->SpinEdit1->Text(),
                               driver->Focused(*form));
    };
    const auto before = page();
    PerformGesture(action);
    if (fault.empty() && presses > 1) {
        fault = action.Describe() + " pressed a button " + std::to_string(presses) + " times";
    }
    if (fault.empty() && copiesCommands && page() != before) {
        fault = action.Describe() + " changed the page";
    }
}

void Soak::PerformGesture(const Action& action) {
    switch (action.kind) {
    case Action::Kind::Key:
        KeyStroke(action.stroke);
        break;
    case Action::Kind::Click:
        Send([&] {
            if (action.doubleClick) {
                driver->DoubleClickAt(*form, ControlOf(action.target), action.x, action.y);
            } else {
                driver->ClickAt(*form, ControlOf(action.target), action.x, action.y);
            }
        });
        break;
    case Action::Kind::Paste:
        driver->SetClipboardUtf8(action.text);
        KeyStroke(Action::Press(soak::Key::Insert, soak::kShift).stroke);
        break;
    case Action::Kind::Drop:
        Send([&] { driver->DropText(*ControlOf(action.target), action.text, action.x, action.y); });
        break;
    }
}

void Soak::KeyStroke(const soak::Keystroke& stroke) {
    Send([&] { driver->KeystrokeDown(stroke); });
    // The key comes up wherever the focus is now: a Tab's release lands in the next field.
    platform::TControl* releasedIn = nullptr;
    const bool pageApplied = Send([&] { releasedIn = driver->KeystrokeUp(*form, stroke); });
    // The modifiers come up after the key, wherever the focus is by then, and each release
    // runs the field's key-up rule too: a Shift+Space that pressed Next on its release and put
    // the page up again leaves Shift's release to the page's field.
    const bool modifiersReleasedInField =
        stroke.shift != 0 && driver->Focused(*form) == form->Edit3;
    if ((releasedIn == form->Edit3 && !pageApplied) || modifiersReleasedInField) {
        next.ChangedNumberRuleRan();
    }
}

bool Soak::Send(const std::function<void()>& send) {
    const int stepBefore = form->State.Step;
    const rtl::AnsiString changedBefore = form->Edit3->Text();
    const auto answered = driver->AnsweringMessages(send, [this] { return player.ChooseAnswer(); });
    messageBoxes += static_cast<int>(answered.size());
    // A page is put up by every change of step, and again with the message that refuses an
    // identification.
    const bool pageApplied = form->State.Step != stepBefore || !answered.empty();
    if (pageApplied) {
        next.PageApplied();
    } else if (form->Edit3->Text() != changedBefore) {
        next.ChangedNumberRuleRan(); // typed, pasted or dropped: the field's rule ran
    }
    NoteIdentification(stepBefore);
    return pageApplied;
}

// An identification that the wizard took must be the button's real operation when the player
// typed what the game showed, and otherwise at least an operation that gives the typed number.
void Soak::NoteIdentification(int stepBefore) {
    const int step = form->State.Step;
    if (!soak::IsPressButtonStep(stepBefore) || !soak::IsRestoreStep(step) ||
        soak::ButtonOfStep(step) != soak::ButtonOfStep(stepBefore)) {
        return;
    }
    const int k = soak::ButtonOfStep(step);
    const int op = form->State.ButtonOp[static_cast<std::size_t>(k)];
    const std::string typed = form->Edit3->Text();
    const std::string start = form->Edit1->Text();
    truthful[static_cast<std::size_t>(k)] = typed == player.CorrectChangedNumber(start, k);
    if (truthful[static_cast<std::size_t>(k)]) {
        const int real = player.HiddenMap()[static_cast<std::size_t>(k - 1)];
        if (op != real) {
            fault = "button " + std::to_string(k) + " was taken as operation " +
                    std::to_string(op) + " from the number it really shows, " + typed +
                    "; it performs operation " + std::to_string(real);
        }
    } else if (op < 1 || op > 6 || soak::BoardAfterOperation(start, op) != typed) {
        fault = "button " + std::to_string(k) + " was taken as operation " + std::to_string(op) +
                ", which does not turn " + start + " into " + typed;
    }
}

std::string Soak::Check() {
    if (!fault.empty()) {
        return fault;
    }
    if (driverFailures.size() > 0) {
        return driverFailures.GetTestPartResult(0).message();
    }
    if (driver->MessageBoxOpen()) {
        return "a message box is still open";
    }
    if (std::string focusFault = CheckFocus(); !focusFault.empty()) {
        return focusFault;
    }
    for (const auto* field : {form->Edit1, form->Edit2, form->Edit3}) {
        if (!soak::IsNumberFieldText(field->Text())) {
            return "a number field holds \"" + field->Text() + "\"";
        }
    }
    const int step = form->State.Step;
    if (!soak::IsPageStep(step)) {
        return "the wizard stopped on step " + std::to_string(step) + ", which shows no page";
    }
    if (form->Caption() != wizard::texts::kTitle) {
        return "the caption is \"" + Readable(form->Caption()) + "\"";
    }
    if (driver->Minimised(*form) || form->FormStyle() != platform::fsNormal ||
        !(form->BorderIcons() ==
          platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize})) {
        return "the window kept its searching appearance";
    }
    if (next.Applies(step)) {
        const bool expected =
            next.Expected(step, form->Edit1->Text(), form->Edit2->Text(), form->Edit3->Text());
        if (form->Button2->Enabled() != expected) {
            return std::string("Next is ") + (expected ? "disabled" : "enabled") +
                   ", its rule says otherwise (fields \"" + form->Edit1->Text() + "\", \"" +
                   form->Edit2->Text() + "\", \"" + form->Edit3->Text() + "\")";
        }
    }
    if (step == wizard::kSolutionStep) {
        return CheckListing();
    }
    return "";
}

// The keyboard always has somewhere to go: a control that is shown and enabled. One that a
// page hid or disabled while it had the focus must have handed it on.
std::string Soak::CheckFocus() const {
    const platform::TControl* focused = driver->Focused(*form);
    if (focused == nullptr) {
        return "no control has the focus";
    }
    for (int c = 1; c < soak::kControlCount; ++c) {
        if (ControlOf(static_cast<Control>(c)) != focused) {
            continue;
        }
        if (!focused->Visible() || !focused->Enabled()) {
            return std::string("the focus stayed on a ") +
                   (focused->Visible() ? "disabled" : "hidden") + " control";
        }
        return "";
    }
    if (const auto* label = dynamic_cast<const platform::TLabel*>(focused)) {
        return "the focus is on the label \"" + Readable(label->Caption()) + "\"";
    }
    return "the focus is on a control that takes none";
}

// The map the wizard took from the numbers typed, and whether each was what the game showed.
engine::ButtonMap Soak::TakenMap(bool& allTruthful) const {
    allTruthful = true;
    engine::ButtonMap taken{};
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        allTruthful = allTruthful && truthful[static_cast<std::size_t>(k)];
        taken[static_cast<std::size_t>(k - 1)] = form->State.ButtonOp[static_cast<std::size_t>(k)];
    }
    return taken;
}

// A player who typed another button's number may have left the wizard a map that cannot
// reach the target at all; the final search then ends the program by design (the
// internal-error stop, tested on its own), which would end the soak. Such a game is left on
// the final page, before Next can run that search.
bool Soak::FinalSearchWouldFindNothing() const {
    if (form == nullptr || form->State.Step != wizard::kFinalNoticeStep) {
        return false;
    }
    bool allTruthful = true;
    const engine::ButtonMap taken = TakenMap(allTruthful);
    if (allTruthful) {
        return false;
    }
    struct Unseen : engine::SearchDisplay {
        void EnterSearchingAppearance() override {}
        void ShowProgressCaption(const rtl::AnsiString&) override {}
        void RestoreNormalAppearance() override {}
    } unseen;
    engine::PuzzleState scratch{};
    return engine::FindPressSequence(scratch, unseen, taken,
                                     static_cast<std::uint8_t>(form->SpinEdit1->Value()),
                                     form->Edit1->Text(), form->Edit2->Text()) == 0;
}

std::string Soak::CheckListing() {
    if (!form->ListBox1->Visible()) {
        return "the last step shows no listing";
    }
    const std::vector<std::string> lines = testing_support::ListingLines(*form);
    // A player who typed another button's number misled the wizard; the listing must then
    // still follow the map the wizard took.
    bool allTruthful = true;
    const engine::ButtonMap taken = TakenMap(allTruthful);
    const std::string listingFault =
        soak::ListingFault(lines, allTruthful ? player.HiddenMap() : taken, form->Edit1->Text(),
                           form->Edit2->Text(), form->SpinEdit1->Value());
    if (!listingFault.empty()) {
        return "the listing does not solve the game: " + listingFault;
    }
    ++listings;
    windowDone = true;
    return "";
}

void Soak::Report(const std::string& failure) const {
    std::printf("soak: FAILED at event #%d: %s\n", event, failure.c_str());
    std::printf("soak: the last events, the failing one last:\n");
    for (const std::string& line : recent) {
        std::printf("  %s\n", line.c_str());
    }
    std::printf("soak: replay with ROVIDEX_SOAK_SEED=%llu ROVIDEX_SOAK_EVENTS=%d\n",
                static_cast<unsigned long long>(seed), event + 1);
    std::fflush(stdout);
}

// The value of an environment variable, empty when it is not set.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

template <typename Number> bool Parse(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

namespace soak {

void ReportAbruptEnd(const std::string& what) {
    if (running != nullptr) {
        running->Report(what);
    } else {
        std::printf("soak: FAILED: %s\n", what.c_str());
        std::fflush(stdout);
    }
}

int Main() {
    // The player's own setting, else the test case's (which CTest sets), else the default.
    const auto setting = [](const char* own, const char* testCase) {
        const std::string_view text = Environment(own);
        return text.empty() ? Environment(testCase) : text;
    };
    bool valid = true;
    int events = kDefaultEvents;
    if (const std::string_view text = setting("ROVIDEX_SOAK_EVENTS", "ROVIDEX_SOAK_CASE_EVENTS");
        !text.empty()) {
        valid = Parse(text, events) && events >= 0;
    }
    std::uint64_t seed = kDefaultSeed;
    bool drawn = false;
    if (const std::string_view text = setting("ROVIDEX_SOAK_SEED", "ROVIDEX_SOAK_CASE_SEED");
        text == "random") {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) | device();
        drawn = true;
    } else if (!text.empty()) {
        valid = valid && Parse(text, seed);
    }
    if (!valid) {
        std::fprintf(stderr, "soak: ROVIDEX_SOAK_EVENTS takes a count, ROVIDEX_SOAK_SEED a "
                             "number or \"random\"\n");
        return 2;
    }
    // First, so that even a run that hangs or is killed can be played again.
    std::printf("soak: seed %llu%s, %d events; replay with ROVIDEX_SOAK_SEED=%llu "
                "ROVIDEX_SOAK_EVENTS=%d\n",
                static_cast<unsigned long long>(seed), drawn ? " (drawn fresh)" : "", events,
                static_cast<unsigned long long>(seed), events);
    std::fflush(stdout);

    const auto began = std::chrono::steady_clock::now();
    Soak soak(seed);
    running = &soak;
    const bool passed = soak.Run(events);
    running = nullptr;
    if (!passed) {
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("soak: %d windows, %d listings, %d message boxes answered, %d searches shown "
                "in the searching appearance, %.1f s\n",
                soak.windows, soak.listings, soak.messageBoxes, soak.searchesShown, took.count());
    // Thousands of events that never reach the listing have not played the wizard.
    if (events >= 5'000 && soak.listings == 0) {
        std::printf("soak: FAILED: no game reached the listing\n");
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}

} // namespace soak
