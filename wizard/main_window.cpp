#include "wizard/main_window.h"

#include "engine/board.h"
#include "engine/identify.h"
#include "engine/search.h"
#include "platform/dialogs.h"
#include "wizard/texts.h"

#include <algorithm>

namespace wizard {

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 233;
constexpr int kBoardNumberLength = 6;
constexpr char kBackspace = 8;
constexpr char kLineBreak = 13;
constexpr engine::ButtonMap kEveryButtonItsOwnOperation = {1, 2, 3, 4, 5, 6};

// What a number field may hold: up to six digits 0 to 5.
bool IsBoardDigits(const rtl::AnsiString& text) {
    return text.size() <= kBoardNumberLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '5'; });
}

// A board whose halves each repeat one digit shows the same number after a press of the
// button that turns the halves (the only operation that can keep a board), so the changed
// number the player types is then the start number, and refusing it would leave no way on.
bool APressCanKeep(const rtl::AnsiString& number) {
    return number.size() == kBoardNumberLength && IsBoardDigits(number) &&
           engine::OperationKeepsBoard(1, rtl::StrToInt(number));
}

rtl::AnsiString Spaces(int count) {
    return rtl::AnsiString(static_cast<std::size_t>(count), ' ');
}

// The six digits of the register, each converted on its own, so leading zeros stay.
rtl::AnsiString DigitsText(const engine::PuzzleState& s) {
    rtl::AnsiString text;
    for (int i = 0; i < engine::kBoardDigits; ++i) {
        text += rtl::IntToStr(s.Digits[i]);
    }
    return text;
}

} // namespace

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
    TForm::SetCaption(rtl::AnsiString(texts::kTitle));
    CreateControls();
}

void TForm1::CreateControls() {
    // Created in the order of the window's description: later controls lie above earlier
    // ones, so the labels lie beneath every field and ListBox1 beneath the buttons and fields.
    const auto line = [this](int top, int width) {
        auto* label = new TLabel(this);
        label->SetBounds(5, top, width, 15);
        label->SetAlignment(platform::TAlignment::taLeftJustify);
        return label;
    };
    const auto fieldCaption = [this](int left, int width, std::string_view text) {
        auto* label = new TLabel(this);
        label->SetBounds(left, 154, width, 15);
        label->SetAlignment(platform::TAlignment::taCenter);
        label->SetCaption(rtl::AnsiString(text));
        return label;
    };
    const auto numberField = [this](int left) {
        auto* edit = new TEdit(this);
        edit->SetBounds(left, 173, 80, 21);
        edit->SetMaxLength(kBoardNumberLength);
        edit->SetTextFilter(IsBoardDigits);
        edit->OnKeyPress = [this](TObject* sender, char& key) { Edit1KeyPress(sender, key); };
        return edit;
    };

    Label1 = line(5, 280);
    Label2 = line(25, 281);
    Label3 = line(45, 281);
    Label4 = line(65, 281);
    Label5 = line(85, 281);
    Label11 = fieldCaption(13, 80, texts::kStartNumberCaption);
    Label12 = fieldCaption(105, 80, texts::kTargetNumberCaption);
    Label13 = fieldCaption(192, 91, texts::kChangedNumberCaption);
    Label6 = line(105, 281);
    Label14 = fieldCaption(192, 91, texts::kMaxPressesCaption);
    Label7 = line(125, 281);

    ListBox1 = new TListBox(this);
    ListBox1->SetBounds(6, 6, 279, 219);
    ListBox1->SetItemHeight(13);
    ListBox1->SetAccessibleName(rtl::AnsiString(texts::kSolutionListName));
    ListBox1->SetVisible(false);

    Button1 = new TButton(this);
    Button1->SetBounds(16, 205, 75, 21);
    Button1->SetCaption(rtl::AnsiString(texts::kBackCaption));
    Button1->SetEnabled(false);
    Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

    Button2 = new TButton(this);
    Button2->SetBounds(202, 205, 75, 21);
    Button2->SetCaption(rtl::AnsiString(texts::kNextCaption));
    Button2->SetEnabled(false);
    Button2->OnClick = [this](TObject* sender) { Button2Click(sender); };

    Edit2 = numberField(105);
    Edit1 = numberField(15);
    Edit3 = numberField(197);
    Edit3->SetEnabled(false);
    Edit1->OnKeyUp = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        Edit1KeyUp(sender, key, shift);
    };
    Edit2->OnKeyUp = Edit1->OnKeyUp;
    Edit3->OnKeyUp = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
        Edit3KeyUp(sender, key, shift);
    };
    // Text that arrives with the mouse runs the same rules as a key release, so Next always
    // matches what the fields hold.
    Edit1->OnEdited = [this](TObject* sender) {
        std::uint16_t noKey = 0;
        Edit1KeyUp(sender, noKey, 0);
    };
    Edit2->OnEdited = Edit1->OnEdited;
    Edit3->OnEdited = [this](TObject* sender) {
        std::uint16_t noKey = 0;
        Edit3KeyUp(sender, noKey, 0);
    };

    SpinEdit1 = new TSpinEdit(this);
    SpinEdit1->SetBounds(218, 172, 41, 22);
    SpinEdit1->SetRange(engine::kFewestMaxPresses, engine::kMostMaxPresses);
    SpinEdit1->SetValue(7);
    SpinEdit1->SetMaxLength(1);

    Label11->SetFocusControl(Edit1);
    Label12->SetFocusControl(Edit2);
    Label13->SetFocusControl(Edit3);
    Label14->SetFocusControl(SpinEdit1);

    SetTabOrder({Edit1, Edit2, Edit3, Button1, Button2, SpinEdit1, ListBox1});
}

