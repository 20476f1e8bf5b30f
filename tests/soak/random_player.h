// A seeded random player of the wizard: it mostly plays a game the way the pages say, typing
// the simulated game's numbers, and in between does anything a keyboard and a mouse can do.
// It decides from what it sees and says what to do in toolkit-free terms; a driver for each
// back end turns its actions into that toolkit's events.
#pragma once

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

enum class Key {
    Character, // types Action::text
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Insert,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Alt, // alone
};

// Modifier keys held, as bits.
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kCtrl = 2;
inline constexpr unsigned kAlt = 4;

struct Action {
    enum class Kind {
        Key,   // key, modifiers and text, pressed in the focused control and released wherever
               // the focus is then
        Click, // the left mouse button at (x, y) of target, fractions of its size
        Paste, // text put on the clipboard, then Shift+Insert
        Drop,  // text dragged from elsewhere and dropped at (x, y) of target
    };
    Kind kind = Kind::Key;
    Key key = Key::Character;
    unsigned modifiers = 0;
    std::string text; // UTF-8
    Control target = Control::Window;
    double x = 0.5;
    double y = 0.5;

    static Action Press(Key key, unsigned modifiers = 0) {
        Action action;
        action.key = key;
        action.modifiers = modifiers;
        return action;
    }
    static Action Type(std::string text, unsigned modifiers = 0) {
        Action action;
        action.text = std::move(text);
        action.modifiers = modifiers;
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

// How a message box is answered.
enum class Answer { ClickOk, Enter, Escape, Space };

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
    Action RandomAction(const Observation& seen);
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
