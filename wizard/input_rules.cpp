// The number fields' input rules: the key filter, and the rules that decide on every key
// release whether Next is enabled.
#include "engine/board.h"
#include "wizard/field_text.h"
#include "wizard/main_window.h"

namespace wizard {
namespace {

// A board whose halves each repeat one digit shows the same number after a press of the
// button that turns the halves (the only operation that can keep a board), so the changed
// number the player types is then the start number, and refusing it would leave no way on.
bool APressCanKeep(const rtl::AnsiString& number) {
    return number.size() == kBoardNumberLength && IsBoardDigits(number) &&
           engine::OperationKeepsBoard(1, rtl::StrToInt(number));
}

} // namespace

void TForm1::Edit1KeyPress(TObject* /*Sender*/, char& Key) {
    Key = FieldKey(Key);
}

void TForm1::Edit1KeyUp(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState /*Shift*/) {
    const rtl::AnsiString start = Edit1->Text();
    const rtl::AnsiString target = Edit2->Text();
    Button2->SetEnabled(start.size() == kBoardNumberLength && target.size() == kBoardNumberLength &&
                        start != target);
    DescribeNext();
}

void TForm1::Edit3KeyUp(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState /*Shift*/) {
    const rtl::AnsiString changed = Edit3->Text();
    const bool keepsStart = changed == Edit1->Text() && !APressCanKeep(changed);
    Button2->SetEnabled(changed.size() == kBoardNumberLength && !keepsStart &&
                        changed != Edit2->Text());
    DescribeNext();
}

} // namespace wizard
