// Presses: which gesture presses a button, and the platform's double-click.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

namespace platform {

// ---- Presses ------------------------------------------------------------------------------

// One gesture of the player's that may press a button, as the toolkit saw it: a click or a
// tap with its click count (2 or more for the later clicks of a double-click or a double
// tap), or a key stroke (Space, Enter, an accelerator) that may be the keyboard's automatic
// repeat of a held key.
struct Gesture {
    int clickCount = 1;
    bool repeat = false;

    static constexpr Gesture Click(int count) { return {count, false}; }
    static constexpr Gesture Key(bool isRepeat) { return {1, isRepeat}; }
};

// One press per gesture: a slip (a double-click where one click was meant, a key held a
// moment too long) must not press twice, for a second press on a page that the first one
// has just changed acts on a page the player never saw. Two separate clicks still press twice.
bool GesturePresses(const Gesture& gesture);

// The platform's double-click: a click this soon after the one before, and this close to it
// (pixels apart either way, as a 4-pixel square around the first), continues its series.
inline constexpr double kDoubleClickMs = 500;
inline constexpr double kDoubleClickSlop = 2;

// A series of quick clicks where the toolkit counts none: some report every click, and every
// tap, as a first one. A click whose count the toolkit gives above 1 keeps it; any other is
// judged by its time (in milliseconds on one clock) and place against the click before.
class ClickSeries {
public:
    // The click's count, which it then adds to the series.
    int Count(int reported, double timeMs, double x, double y);
    // A press elsewhere (on no control that counts clicks) ends the series.
    void End() { any_ = false; }

private:
    bool any_ = false;
    double timeMs_ = 0;
    double x_ = 0;
    double y_ = 0;
    int count_ = 0;
};

} // namespace platform