// ---- Input rules --------------------------------------------------------------------------

void TForm1::Edit1KeyPress(TObject* /*Sender*/, char& Key) {
    if (!((Key >= '0' && Key <= '5') || Key == kBackspace)) {
        Key = 0;
    }
}

void TForm1::Edit1KeyUp(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState /*Shift*/) {
    const rtl::AnsiString start = Edit1->Text();
    const rtl::AnsiString target = Edit2->Text();
    if (start.size() != kBoardNumberLength || target.size() != kBoardNumberLength) {
        Button2->SetEnabled(false);
        return;
    }
    Button2->SetEnabled(start != target);
}

void TForm1::Edit3KeyUp(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState /*Shift*/) {
    const rtl::AnsiString changed = Edit3->Text();
    if (changed.size() != kBoardNumberLength) {
        Button2->SetEnabled(false);
        return;
    }
    if (changed == Edit1->Text() && !APressCanKeep(changed)) {
        Button2->SetEnabled(false);
        return;
    }
    Button2->SetEnabled(changed != Edit2->Text());
}

// ---- Creation and navigation --------------------------------------------------------------

void TForm1::FormCreate(TObject* /*Sender*/) {
    rtl::AnsiString hint(texts::kHintFirstLine);
    hint += kLineBreak;
    hint += rtl::AnsiString(texts::kAuthorCredit) + ' ' + rtl::AnsiString(texts::kAuthorGameNote);
    hint += kLineBreak;
    hint += rtl::AnsiString(texts::kHintEmailPrefix) + rtl::AnsiString(texts::kContactAddress);
    SetHint(hint);

    // The start page is in place before the window first comes on the screen, so that nothing
    // it hides or changes shows for a moment. The focus it gives a field while the window is
    // still hidden goes to that field when the window is shown.
    State.Step = kStartStep;
    ShowStartPage();
    Show();
}

void TForm1::Button2Click(TObject* /*Sender*/) {
    ++State.Step;
    Dispatch(NextRow(State.Step));
}

void TForm1::Button1Click(TObject* /*Sender*/) {
    --State.Step;
    Dispatch(BackRow(State.Step));
}

void TForm1::Dispatch(Row row) {
    switch (row.route) {
    case Route::Nothing:
        break;
    case Route::StartPage:
        ShowStartPage();
        break;
    case Route::MaxPressesPage:
        ShowMaxPressesPage();
        break;
    case Route::ReadyPage:
        ShowReadyPage();
        break;
    case Route::CheckSolvable:
        CheckSolvable();
        break;
    case Route::UnsolvablePage:
        ShowUnsolvablePage();
        break;
    case Route::PressButtonPage:
        ShowPressButtonPage(row.button);
        break;
    case Route::IdentifyButton:
        IdentifyButton(row.button);
        break;
    case Route::RestorePage:
        ShowRestorePage(row.button);
        break;
    case Route::FinalNoticePage:
        ShowFinalNoticePage();
        break;
    case Route::RunFinalSearch:
        RunFinalSearch();
        break;
    case Route::ReportInternalError:
        ReportInternalError();
    case Route::ShowSolution:
        ShowSolution();
        break;
    }
}

// ---- Pages --------------------------------------------------------------------------------

void TForm1::ShowStartPage() {
    ApplyPage(StartPage());
}
void TForm1::ShowMaxPressesPage() {
    ApplyPage(MaxPressesPage());
}
void TForm1::ShowReadyPage() {
    ApplyPage(ReadyPage());
}
void TForm1::ShowUnsolvablePage() {
    ApplyPage(UnsolvablePage());
}
void TForm1::ShowPressButtonPage(int k) {
    ApplyPage(PressButtonPage(k));
}
void TForm1::ShowRestorePage(int k) {
    ApplyPage(RestorePage(k, Edit1->Text()));
}
void TForm1::ShowFinalNoticePage() {
    ApplyPage(FinalNoticePage());
}

