#include "engine/first_candidate.h"

#include "engine/board.h"
#include "engine/search.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <memory>
#include <optional>

namespace engine {
namespace {

constexpr std::int32_t kOffsetCount = ReachableStates::kOffsetCount;
constexpr int kTurnCount = 3; // Operation1 three times is the identity
static_assert(ReachableStates::kStateCount % 64 == 0);

std::int32_t OffsetOfDigits(const PuzzleState& s) {
    std::int32_t offset = 0;
    for (int i = 0; i < kBoardDigits; ++i) {
        offset = offset * 6 + s.Digits[i];
    }
    return offset;
}

void SetDigitsToOffset(PuzzleState& s, std::int32_t offset) {
    for (int i = kBoardDigits - 1; i >= 0; --i, offset /= 6) {
        s.Digits[i] = static_cast<std::uint8_t>(offset % 6);
    }
}

// What each operation does to an offset, and what undoes it. Operation1 turns the left triple
// of digits within itself and the right triple within itself, and the others add to single
// digits, so each triple's new digits depend on that triple alone: an offset is two halves of
// 6^3 values, its three leftmost digits and its three rightmost, and a table per half of 216
// entries does what a table over all 46,656 offsets would, in a few kilobytes that are worked
// out in microseconds before the first search. Taken from the board's own operations so that
// the two can never disagree.
constexpr std::int32_t kHalfCount = 216; // 6^3: the values of one triple of digits
static_assert(kHalfCount * kHalfCount == kOffsetCount);

struct HalfTables {
    std::array<std::uint8_t, kHalfCount> left;
    std::array<std::uint8_t, kHalfCount> right;

    std::int32_t operator()(std::int32_t offset) const {
        return left[static_cast<std::size_t>(offset / kHalfCount)] * kHalfCount +
               right[static_cast<std::size_t>(offset % kHalfCount)];
    }
};

struct OperationTables {
    std::array<HalfTables, kButtonCount> forward;
    std::array<HalfTables, kButtonCount> backward;
};

// Worked out on first use and kept for the rest of the run. Threads that come at once may each
// work it out, and all keep the first that is stored: a compare-and-swap needs no lock, so no
// threads library comes into the program for this.
template <class T, class Make> const T& KeptOnce(std::atomic<const T*>& slot, Make make) {
    const T* kept = slot.load(std::memory_order_acquire);
    if (kept == nullptr) {
        std::unique_ptr<const T> made = make();
        if (slot.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel,
                                         std::memory_order_acquire)) {
            kept = made.release();
        }
    }
    return *kept;
}

const OperationTables& Tables() {
    static std::atomic<const OperationTables*> tables{nullptr};
    return KeptOnce(tables, [] {
        auto t = std::make_unique<OperationTables>();
        PuzzleState s;
        for (int op = 1; op <= kButtonCount; ++op) {
            auto& forward = t->forward[static_cast<std::size_t>(op - 1)];
            auto& backward = t->backward[static_cast<std::size_t>(op - 1)];
            // Both triples the same value: one press gives each half's entry at once.
            for (std::int32_t half = 0; half < kHalfCount; ++half) {
                SetDigitsToOffset(s, half * kHalfCount + half);
                ApplyOperation(s, op);
                const std::int32_t next = OffsetOfDigits(s);
                const auto left = static_cast<std::uint8_t>(next / kHalfCount);
                const auto right = static_cast<std::uint8_t>(next % kHalfCount);
                forward.left[static_cast<std::size_t>(half)] = left;
                forward.right[static_cast<std::size_t>(half)] = right;
                backward.left[left] = static_cast<std::uint8_t>(half);
                backward.right[right] = static_cast<std::uint8_t>(half);
            }
        }
        return std::unique_ptr<const OperationTables>(std::move(t));
    });
}

constexpr std::int32_t StateOf(int turns, std::int32_t offset) {
    return turns * kOffsetCount + offset;
}

std::int32_t Unpress(const OperationTables& tables, int op, std::int32_t state) {
    const int turns = state / kOffsetCount;
    const std::int32_t before =
        tables.backward[static_cast<std::size_t>(op - 1)](state % kOffsetCount);
    return StateOf(op == 1 ? (turns + kTurnCount - 1) % kTurnCount : turns, before);
}

unsigned OperationSetOf(const ButtonMap& ops) {
    unsigned set = 0;
    for (const std::uint8_t op : ops) {
        set |= 1u << (op - 1);
    }
    return set;
}

// The states a sequence can be in after some number of presses: at most one per number of
// turns, since every press undoes in exactly one way.
struct StateSet {
    std::array<std::int32_t, kTurnCount> items{};
    int count = 0;

