#include "exhaustive_search.h"

#include "engine/search.h"
#include "engine/search_frame.h"

namespace testing_support {
namespace {

// Tries the candidates in order until one reaches the target or all have been tried, writing
// the progress after every candidate.
void EnumerateCandidates(engine::PuzzleState& s, engine::SearchDisplay& display,
                         std::uint8_t maxPresses) {
    while (s.WorkNumber != s.TargetNumber && s.Candidate != s.CandidateLimit) {
        ++s.Candidate;
        engine::TryCandidate(s, maxPresses);
        display.ShowProgressCaption(engine::ProgressCaption(s.Candidate * 100 / s.CandidateLimit));
    }
}

} // namespace

std::int32_t FindPressSequenceExhaustive(engine::PuzzleState& s, engine::SearchDisplay& display,
                                         const engine::ButtonMap& ops, std::uint8_t maxPresses,
                                         std::string_view startText, std::string_view targetText) {
    return engine::RunPressSequenceSearch(s, display, ops, maxPresses, startText, targetText,
                                          EnumerateCandidates);
}

} // namespace testing_support