void TForm1::ApplyPage(const Page& page) {
    // The order matters where focus moves: a control takes the focus only once it is shown
    // and enabled.
    const PageControls& c = page.controls;
    State.Step = page.step;
    TLabel* const lines[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        lines[i]->SetCaption(page.lines[i]);
    }

    Edit1->SetEnabled(c.numbersEnabled);
    Label11->SetVisible(true);
    Edit2->SetEnabled(c.numbersEnabled);
    Label12->SetVisible(true);

    if (page.step == kStartStep) {
        Edit3->SetEnabled(false);
        Label13->SetVisible(false);
        Edit3->SetVisible(false);
        Edit3->SetText("");
    } else {
        Edit3->SetVisible(c.changedNumberShown);
        Edit3->SetEnabled(c.changedNumberShown);
        if (c.clearsChangedNumber) {
            Edit3->SetText("");
        }
        Label13->SetVisible(c.changedNumberShown);
    }

    SpinEdit1->SetVisible(c.maxPressesShown);
    if (c.focus == FocusTarget::MaxPresses) {
        SpinEdit1->SetFocus();
    }
    Label14->SetVisible(c.maxPressesShown);

    Button1->SetEnabled(c.backEnabled);
    if (c.focus == FocusTarget::StartNumber) {
        Edit1->SetFocus();
    }
    switch (c.next) {
    case NextButton::Enabled:
        Button2->SetEnabled(true);
        break;
    case NextButton::Disabled:
        Button2->SetEnabled(false);
        break;
    case NextButton::WhenBothNumbersHoldText:
        Button2->SetEnabled(!Edit1->Text().empty() && !Edit2->Text().empty());
        break;
    }
    if (c.focus == FocusTarget::ChangedNumber) {
        Edit3->SetFocus();
    }
}

// ---- Steps --------------------------------------------------------------------------------

void TForm1::CheckSolvable() {
    State.Step = kCheckSolvableStep;
    const auto maxPresses = static_cast<std::uint8_t>(SpinEdit1->Value());
    const rtl::AnsiString start = Edit1->Text();
    const rtl::AnsiString target = Edit2->Text();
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
    platform::MessageDlg(rtl::AnsiString(texts::kMismatchMessage), platform::mtInformation,
                         {platform::mbOK}, 0);
}

void TForm1::RunFinalSearch() {
    State.Step = kFinalSearchStep;
    engine::ButtonMap identified{};
    std::copy(State.ButtonOp.begin() + 1, State.ButtonOp.end(), identified.begin());
    State.SolutionCode = FindPressSequence(
        identified, static_cast<std::uint8_t>(SpinEdit1->Value()), Edit1->Text(), Edit2->Text());
    if (State.SolutionCode == 0) {
        ReportInternalError();
    }
    ShowSolution();
}

void TForm1::ReportInternalError() {
    using rtl::AnsiString;
    const AnsiString lineBreak(1, kLineBreak);
    const AnsiString message =
        AnsiString(texts::kInternalErrorLine1) + lineBreak + lineBreak +
        Spaces(texts::kInternalErrorLine2Indent) + AnsiString(texts::kInternalErrorLine2) +
        lineBreak + lineBreak + AnsiString(texts::kInternalErrorLine3) + lineBreak + '"' +
        AnsiString(texts::kContactAddress) + '"' + Spaces(4) +
        AnsiString(texts::kInternalErrorLine4Suffix) + lineBreak + lineBreak +
        Spaces(texts::kInternalErrorLine5Indent) + AnsiString(texts::kInternalErrorLine5) +
        lineBreak + Spaces(texts::kInternalErrorLine6Indent) + AnsiString(texts::kAuthorCredit);
    platform::MessageDlg(message, platform::mtError, {platform::mbOK}, 0);
    platform::Halt(0);
}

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
    ListBox1->SetFocus();
}

// ---- The search and its appearance --------------------------------------------------------

std::int32_t TForm1::FindPressSequence(const engine::ButtonMap& ops, std::uint8_t maxPresses,
                                       const rtl::AnsiString& startText,
                                       const rtl::AnsiString& targetText) {
    DelayedSearchDisplay display(*this, SearchClock);
    return engine::FindPressSequence(State, display, ops, maxPresses, startText, targetText);
}

void TForm1::EnterSearchingAppearance() {
    SetWindowState(platform::wsMinimized);
    SetBorderIcons({platform::biSystemMenu});
    SetFormStyle(platform::fsStayOnTop);
}

void TForm1::SetCaption(const rtl::AnsiString& caption) {
    TForm::SetCaption(caption);
}

void TForm1::RestoreNormalAppearance() {
    SetFormStyle(platform::fsNormal);
    SetBorderIcons({platform::biSystemMenu, platform::biMinimize});
    SetWindowState(platform::wsNormal);
    TForm::SetCaption(rtl::AnsiString(texts::kTitle));
}

} // namespace wizard
