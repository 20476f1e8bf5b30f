// The wizard's pages as data: the seven instruction lines and the state of every control,
// one row per page, applied by one routine of the window.
#pragma once

#include "rtl/sysutils.h"

#include <array>
#include <cstdint>

namespace wizard {

enum class NextButton { Enabled, Disabled, WhenBothNumbersHoldText };
// Where the focus lands: the field to type into, else Next, else Back where going back is the
// only way on. Never Back while Next is enabled, where a player would go back by mistake.
enum class FocusTarget { StartNumber, MaxPresses, ChangedNumber, Next, Back };
// What Next waits for while it is disabled, as a screen reader says it of the button.
enum class NextWaitsFor { Nothing, Numbers, ChangedNumber, NoWayOn };

struct PageControls {
    bool numbersEnabled;      // Edit1 and Edit2
    bool changedNumberShown;  // Edit3 with its caption, shown and enabled together
    bool clearsChangedNumber; // Edit3's text
    bool maxPressesShown;     // SpinEdit1 with its caption
    bool backEnabled;
    NextButton next;
    FocusTarget focus;
    NextWaitsFor waitsFor;
};

struct Page {
    std::uint8_t step;
    std::array<rtl::AnsiString, 7> lines;
    PageControls controls;
};

inline constexpr std::uint8_t kStartStep = 0;
inline constexpr std::uint8_t kMaxPressesStep = 1;
inline constexpr std::uint8_t kReadyStep = 2;
inline constexpr std::uint8_t kCheckSolvableStep = 3;
inline constexpr std::uint8_t kUnsolvableStep = 4;
inline constexpr std::uint8_t kFinalNoticeStep = 23;
inline constexpr std::uint8_t kFinalSearchStep = 24;
inline constexpr std::uint8_t kSolutionStep = 26;

// For in-game button k: the page asking for one press, the identification, the page asking
// for five more presses.
constexpr std::uint8_t PressButtonStep(int k) {
    return static_cast<std::uint8_t>(3 * k + 2);
}
constexpr std::uint8_t IdentifyStep(int k) {
    return static_cast<std::uint8_t>(3 * k + 3);
}
constexpr std::uint8_t RestoreStep(int k) {
    return static_cast<std::uint8_t>(3 * k + 4);
}

Page StartPage();
Page MaxPressesPage();
Page ReadyPage();
Page UnsolvablePage();
Page PressButtonPage(int k);
// Line 5 shows the start number as typed into the start field.
Page RestorePage(int k, const rtl::AnsiString& startText);
Page FinalNoticePage();

} // namespace wizard
