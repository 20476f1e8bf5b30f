/*
 * Answers, from the arguments alone, whether entering a field selects its text, where an arrow
 * moves the focus from a button, and which place in the tab order comes next.
 */
#include "platform/rules/focus.h"

namespace platform {

bool EntrySelectsText(FocusEntry entry) {
    switch (entry) {
    case FocusEntry::Keyboard:
    case FocusEntry::Program:
        return true;
    case FocusEntry::Pointer:
    case FocusEntry::Return:
        return false;
    }
    return false;
}

FocusMove ArrowOnButton(Arrow arrow) {
    switch (arrow) {
    case Arrow::Left:
        return FocusMove::Backwards;
    case Arrow::Right:
        return FocusMove::Forwards;
    case Arrow::Up:
    case Arrow::Down:
        return FocusMove::Stay;
    }
    return FocusMove::Stay;
}

std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& mayTakeFocus) {
    if (count == 0) {
        return std::nullopt;
    }
    // From outside the order, the walk starts just before the first place (or just after the
    // last one, backwards).
    std::size_t at = from.value_or(backwards ? 0 : count - 1);
    for (std::size_t step = 1; step <= count; ++step) {
        // Adding count first keeps the unsigned subtraction from wrapping below zero: backwards
        // from place 0 of 4 gives 3.
        at = backwards ? (at + count - 1) % count : (at + 1) % count;
        // The last step comes back to from itself, which this test rules out before mayTakeFocus
        // is asked.
        if (at != from && mayTakeFocus(at)) {
            return at;
        }
    }
    return std::nullopt;
}

} // namespace platform
