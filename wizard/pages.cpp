/*
 * Builds each page as a value, without touching the window. A page function hands its step, its
 * fixed text and its row of control states to Make, and the pages that name a button then
 * overwrite or extend single lines of the result. The rows are positional, so their columns must
 * follow the member order of PageControls.
 */
#include "wizard/pages.h"

#include "wizard/texts.h"

namespace wizard {
namespace {

using enum NextButton;
using enum FocusTarget;
using W = NextWaitsFor;

// clang-format off
//                                     numbers Edit3  clears spin   back   Next      focus          Next waits for
constexpr PageControls kStart        {true,  false, true,  false, false, WhenBothNumbersHoldText, StartNumber, W::Numbers};
constexpr PageControls kMaxPresses   {false, false, false, true,  true,  Enabled,  MaxPresses,    W::Nothing};
constexpr PageControls kReady        {false, false, false, false, true,  Enabled,  Next,          W::Nothing};
constexpr PageControls kUnsolvable   {false, false, false, false, true,  Disabled, Back,          W::NoWayOn};
// Leaves Edit3's text alone, where kLaterPress clears it so that the previous button's number does
// not stay in the field. kStart does the clearing ahead of button 1.
constexpr PageControls kFirstPress   {false, true,  false, false, false, Disabled, ChangedNumber, W::ChangedNumber};
constexpr PageControls kLaterPress   {false, true,  true,  false, true,  Disabled, ChangedNumber, W::ChangedNumber};
constexpr PageControls kRestore      {false, false, false, false, true,  Enabled,  Next,          W::Nothing};
constexpr PageControls kFinalNotice  {false, false, false, false, true,  Enabled,  Next,          W::Nothing};
// clang-format on

Page Make(std::uint8_t step, const texts::PageLines& lines, const PageControls& controls) {
    Page page{step, {}, controls};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Converts the fixed text into strings the page owns, which lets a caller change a line
        // without touching the shared constants.
        page.lines[i] = rtl::AnsiString(lines[i]);
    }
    return page;
}

} // namespace

Page StartPage() {
    return Make(kStartStep, texts::kStartPage, kStart);
}

Page MaxPressesPage() {
    return Make(kMaxPressesStep, texts::kMaxPressesPage, kMaxPresses);
}

Page ReadyPage() {
    return Make(kReadyStep, texts::kReadyPage, kReady);
}

Page UnsolvablePage() {
    return Make(kUnsolvableStep, texts::kUnsolvablePage, kUnsolvable);
}

Page PressButtonPage(int k) {
    if (k == 1) {
        return Make(PressButtonStep(1), texts::kFirstPressButtonPage, kFirstPress);
    }
    Page page = Make(PressButtonStep(k), texts::kLaterPressButtonPage, kLaterPress);
    page.lines[2] = rtl::AnsiString(texts::kPressButtonLine.at(static_cast<std::size_t>(k)));
    return page;
}

Page RestorePage(int k, const rtl::AnsiString& startText) {
    Page page = Make(RestoreStep(k), texts::kRestorePage, kRestore);
    const auto& named = texts::kRestoreLines.at(static_cast<std::size_t>(k));
    page.lines[0] = rtl::AnsiString(named[0]);
    page.lines[1] = rtl::AnsiString(named[1]);
    // Appends rather than assigns, because the shared line already holds the words that lead up to
    // the number.
    page.lines[4] += startText;
    return page;
}

Page FinalNoticePage() {
    return Make(kFinalNoticeStep, texts::kFinalNoticePage, kFinalNotice);
}

} // namespace wizard
