// The last page: every other control hidden, and the solution listed press by press with the
// board's number before and after each.
#include "engine/board.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"

namespace wizard {
namespace {

// The six digits of the register, each converted on its own, so leading zeros stay.
rtl::AnsiString DigitsText(const engine::PuzzleState& s) {
    rtl::AnsiString text;
    for (int i = 0; i < engine::kBoardDigits; ++i) {
        text += rtl::IntToStr(s.Digits[i]);
    }
    return text;
}

} // namespace

void TForm1::ShowSolution() {
    using rtl::AnsiString;
    State.Step = kSolutionStep;
    for (platform::TControl* control : std::initializer_list<platform::TControl*>{
             Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label11, Label12, Label13,
             Label14, Edit1, Edit2, Edit3, Button1, Button2, SpinEdit1}) {
        control->SetVisible(false);
    }
    ListBox1->SetVisible(true);
    ListBox1->Clear();
    // The listing is the game's end: leaving it loses nothing the player still needs.
    SetWorkInProgress(false);

    auto& items = ListBox1->Items();
    items.Add(AnsiString(texts::kTaskHeader));
    items.Add(Edit1->Text() + AnsiString(texts::kTaskFrom) + Edit2->Text() +
              AnsiString(texts::kTaskTo));
    items.Add("");
    items.Add(AnsiString(texts::kSolutionHeader));

    State.WorkNumber = State.StartNumber;
    engine::SplitWorkNumber(State);
    for (int p = 1; p <= engine::kMaxPressLimit; ++p) {
        const AnsiString before = DigitsText(State);
        if (State.Presses[p] == 0) {
            continue;
        }
        const int b = State.Presses[p];
        engine::ApplyOperation(State, State.ButtonOp[b]);
        engine::ComposeWorkNumber(State);
        engine::SplitWorkNumber(State);
        items.Add(rtl::IntToStr(p) + AnsiString(texts::kPressInfix) + rtl::IntToStr(b) +
                  AnsiString(texts::kPressGap) + before + AnsiString(texts::kPressArrow) +
                  DigitsText(State));
    }
    items.Add("");
    for (std::string_view closing : texts::kClosingDirections) {
        items.Add(AnsiString(closing));
    }
    // Every other control is gone; the list takes the focus so that Ctrl+C copies it at once.
    DescribeListing();
    ListBox1->SetFocus();
}

} // namespace wizard
