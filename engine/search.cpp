#include "engine/search.h"

#include "engine/board.h"
#include "engine/first_candidate.h"
#include "engine/search_frame.h"

#include <algorithm>

namespace engine {
namespace {

bool IsOperationNumber(std::uint8_t op) {
    return op >= 1 && op <= 6;
}

// The board number a field's text stands for; anything else is refused like a text that is
// no number, so the search never splits a value that has no six digits 0 to 5.
std::int32_t ReadBoardNumber(std::string_view text) {
    const std::int32_t number = rtl::StrToInt(text);
    if (!IsBoardNumber(number)) {
        throw rtl::EConvertError("'" + rtl::AnsiString(text) + "' is not a valid board number");
    }
    return number;
}

// Operation1 turns the digits through the scratch cell, so trying the candidates in order
// leaves there what the last Operation1 press before the end put there. Every candidate before
// the found one fails and so makes all maxPresses presses; as the first press runs through all
// six buttons, the latest of them with an Operation1 press is at most six back.
std::int32_t LastTurningCandidateBefore(const PuzzleState& s, std::uint8_t maxPresses,
                                        std::int32_t candidate) {
    if (std::find(s.SearchMap.begin() + 1, s.SearchMap.end(), 1) == s.SearchMap.end()) {
        return 0;
    }
    for (std::int32_t c = candidate - 1; c >= 1; --c) {
        std::int32_t rest = c;
        for (int p = 1; p <= maxPresses; ++p, rest /= 6) {
            if (s.SearchMap[static_cast<std::size_t>(rest % 6 + 1)] == 1) {
                return c;
            }
        }
    }
    return 0;
}

// Works the candidate out instead of trying the candidates before it, then leaves the state as
// trying them would: the scratch cell from the last earlier candidate that needs it, the rest
// from the candidate itself.
void FindFirstCandidate(PuzzleState& s, SearchDisplay& display, std::uint8_t maxPresses) {
    ButtonMap ops{};
    std::copy(s.SearchMap.begin() + 1, s.SearchMap.end(), ops.begin());
    const std::int32_t found =
        FirstReachingCandidate(ops, maxPresses, s.StartNumber, s.TargetNumber);

    // Candidates next to each other differ by at most one percent, so every percentage up to
    // the found candidate's is shown once.
    const std::int32_t lastPercent = found * 100 / s.CandidateLimit;
    for (std::int32_t percent = 1; percent <= lastPercent; ++percent) {
        display.ShowProgressCaption(ProgressCaption(percent));
    }

    if (const std::int32_t turning = LastTurningCandidateBefore(s, maxPresses, found)) {
        s.Candidate = turning;
        TryCandidate(s, maxPresses);
    }
    s.Candidate = found;
    TryCandidate(s, maxPresses);
}

} // namespace

std::int32_t CandidateLimitFor(std::uint8_t maxPresses) {
    if (maxPresses < kFewestMaxPresses || maxPresses > kMostMaxPresses) {
        return 0;
    }
    std::int32_t limit = 1;
    for (int i = 0; i < maxPresses; ++i) {
        limit *= 6;
    }
    return limit;
}

void DecodeCandidate(PuzzleState& s) {
    std::int32_t rest = s.Candidate;
    for (int p = 1; p <= kMaxPressLimit; ++p, rest /= 6) {
        s.Presses[p] = static_cast<std::uint8_t>(rest % 6 + 1);
    }
}

rtl::AnsiString ProgressCaption(std::int32_t percent) {
    return "Progress: " + rtl::IntToStr(percent) + "%";
}

std::int32_t SolutionCodeOf(const PuzzleState& s) {
    std::int32_t code = 0;
    for (int p = 1; p <= s.PressCount; ++p) {
        code = code * 10 + s.Presses[p];
    }
    return code;
}

void TryCandidate(PuzzleState& s, std::uint8_t maxPresses) {
    DecodeCandidate(s);
    s.PressCount = 0;
    s.WorkNumber = s.StartNumber;
    SplitWorkNumber(s);
    while (s.WorkNumber != s.TargetNumber && s.PressCount != maxPresses) {
        ++s.PressCount;
        ApplyOperation(s, s.SearchMap[s.Presses[s.PressCount]]);
        ComposeWorkNumber(s);
    }
}

std::int32_t RunPressSequenceSearch(PuzzleState& s, SearchDisplay& display, const ButtonMap& ops,
                                    std::uint8_t maxPresses, std::string_view startText,
                                    std::string_view targetText, CandidateStep findCandidate) {
    const std::int32_t limit = CandidateLimitFor(maxPresses);
    if (!std::all_of(ops.begin(), ops.end(), IsOperationNumber) || limit == 0) {
        return 0;
    }
    // Both texts are checked before anything changes, so a refused text leaves the window in
    // its normal appearance and the state as it was.
    const std::int32_t start = ReadBoardNumber(startText);
    const std::int32_t target = ReadBoardNumber(targetText);

    std::copy(ops.begin(), ops.end(), s.SearchMap.begin() + 1);
    display.EnterSearchingAppearance();
    display.ShowProgressCaption(ProgressCaption(0));

    s.StartNumber = start;
    s.WorkNumber = start;
    s.TargetNumber = target;
    SplitWorkNumber(s);
    s.CandidateLimit = limit;
    s.Candidate = 0;
    if (start == target) {
        // No candidate runs; the result must not depend on what an earlier search left.
        s.PressCount = 0;
    } else {
        findCandidate(s, display, maxPresses);
    }

    std::int32_t result = 0;
    if (s.WorkNumber == s.TargetNumber) {
        std::fill(s.Presses.begin() + 1 + s.PressCount, s.Presses.end(), std::uint8_t{0});
        result = SolutionCodeOf(s);
    }
    display.RestoreNormalAppearance();
    return result;
}

std::int32_t FindPressSequence(PuzzleState& s, SearchDisplay& display, const ButtonMap& ops,
                               std::uint8_t maxPresses, std::string_view startText,
                               std::string_view targetText) {
    return RunPressSequenceSearch(s, display, ops, maxPresses, startText, targetText,
                                  FindFirstCandidate);
}

} // namespace engine
