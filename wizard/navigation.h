// Where Next and Back lead: the routine that each value of the step runs after the click has
// moved it by one. Values from 27 to 255 run nothing.
#pragma once

#include <cstdint>

namespace wizard {

enum class Route : std::uint8_t {
    Nothing,
    StartPage,
    MaxPressesPage,
    ReadyPage,
    CheckSolvable,
    UnsolvablePage,
    PressButtonPage, // of Row::button
    IdentifyButton,  // of Row::button
    RestorePage,     // of Row::button
    FinalNoticePage,
    RunFinalSearch,
    ReportInternalError,
    ShowSolution,
};

struct Row {
    Route route = Route::Nothing;
    int button = 0;
};

Row NextRow(std::uint8_t step);
Row BackRow(std::uint8_t step);

} // namespace wizard
