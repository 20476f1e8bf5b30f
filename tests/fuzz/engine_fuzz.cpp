// The search and the identification of the buttons against a plain reference written here, on
// any board, target, button map and maximum the player's answers can give. The search works
// its answer out from tables of reachable states rather than trying the candidates, so it is
// held to what trying them in order gives: the reference tries candidates 1, 2, ... (the
// first press the lowest base-6 digit) with the board's own operations, and a breadth-first
// search says whether the target is reachable within the maximum at all. Up to five presses the
// reference tries every candidate; above that, the first 6^5 - 1, which the engine's answer must
// match when it lies among them, so each input costs milliseconds. Refusals (an operation or a
// maximum out of range, a text that is no board number) must leave the state as it was.
#include "engine/board.h"
#include "engine/identify.h"
#include "engine/search.h"
#include "input_bytes.h"
#include "reference_integer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::ButtonMap;
using engine::PuzzleState;
using fuzzing::Check;

constexpr std::int32_t kExhaustiveCandidates = 7776; // 6^5

class CountingDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override { ++entered; }
    void ShowProgressCaption(const rtl::AnsiString& /*caption*/) override {}
    void RestoreNormalAppearance() override { ++restored; }

    int entered = 0;
    int restored = 0;
};

// One press on a board number, by the board's own operation.
std::int32_t Pressed(std::int32_t board, int op) {
    PuzzleState s;
    for (int i = engine::kBoardDigits - 1; i >= 0; --i, board /= 10) {
        s.Digits[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(board % 10);
    }
    engine::ApplyOperation(s, op);
    std::int32_t number = 0;
    for (int i = 0; i < engine::kBoardDigits; ++i) {
        number = number * 10 + s.Digits[static_cast<std::size_t>(i)];
    }
    return number;
}

std::optional<std::int32_t> BoardNumberOf(std::string_view text) {
    const std::optional<std::int32_t> number = fuzzing::ReferenceInteger(text);
    if (!number || *number < 0 || *number > 555555) {
        return std::nullopt;
    }
    for (std::int32_t rest = *number; rest > 0; rest /= 10) {
        if (rest % 10 > 5) {
            return std::nullopt;
        }
    }
    return number;
}

struct Found {
    std::int32_t candidate;
    int pressCount;
    std::int32_t code; // the buttons pressed, first press the most significant digit
};

// The first of the candidates 1 to last whose presses, made one by one, show the target.
std::optional<Found> FirstCandidate(const ButtonMap& ops, int maxPresses, std::int32_t start,
                                    std::int32_t target, std::int32_t last) {
    for (std::int32_t candidate = 1; candidate <= last; ++candidate) {
        std::int32_t board = start;
        std::int32_t rest = candidate;
        std::int32_t code = 0;
        for (int press = 1; press <= maxPresses; ++press, rest /= 6) {
            const int button = rest % 6 + 1;
            board = Pressed(board, ops[static_cast<std::size_t>(button - 1)]);
            code = code * 10 + button;
            if (board == target) {
                return Found{candidate, press, code};
            }
        }
    }
    return std::nullopt;
}

// The fewest presses that take start to target, when at most maxPresses do.
std::optional<int> FewestPresses(const ButtonMap& ops, int maxPresses, std::int32_t start,
                                 std::int32_t target) {
    std::vector<bool> seen(engine::kLargestBoardNumber + 1);
    std::vector<std::int32_t> level{start};
    seen[static_cast<std::size_t>(start)] = true;
    for (int presses = 0; presses <= maxPresses && !level.empty(); ++presses) {
        std::vector<std::int32_t> next;
        for (std::int32_t board : level) {
            if (board == target) {
                return presses;
            }
            for (std::uint8_t op : ops) {
                const std::int32_t pressed = Pressed(board, op);
                if (!seen[static_cast<std::size_t>(pressed)]) {
                    seen[static_cast<std::size_t>(pressed)] = true;
                    next.push_back(pressed);
                }
            }
        }
        level = std::move(next);
    }
    return std::nullopt;
}

std::string SixDigits(fuzzing::InputBytes& input) {
    std::string text;
    for (int i = 0; i < engine::kBoardDigits; ++i) {
        text.push_back(static_cast<char>('0' + input.Below(6)));
    }
    return text;
}

std::string Padded(std::int32_t number) {
    std::string text = rtl::IntToStr(number);
    return std::string(6 - text.size(), '0') + text;
}

void CheckSearch(const ButtonMap& ops, std::uint8_t maxPresses, const std::string& startText,
                 const std::string& targetText) {
    PuzzleState s;
    s.ObservedNumber = 7; // something an earlier step left, which a refusal must keep
    const PuzzleState before = s;
    CountingDisplay display;
    std::optional<std::int32_t> result;
    try {
        result = engine::FindPressSequence(s, display, ops, maxPresses, startText, targetText);
    } catch (const rtl::EConvertError&) {
    }
    Check(display.entered == display.restored, "the window is left searching");

    bool opsValid = true;
    for (std::uint8_t op : ops) {
        opsValid = opsValid && op >= 1 && op <= 6;
    }
    const std::optional<std::int32_t> start = BoardNumberOf(startText);
    const std::optional<std::int32_t> target = BoardNumberOf(targetText);
    if (!opsValid || maxPresses < 3 || maxPresses > 9) {
        Check(result == 0 && s == before && display.entered == 0,
              "a refused search changed things");
        return;
    }
    if (!start || !target) {
        Check(!result && s == before && display.entered == 0,
              "a text that is no board number was searched for");
        return;
    }
    Check(result.has_value(), "a board number was refused");
    Check(display.entered == 1, "the search did not take its searching appearance once");
    if (*start == *target) {
        Check(*result == 0 && s.PressCount == 0, "a start equal to the target needs presses");
        return;
    }

    const std::optional<int> fewest = FewestPresses(ops, maxPresses, *start, *target);
    Check(fewest.has_value() == (*result != 0), "the search's verdict differs from reachability");
    std::int32_t limit = 1;
    for (int i = 0; i < maxPresses; ++i) {
        limit *= 6;
    }
    const std::int32_t tried = std::min(limit, maxPresses <= 5 ? limit : kExhaustiveCandidates - 1);
    const std::optional<Found> first = FirstCandidate(ops, maxPresses, *start, *target, tried);
    if (first) {
        Check(*result == first->code && s.PressCount == first->pressCount &&
                  s.Candidate == first->candidate,
              "the search found another sequence than the first in the candidates' order");
        return;
    }
    if (!fewest) {
        Check(s.Candidate == limit && s.PressCount == maxPresses,
              "an unsuccessful search does not end on the last candidate");
        return;
    }
    // Found beyond the candidates tried: the sequence it gives must reach the target exactly at
    // its last press, within the maximum and no shorter than the fewest presses.
    Check(s.Candidate > tried && s.PressCount >= *fewest && s.PressCount <= maxPresses,
          "the search's sequence lies outside where it can be");
    std::int32_t board = *start;
    std::string digits = rtl::IntToStr(*result);
    Check(static_cast<int>(digits.size()) == s.PressCount, "the code is not one digit a press");
    for (std::size_t p = 0; p < digits.size(); ++p) {
        Check(digits[p] >= '1' && digits[p] <= '6', "the code names no button");
        Check(board != *target, "the sequence goes on past the target");
        board = Pressed(board, ops[static_cast<std::size_t>(digits[p] - '1')]);
    }
    Check(board == *target, "the sequence does not reach the target");
}

void CheckIdentification(fuzzing::InputBytes& input, std::int32_t start) {
    PuzzleState s;
    s.StartNumber = start;
    std::array<std::uint8_t, engine::kButtonCount + 1> expected{};
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        std::string observed;
        switch (input.Below(4)) {
        case 0:
            observed = SixDigits(input);
            break;
        case 1:
            observed = input.Text(8);
            break;
        default: // what the game shows after a press of an operation, possibly one outside 1..6
            observed = Padded(Pressed(start, input.Below(8)));
            break;
        }
        bool found = false;
        bool threw = false;
        try {
            found = engine::IdentifyButtonOperation(s, k, observed);
        } catch (const rtl::EConvertError&) {
            threw = true;
        }
        const std::optional<std::int32_t> number = fuzzing::ReferenceInteger(observed);
        Check(threw == !number, "'" + observed + "' is read other than as an integer text");
        expected[static_cast<std::size_t>(k)] = 0;
        for (int op = 1; number && op <= 6 && expected[static_cast<std::size_t>(k)] == 0; ++op) {
            if (Pressed(start, op) == *number) {
                expected[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(op);
            }
        }
        Check(s.ButtonOp == expected, "button " + std::to_string(k) + " is identified as " +
                                          std::to_string(s.ButtonOp[static_cast<std::size_t>(k)]));
        bool fresh = expected[static_cast<std::size_t>(k)] != 0;
        for (int lower = 1; lower < k; ++lower) {
            fresh = fresh && expected[static_cast<std::size_t>(lower)] !=
                                 expected[static_cast<std::size_t>(k)];
        }
        Check(threw || found == fresh, "the identification's answer is wrong");
    }
    const PuzzleState before = s;
    const int outside = input.Flag() ? 0 : 7;
    Check(!engine::IdentifyButtonOperation(s, outside, "0") && s == before,
          "a button outside 1 to 6 was identified");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::InputBytes input(data, size);
    const std::uint8_t maxByte = input.Byte();
    const auto maxPresses =
        static_cast<std::uint8_t>(maxByte < 240 ? 3 + maxByte % 7 : maxByte - 240);
    ButtonMap ops{};
    for (std::uint8_t& op : ops) {
        const std::uint8_t b = input.Byte();
        op = static_cast<std::uint8_t>(b % 16 < 15 ? 1 + b % 6 : b / 16);
    }
    const std::string startText = input.Flag() ? input.Text(8) : SixDigits(input);
    std::string targetText;
    switch (input.Below(4)) {
    case 0:
        targetText = SixDigits(input);
        break;
    case 1:
        targetText = input.Text(8);
        break;
    default: {
        // Where some presses of these buttons take the start: often within reach.
        std::int32_t board = BoardNumberOf(startText).value_or(0);
        const int presses = input.Below(10);
        for (int p = 0; p < presses; ++p) {
            board = Pressed(board, ops[static_cast<std::size_t>(input.Below(6))]);
        }
        targetText = Padded(board);
        break;
    }
    }
    CheckSearch(ops, maxPresses, startText, targetText);
    CheckIdentification(input, BoardNumberOf(startText).value_or(0));
    return 0;
}
