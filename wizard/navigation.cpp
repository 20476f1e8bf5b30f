/*
 * Turns a step number into the routine to run, with one table for each direction. The step is
 * moved before the lookup, so a row belongs to the step arrived at, not the one left. In kNext
 * each button takes three rows from 5 to 22, which must stay in line with PressButtonStep,
 * IdentifyStep and RestoreStep.
 */
#include "wizard/navigation.h"

#include <array>

namespace wizard {
namespace {

using enum Route;

// clang-format off
constexpr std::array<Row, 27> kNext = {{
    /*  0 */ {Nothing},            /*  1 */ {MaxPressesPage},      /*  2 */ {ReadyPage},
    /*  3 */ {CheckSolvable},      /*  4 */ {UnsolvablePage},      /*  5 */ {PressButtonPage, 1},
    /*  6 */ {IdentifyButton, 1},  /*  7 */ {RestorePage, 1},      /*  8 */ {PressButtonPage, 2},
    /*  9 */ {IdentifyButton, 2},  /* 10 */ {RestorePage, 2},      /* 11 */ {PressButtonPage, 3},
    /* 12 */ {IdentifyButton, 3},  /* 13 */ {RestorePage, 3},      /* 14 */ {PressButtonPage, 4},
    /* 15 */ {IdentifyButton, 4},  /* 16 */ {RestorePage, 4},      /* 17 */ {PressButtonPage, 5},
    /* 18 */ {IdentifyButton, 5},  /* 19 */ {RestorePage, 5},      /* 20 */ {PressButtonPage, 6},
    /* 21 */ {IdentifyButton, 6},  /* 22 */ {RestorePage, 6},      /* 23 */ {FinalNoticePage},
    /* 24 */ {RunFinalSearch},     /* 25 */ {ReportInternalError}, /* 26 */ {ShowSolution},
}};

// Holds no search or identification, so going back never repeats that work. Back from the
// unsolvable page makes 4 into 3, which gives StartPage; from button 2's press page it makes 8
// into 7, button 1's press page.
constexpr std::array<Row, 27> kBack = {{
    /*  0 */ {StartPage},          /*  1 */ {MaxPressesPage},      /*  2 */ {ReadyPage},
    /*  3 */ {StartPage},          /*  4 */ {StartPage},           /*  5 */ {PressButtonPage, 1},
    /*  6 */ {StartPage},          /*  7 */ {PressButtonPage, 1},  /*  8 */ {StartPage},
    /*  9 */ {PressButtonPage, 2}, /* 10 */ {PressButtonPage, 2},  /* 11 */ {StartPage},
    /* 12 */ {PressButtonPage, 3}, /* 13 */ {PressButtonPage, 3},  /* 14 */ {StartPage},
    /* 15 */ {PressButtonPage, 4}, /* 16 */ {PressButtonPage, 4},  /* 17 */ {StartPage},
    /* 18 */ {PressButtonPage, 5}, /* 19 */ {PressButtonPage, 5},  /* 20 */ {StartPage},
    /* 21 */ {PressButtonPage, 6}, /* 22 */ {StartPage},           /* 23 */ {ReportInternalError},
    /* 24 */ {ReportInternalError},/* 25 */ {ReportInternalError}, /* 26 */ {Nothing},
}};
// clang-format on

} // namespace

Row NextRow(std::uint8_t step) {
    return step < kNext.size() ? kNext[step] : Row{};
}

Row BackRow(std::uint8_t step) {
    // Moving back from 0 wraps to 255, which this bound turns into Nothing with button 0.
    return step < kBack.size() ? kBack[step] : Row{};
}

} // namespace wizard
