// The steps that do their work inside a Next click and end on a page: the feasibility search,
// the identification of a button, the final search, and the internal-error stop.
#include "engine/identify.h"
#include "platform/dialogs.h"
#include "wizard/field_text.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"

#include <algorithm>

namespace wizard {
namespace {

// Index 0 is button 1. CheckSolvable runs before the buttons are identified, so it searches with
// this assumed order. If the real buttons are the same six operations in another order, a sequence
// of the same length exists for them too.
constexpr engine::ButtonMap kEveryButtonItsOwnOperation = {1, 2, 3, 4, 5, 6};

rtl::AnsiString Spaces(int count) {
    return rtl::AnsiString(static_cast<std::size_t>(count), ' ');
}

} // namespace

void TForm1::CheckSolvable() {
    State.Step = kCheckSolvableStep;
    const auto maxPresses = static_cast<std::uint8_t>(SpinEdit1->Value());
    const rtl::AnsiString start = Edit1->Text();
    const rtl::AnsiString target = Edit2->Text();
    // Only whether the code is zero matters here. The sequence itself is dropped, since it is
    // written for the assumed button order.
    if (FindPressSequence(kEveryButtonItsOwnOperation, maxPresses, start, target) != 0) {
        ShowPressButtonPage(1);
    } else {
        ShowUnsolvablePage();
    }
}

void TForm1::IdentifyButton(int k) {
    State.Step = IdentifyStep(k);
    if (engine::IdentifyButtonOperation(State, k, Edit3->Text())) {
        ShowRestorePage(k);
        return;
    }
    ShowPressButtonPage(k);
    // Set after the page is put up, because the flag lasts only until the page goes. The message
    // comes last, when both are in place.
    State.AskedToLookAgain = true;
    platform::MessageDlg(rtl::AnsiString(texts::kMismatchMessage), platform::mtInformation,
                         {platform::mbOK}, 0);
}

void TForm1::RunFinalSearch() {
    State.Step = kFinalSearchStep;
    engine::ButtonMap identified{};
    // ButtonOp is indexed by button number, so its entry 0 is skipped: ButtonOp[1] goes to
    // identified[0].
    std::copy(State.ButtonOp.begin() + 1, State.ButtonOp.end(), identified.begin());
    State.SolutionCode = FindPressSequence(
        identified, static_cast<std::uint8_t>(SpinEdit1->Value()), Edit1->Text(), Edit2->Text());
    if (State.SolutionCode == 0) {
        // There is no return after this call: it relies on the halt at the end of
        // ReportInternalError to keep a zero code from ShowSolution.
        ReportInternalError();
    }
    ShowSolution();
}

void TForm1::ReportInternalError() {
    using rtl::AnsiString;
    const AnsiString lineBreak(1, kLineBreak);
    // Starts from an AnsiString so that every later piece, the single quote characters included,
    // is joined to a string. Two line breaks in a row leave an empty line.
    const AnsiString message =
        AnsiString(texts::kInternalErrorLine1) + lineBreak + lineBreak +
        Spaces(texts::kInternalErrorLine2Indent) + AnsiString(texts::kInternalErrorLine2) +
        lineBreak + lineBreak + AnsiString(texts::kInternalErrorLine3) + lineBreak + '"' +
        AnsiString(texts::kContactAddress) + '"' + Spaces(4) +
        AnsiString(texts::kInternalErrorLine4Suffix) + lineBreak + lineBreak +
        Spaces(texts::kInternalErrorLine5Indent) + AnsiString(texts::kInternalErrorLine5) +
        lineBreak + Spaces(texts::kInternalErrorLine6Indent) + AnsiString(texts::kAuthorCredit);
    // Shown before the halt, which ends the program with exit code 0 even though this is an error.
    platform::MessageDlg(message, platform::mtError, {platform::mbOK}, 0);
    platform::Halt(0);
}

} // namespace wizard
