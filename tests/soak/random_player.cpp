/*
 * Chooses what to do next in the wizard, drawing every choice from one seeded random engine.
 * NewGame sets up the hidden button map, the start and the target, and has to run before the pages
 * are played, since the plans type those numbers. NextAction then works through a queue of actions
 * planned for the step it sees, plans that page when the queue is empty, or falls back on a random
 * action. A plan is laid out in full beforehand and does not look at the effect of its own
 * actions, so a random action that slips in between can spoil it. Slip turns some clicks and key
 * strokes into double-clicks and held keys, and Describe puts an action into words.
 */
#include "random_player.h"

#include "simulated_game.h"
#include "wizard_model.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

namespace soak {
namespace {

// Indexed by the value of a Control, so the order must be that of the enum. A name left out would
// leave a null pointer at the end, which Describe would turn into a string.
constexpr std::array<const char*, kControlCount> kControlNames = {
    "window", "Edit1", "Edit2", "Edit3", "SpinEdit1", "Back", "Next", "ListBox1"};

// In the order of the driver's keys.
constexpr std::array<const char*, 14> kKeyNames = {
    "Tab",   "Enter", "Escape", "Backspace", "Delete", "Insert", "Left",
    "Right", "Up",    "Down",   "Home",      "End",    "Alt",    "Space"};

// Letters of a Hungarian keyboard that code page 1252 has, and two that it lacks.
const std::vector<std::string> kHungarianLetters = {"á", "é", "í", "ó", "ö", "ő", "ú", "ü", "ű",
                                                    "Á", "É", "Í", "Ó", "Ö", "Ő", "Ú", "Ü", "Ű"};

// Plans are followed most of the time, so that games often reach the listing, and broken off
// now and then by anything else.
constexpr double kFollowPlan = 0.85;
// Drawn for each action while no plan is queued, so on a page that has a plan about 1.5 random
// actions (0.6 / 0.4) come before it on average.
constexpr double kMakePlan = 0.4;
// How often a click becomes a double-click and a key stroke a held key, the slips that must
// never press a button twice; a planned Next slips too, so that games go on after the slip.
constexpr double kSlip = 0.12;
// Slip draws from 1 up to and including this number.
constexpr int kMostRepeats = 12;

// Text as it can be read in a log: control characters as \xNN.
std::string Printable(const std::string& text) {
    std::string shown;
    // Read as unsigned: where char is signed, the bytes of a UTF-8 letter would be negative, fall
    // below 0x20 and be escaped. They pass unchanged, while a tab becomes \x09.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

} // namespace

std::string Action::Describe() const {
    std::string where = kControlNames[static_cast<std::size_t>(target)];
    char at[32];
    std::snprintf(at, sizeof at, " at (%.2f, %.2f)", x, y);
    switch (kind) {
    case Kind::Key: {
        std::string keys = "key ";
        if (stroke.shift & kCtrl) {
            keys += "Ctrl+";
        }
        if (stroke.shift & kAlt) {
            keys += "Alt+";
        }
        if (stroke.shift & kShift) {
            keys += "Shift+";
        }
        // A stroke names its key in one of three ways. The key's own name comes last, so it shows
        // only when letter and character are both unset.
        if (stroke.letter != 0) {
            keys += stroke.letter;
        } else if (!stroke.character.empty()) {
            keys += '\'';
            keys += Printable(stroke.character);
            keys += '\'';
        } else {
            keys += kKeyNames[static_cast<std::size_t>(stroke.key)];
        }
        if (stroke.repeats > 0) {
            keys += " held for " + std::to_string(stroke.repeats) + " repeats";
        }
        return keys;
    }
    case Kind::Click:
        return (doubleClick ? "double-click " : "click ") + where + at;
    case Kind::Paste:
        return "paste \"" + Printable(text) + "\" by Shift+Insert";
    case Kind::Drop:
        return "drop \"" + Printable(text) + "\" on " + where + at;
    }
    return "";
}

// All draws share this engine, so a seed repeats a run only if the same calls come in the same
// order with the same observations; one extra draw shifts all that follow.
RandomPlayer::RandomPlayer(std::uint64_t seed) : random(seed) {}

// Gives 0 to bound - 1. The bound must be positive: zero would divide by zero, and a negative one
// would become a huge unsigned number.
int RandomPlayer::Below(int bound) {
    return static_cast<int>(random() % static_cast<std::uint64_t>(bound));
}

bool RandomPlayer::Chance(double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random) < probability;
}

void RandomPlayer::NewGame() {
    testing_support::PuzzleMaker maker(static_cast<std::uint32_t>(random()));
    hidden = maker.ShuffledMap();
    // One start in five has two halves of one digit each, such as 333555, or 222222 when both
    // draws agree.
    if (Chance(0.2)) {
        const char left = static_cast<char>('0' + Below(6));
        const char right = static_cast<char>('0' + Below(6));
        start = std::string(3, left) + std::string(3, right);
    } else {
        start = maker.StartNumber(hidden);
    }
    // From 3 to 7 presses; PlanPage later uses this as the lowest maximum within which the target
    // can be reached.
    scramblePresses = 3 + Below(5);
    target = maker.Target(hidden, start, scramblePresses);
    // Actions still queued would type the previous game's numbers.
    plan.clear();
    planStep = -1;
}

// Works from the board the caller passes, not from the planned start, because slips and random
// typing may have left another number in the field. The empty result makes PlanPage type a random
// board instead.
std::string RandomPlayer::CorrectChangedNumber(const std::string& board, int k) const {
    if (board.size() != 6 || !IsNumberFieldText(board)) {
        return "";
    }
    return testing_support::SimulatedGame(hidden, board).BoardAfter(k);
}

Answer RandomPlayer::ChooseAnswer() {
    return static_cast<Answer>(Below(4));
}

Action RandomPlayer::NextAction(const Observation& seen) {
    // A plan fits only the page it was made for, so its remaining actions are dropped once the
    // step changes.
    if (seen.step != planStep) {
        plan.clear();
    }
    // When this chance fails the plan stays queued: one random action goes in between, and the
    // plan resumes where it stopped.
    if (!plan.empty() && Chance(kFollowPlan)) {
        const Action next = plan.front();
        plan.pop_front();
        return next;
    }
    if (plan.empty() && Chance(kMakePlan)) {
        PlanPage(seen);
        planStep = seen.step;
        // Steps for which PlanPage has no branch leave the queue empty, and a random action
        // follows.
        if (!plan.empty()) {
            const Action next = plan.front();
            plan.pop_front();
            return next;
        }
    }
    return RandomAction(seen);
}

// Six Backspaces from the end empty a field of up to six characters, whatever it held. With six
// digits this makes 14 actions, among which about 2.5 random ones fall on average (14 * 0.15 /
// 0.85).
void RandomPlayer::PlanNumber(Control field, const std::string& digits) {
    plan.push_back(Action::ClickOn(field, 0.9));
    plan.push_back(Action::Press(Key::End));
    for (int i = 0; i < 6; ++i) {
        plan.push_back(Action::Press(Key::Backspace));
    }
    for (char digit : digits) {
        plan.push_back(Action::Type(std::string(1, digit)));
    }
}

void RandomPlayer::PlanNext() {
    if (Chance(0.7)) {
        plan.push_back(Slip(Action::ClickOn(Control::Next)));
    } else {
        plan.push_back(Slip(Action::Letter('T', kAlt)));
    }
}

Action RandomPlayer::Slip(Action action) {
    if (!Chance(kSlip)) {
        return action;
    }
    if (action.kind == Action::Kind::Click) {
        action.doubleClick = true;
        return action;
    }
    // A character that no key types comes from an input method, which repeats nothing.
    const std::string& character = action.stroke.character;
    if (character.size() == 1 && static_cast<unsigned char>(character[0]) >= 0x80) {
        return action;
    }
    // The Hungarian letters are two bytes each in UTF-8, á being C3 A1, so it is this test that
    // keeps them from being repeated.
    if (character.size() > 1) {
        return action;
    }
    return action.Held(1 + Below(kMostRepeats));
}

void RandomPlayer::PlanPage(const Observation& seen) {
    const int step = seen.step;
    if (step == 0) {
        PlanNumber(Control::Edit1, start);
        PlanNumber(Control::Edit2, target);
        PlanNext();
    } else if (step == 1) {
        // Mostly a maximum within which the target can be reached, now and then any.
        const int chosen =
            Chance(0.85) ? scramblePresses + Below(10 - scramblePresses) : 3 + Below(7);
        plan.push_back(Action::ClickOn(Control::SpinEdit1, 0.3));
        // At most one of the two loops runs. From a seen value of 7, a choice of 9 gives two Ups
        // and a choice of 5 two Downs. With 5 scramble presses the usual choice is 5 to 9,
        // otherwise 3 to 9.
        for (int value = seen.maxPresses; value < chosen; ++value) {
            plan.push_back(Action::Press(Key::Up));
        }
        for (int value = seen.maxPresses; value > chosen; --value) {
            plan.push_back(Action::Press(Key::Down));
        }
        PlanNext();
    } else if (step == 4) {
        plan.push_back(Action::ClickOn(Control::Back));
    } else if (IsPressButtonStep(step)) {
        // Computed from the start number now in Edit1, so the answer stays right for the board the
        // wizard was given. One time in ten a random board is typed instead.
        const std::string correct = CorrectChangedNumber(seen.edit1, ButtonOfStep(step));
        PlanNumber(Control::Edit3, Chance(0.9) && !correct.empty() ? correct : RandomBoard());
        PlanNext();
    } else if (IsRestoreStep(step) && Chance(0.05)) {
        // When the 0.05 chance fails, the same step is taken by the next branch, which goes on
        // with Next.
        plan.push_back(Action::ClickOn(Control::Back));
    } else if (step == 2 || step == 23 || IsRestoreStep(step)) {
        PlanNext();
    }
}

std::string RandomPlayer::RandomBoard() {
    std::string board;
    for (int i = 0; i < 6; ++i) {
        board += static_cast<char>('0' + Below(6));
    }
    return board;
}

std::string RandomPlayer::Junk() {
    static constexpr std::string_view kMixed = "0123456789abcXYZ -+.,;\t\n/";
    std::string junk;
    switch (Below(5)) {
    case 0:
        return RandomBoard();
    // The literal is split after \xA1 because a hex escape takes in every hex digit that follows,
    // and the b of the next word is one.
    case 4:
        // The game's line as its client shows it, copied whole.
        return "A t\xC3\xA1"
               "bl\xC3\xA1n ez a sz\xC3\xA1m \xC3\xA1ll: " +
               RandomBoard() + ".";
    case 1:
        // Zero to nine digits, 6 to 9 among them, so the text may be empty, too long or no board.
        for (int n = Below(10); n > 0; --n) {
            junk += static_cast<char>('0' + Below(10));
        }
        return junk;
    case 2:
        for (int n = Below(13); n > 0; --n) {
            junk +=
                Chance(0.15)
                    ? kHungarianLetters[static_cast<std::size_t>(
                          Below(static_cast<int>(kHungarianLetters.size())))]
                    : std::string(
                          1,
                          kMixed[static_cast<std::size_t>(Below(static_cast<int>(kMixed.size())))]);
        }
        return junk;
    default:
        // Seven to twenty digits, each valid on a board, so that only the length is wrong.
        for (int n = 7 + Below(14); n > 0; --n) {
            junk += static_cast<char>('0' + Below(6));
        }
        return junk;
    }
}

Action RandomPlayer::RandomAction(const Observation& seen) {
    Action action = AnyAction(seen);
    // Pastes and drops are left out, as they have neither a second click nor a key to hold.
    return action.kind == Action::Kind::Key || action.kind == Action::Kind::Click ? Slip(action)
                                                                                  : action;
}

Action RandomPlayer::AnyAction(const Observation& seen) {
    Action action;
    Keystroke& stroke = action.stroke;
    // One draw from 0 to 99 picks the branch, and each limit is cumulative: 24 in 100 are digits,
    // the next 6 letters, and the last 28 clicks. The action starts as a key stroke, so only the
    // later branches set its kind.
    const int choice = Below(100);
    if (choice < 24) {
        stroke.character = std::string(1, static_cast<char>('0' + Below(10)));
    } else if (choice < 30) {
        const bool upper = Chance(0.3);
        stroke.character = std::string(1, static_cast<char>((upper ? 'A' : 'a') + Below(26)));
        stroke.shift = upper ? kShift : 0;
    } else if (choice < 34) {
        stroke.character = kHungarianLetters[static_cast<std::size_t>(
            Below(static_cast<int>(kHungarianLetters.size())))];
    } else if (choice < 39) {
        stroke.key = Key::Tab;
        stroke.shift = Chance(0.4) ? kShift : 0;
    } else if (choice < 52) {
        // Backspace stands twice to be drawn twice as often. The count must match the bound of the
        // draw below.
        static constexpr std::array<Key, 12> kEditingKeys = {
            Key::Enter, Key::Escape, Key::Backspace, Key::Delete, Key::Left,  Key::Right,
            Key::Up,    Key::Down,   Key::Home,      Key::End,    Key::Space, Key::Backspace};
        stroke.key = kEditingKeys[static_cast<std::size_t>(Below(12))];
        stroke.shift = Chance(0.1) ? kShift : 0;
    } else if (choice < 58) {
        static constexpr std::string_view kAccelerators = "akmvt";
        const char letter = Chance(0.7) ? kAccelerators[static_cast<std::size_t>(Below(5))]
                                        : static_cast<char>('a' + Below(26));
        stroke.letter = static_cast<char>(letter - 'a' + 'A');
        stroke.shift = kAlt;
    } else if (choice < 62) {
        static constexpr std::string_view kEditingLetters = "cvxza";
        const char letter = Chance(0.7) ? kEditingLetters[static_cast<std::size_t>(Below(5))]
                                        : static_cast<char>('a' + Below(26));
        // Made upper case before the comparison with 'C' that follows.
        stroke.letter = static_cast<char>(letter - 'a' + 'A');
        // Now and then Ctrl+Shift+C, the copy of the page's commands.
        stroke.shift = stroke.letter == 'C' && Chance(0.5)
                           ? static_cast<platform::TShiftState>(kCtrl | kShift)
                           : kCtrl;
    } else if (choice < 63) {
        stroke.key = Key::Alt;
    } else if (choice < 68) {
        action.kind = Action::Kind::Paste;
        action.text = Junk();
    } else if (choice < 72) {
        std::vector<Control> fields;
        for (Control c : {Control::Edit1, Control::Edit2, Control::Edit3, Control::SpinEdit1}) {
            if (seen[c].visible && seen[c].enabled) {
                fields.push_back(c);
            }
        }
        // With no field to drop on, Below would be given a bound of zero, so a Tab is sent
        // instead.
        if (fields.empty()) {
            stroke.key = Key::Tab;
            return action;
        }
        action.kind = Action::Kind::Drop;
        action.target = fields[static_cast<std::size_t>(Below(static_cast<int>(fields.size())))];
        action.text = Junk();
        // From 0.00 to 0.99, so the point never lies on the far edge.
        action.x = Below(100) / 100.0;
        action.y = 0.5;
    } else {
        // The window is always listed, so the draw below has at least one target. The loop starts
        // at 1 because the window is 0, and it asks only for visibility, so disabled controls are
        // clicked too.
        std::vector<Control> shown = {Control::Window};
        for (int c = 1; c < kControlCount; ++c) {
            if (seen.controls[static_cast<std::size_t>(c)].visible) {
                shown.push_back(static_cast<Control>(c));
            }
        }
        action.kind = Action::Kind::Click;
        action.target = shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))];
        action.x = Below(100) / 100.0;
        action.y = Below(100) / 100.0;
    }
    return action;
}

} // namespace soak