    void Add(std::int32_t state) { items[static_cast<std::size_t>(count++)] = state; }
};

// The state that shows target after each number of turns: P^turns(start) + offset = target.
std::array<std::int32_t, kTurnCount> StatesShowingTarget(std::int32_t start, std::int32_t target) {
    PuzzleState turned;
    turned.WorkNumber = start;
    SplitWorkNumber(turned);
    PuzzleState wanted;
    wanted.WorkNumber = target;
    SplitWorkNumber(wanted);

    std::array<std::int32_t, kTurnCount> states{};
    for (int turns = 0; turns < kTurnCount; ++turns, Operation1(turned)) {
        std::int32_t offset = 0;
        for (int i = 0; i < kBoardDigits; ++i) {
            offset = offset * 6 + (wanted.Digits[i] + 6 - turned.Digits[i]) % 6;
        }
        states[static_cast<std::size_t>(turns)] = StateOf(turns, offset);
    }
    return states;
}

constexpr int kNoNonzeroDigit = -1;

// The smallest residue r < 6^presses whose presses (r's base-6 digits, the lowest first) take
// (0, 0) to one of `ends`, if it is below `below`. With highestNonzero >= 0, only residues whose
// highest nonzero digit is at that position count. The last press is r's most significant
// digit, so the digits are chosen from the last press back, each the smallest that still leaves
// a state reachable by the presses before it; that keeps every choice completable, so no choice
// is taken back, and the digits chosen so far bound r from below.
std::optional<std::int32_t> SmallestResidue(const ButtonMap& ops, const ReachableStates& reach,
                                            const StateSet& ends, int presses, int highestNonzero,
                                            std::int32_t below) {
    const OperationTables& tables = Tables();
    StateSet states = ends;
    std::int32_t residue = 0;
    std::int32_t weight = 1; // 6^position for the digit being chosen
    for (int press = 1; press < presses; ++press) {
        weight *= 6;
    }
    for (int press = presses; press >= 1; --press, weight /= 6) {
        const int position = press - 1;
        const int lowest = position == highestNonzero ? 1 : 0;
        const int highest =
            highestNonzero != kNoNonzeroDigit && position > highestNonzero ? 0 : kButtonCount - 1;
        int chosen = -1;
        for (int digit = lowest; digit <= highest && chosen < 0; ++digit) {
            const int op = ops[static_cast<std::size_t>(digit)];
            StateSet before;
            for (int i = 0; i < states.count; ++i) {
                const std::int32_t previous =
                    Unpress(tables, op, states.items[static_cast<std::size_t>(i)]);
                if (reach.Contains(press - 1, previous)) {
                    before.Add(previous);
                }
            }
            if (before.count > 0) {
                states = before;
                chosen = digit;
            }
        }
        if (chosen < 0) {
            return std::nullopt;
        }
        residue = residue * 6 + chosen;
        if (residue * weight >= below) {
            return std::nullopt;
        }
    }
    return residue;
}

} // namespace

ReachableStates::ReachableStates(unsigned operationSet)
    : levels_(kMaxPressLimit + 1, std::vector<std::uint64_t>(kStateCount / 64)) {
    const OperationTables& tables = Tables();
    levels_[0][0] = 1; // (0, 0): no turn, no offset
    for (std::size_t presses = 1; presses < levels_.size(); ++presses) {
        const auto& before = levels_[presses - 1];
        auto& after = levels_[presses];
        for (std::size_t word = 0; word < before.size(); ++word) {
            for (std::uint64_t bits = before[word]; bits != 0; bits &= bits - 1) {
                const auto state =
                    static_cast<std::int32_t>(word * 64 + std::size_t(std::countr_zero(bits)));
                // The state taken apart once for all the operations that press it.
                const std::int32_t turns = state / kOffsetCount;
                const auto left = static_cast<std::size_t>(state % kOffsetCount / kHalfCount);
                const auto right = static_cast<std::size_t>(state % kHalfCount);
                for (int op = 1; op <= kButtonCount; ++op) {
                    if ((operationSet >> (op - 1) & 1u) != 0) {
                        const HalfTables& forward =
                            tables.forward[static_cast<std::size_t>(op - 1)];
                        const int nextTurns = op == 1 ? (turns + 1) % kTurnCount : turns;
                        const auto next = static_cast<std::size_t>(StateOf(
                            nextTurns, forward.left[left] * kHalfCount + forward.right[right]));
                        after[next / 64] |= std::uint64_t{1} << (next % 64);
                    }
                }
            }
        }
    }
}

const ReachableStates& ReachableStates::ForOperations(unsigned operationSet) {
    constexpr std::size_t kSetCount = std::size_t{1} << kButtonCount;
    static std::array<std::atomic<const ReachableStates*>, kSetCount> kept{};
    return KeptOnce(kept.at(operationSet), [operationSet] {
        return std::make_unique<const ReachableStates>(operationSet);
    });
}

std::int32_t FirstReachingCandidate(const ButtonMap& ops, std::uint8_t maxPresses,
                                    std::int32_t start, std::int32_t target) {
    const ReachableStates& reach = ReachableStates::ForOperations(OperationSetOf(ops));
    // Candidate c shows the target after press m exactly when its lowest m digits, the residue
    // c mod 6^m, do; so the first candidate doing so after press m is the smallest such
    // residue, and the answer is the smallest over all m.
    const auto showingTarget = StatesShowingTarget(start, target);
    std::int32_t first = CandidateLimitFor(maxPresses);
    std::int32_t cycle = 1;
    for (int presses = 1; presses <= maxPresses; ++presses) {
        cycle *= 6;
        StateSet ends;
        for (const std::int32_t state : showingTarget) {
            if (reach.Contains(presses, state)) {
                ends.Add(state);
            }
        }
        if (ends.count == 0) {
            continue;
        }
        const auto residue = SmallestResidue(ops, reach, ends, presses, kNoNonzeroDigit, first);
        if (!residue) {
            continue;
        }
        if (*residue != 0) {
            first = *residue;
            continue;
        }
        // Residue 0, button 1 every time, is no candidate: its first candidate is 6^m, unless a
        // residue with some other button does it, the one whose highest nonzero digit is lowest
        // being the smallest.
        first = std::min(first, cycle);
        for (int highest = 0; highest < presses; ++highest) {
            if (const auto nonzero = SmallestResidue(ops, reach, ends, presses, highest, first)) {
                first = *nonzero;
                break;
            }
        }
    }
    return first;
}

} // namespace engine
