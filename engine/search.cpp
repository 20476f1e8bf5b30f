#include "engine/search.h"

#include "engine/board.h"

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

// Tries the candidates in order until one reaches the target or all have been tried, writing
// the progress after every candidate.
void EnumerateCandidates(PuzzleState& s, SearchDisplay& display, std::uint8_t maxPresses) {
    while (s.WorkNumber != s.TargetNumber && s.Candidate != s.CandidateLimit) {
        ++s.Candidate;
        DecodeCandidate(s);
        s.PressCount = 0;
        s.WorkNumber = s.StartNumber;
        SplitWorkNumber(s);
        while (s.WorkNumber != s.TargetNumber && s.PressCount != maxPresses) {
            ++s.PressCount;
            ApplyOperation(s, s.SearchMap[s.Presses[s.PressCount]]);
            ComposeWorkNumber(s);
        }
        display.SetCaption(ProgressCaption(s.Candidate * 100 / s.CandidateLimit));
    }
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

std::int32_t FindPressSequence(PuzzleState& s, SearchDisplay& display, const ButtonMap& ops,
                               std::uint8_t maxPresses, std::string_view startText,
                               std::string_view targetText) {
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
    display.SetCaption(ProgressCaption(0));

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
        EnumerateCandidates(s, display, maxPresses);
    }

    std::int32_t result = 0;
    if (s.WorkNumber == s.TargetNumber) {
        std::fill(s.Presses.begin() + 1 + s.PressCount, s.Presses.end(), std::uint8_t{0});
        result = SolutionCodeOf(s);
    }
    display.RestoreNormalAppearance();
    return result;
}

} // namespace engine
