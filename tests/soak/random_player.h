// A seeded random player of the wizard: it mostly plays a game the way the pages say, typing
// the simulated game's numbers, and in between does anything a keyboard and a mouse can do.
// It decides from what it sees and says what to do in the neutral test driver's terms, which
// each back end's driver turns into that toolkit's events.
#pragma once

#include "driver.h"
#include "engine/state.h"

#include <array>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <utility>

namespace soak {

// What the player can aim at. Window is the window itself: a click somewhere on it, or the
// keyboard when no control has the focus.
enum class Control { Window, Edit1, Edit2, Edit3, SpinEdit1, Back, Next, ListBox1 };
inline constexpr int kControlCount = 8;

using testing_support::kAlt;
using testing_support::kCtrl;
using testing_support::Key;
using testing_support::kShift;
using Keystroke = testing_support::WindowDriver::Keystroke;
using Answer = testing_support::WindowDriver::Answer;

struct Action {
    enum class Kind {
        Key,   // a key stroke, pressed in the focused control and released wherever the focus
               // is then
        Click, // the left mouse button at (x, y) of target, fractions of its size; twice
               // in quick succession for a double-click
        Paste, // text put on the clipboard, then Shift+Insert
        Drop,  // text dragged from elsewhere and dropped at (x, y) of target
    };
    Kind kind = Kind::Key;
    Keystroke stroke;
    std::string text; // UTF-8
    Control target = Control::Window;
    double x = 0.5;
    double y = 0.5;
    bool doubleClick = false;

    static Action Press(Key key, platform::TShiftState shift = 0) {
        Action action;
        action.stroke.key = key;
        action.stroke.shift = shift;
        return action;
    }
    // A letter or digit key with modifiers, such as Alt+T or Ctrl+V.
    static Action Letter(char letter, platform::TShiftState shift) {
        Action action;
        action.stroke.letter = letter;
        action.stroke.shift = shift;
        return action;
    }
    // The key that types the character (UTF-8).
    static Action Type(std::string character, platform::TShiftState shift = 0) {
        Action action;
        action.stroke.character = std::move(character);
        action.stroke.shift = shift;
        return action;
    }
    static Action ClickOn(Control target, double x = 0.5, double y = 0.5) {
        Action action;
        action.kind = Kind::Click;
        action.target = target;
        action.x = x;
        action.y = y;
        return action;
    }
    static Action DoubleClickOn(Control target) {
        Action action = ClickOn(target);
        action.doubleClick = true;
        return action;
    }
    // The key held down long enough for the keyboard to repeat it.
    Action Held(int repeats) const {
        Action action = *this;
        action.stroke.repeats = repeats;
        return action;
    }

    std::string Describe() const;
};

struct ControlSeen {
    bool visible = false;
    bool enabled = false;
};

// What the player sees of the window before each action.
struct Observation {
    int step = 0;
    std::array<ControlSeen, kControlCount> controls{};
    std::string edit1; // the start number as typed
    int maxPresses = 7;

    const ControlSeen& operator[](Control c) const { return controls[static_cast<int>(c)]; }
};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed);

    // A new game for a fresh window: a hidden button map, and a start and a target that the
    // player will type. Some starts are boards that one press leaves as they are.
    void NewGame();
    const engine::ButtonMap& HiddenMap() const { return hidden; }

    Action NextAction(const Observation& seen);
    Answer ChooseAnswer();

    // The number the board shows after one press of in-game button k from start, the start
    // being what the player typed as the board's number; empty when that is no board number.
    std::string CorrectChangedNumber(const std::string& start, int k) const;

private:
    void PlanPage(const Observation& seen);
    void PlanNumber(Control field, const std::string& digits);
    void PlanNext();
    Action Slip(Action action);
    Action RandomAction(const Observation& seen);
    Action AnyAction(const Observation& seen);
    std::string Junk();
    std::string RandomBoard();

    int Below(int bound);
    bool Chance(double probability);

    std::mt19937_64 random;
    engine::ButtonMap hidden{};
    std::string start;
    std::string target;
    int scramblePresses = 0;
    std::deque<Action> plan;
    int planStep = -1;
};

} // namespace soak
