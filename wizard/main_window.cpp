// The window's creation, the Next and Back buttons with their dispatch, the pages, and the
// search with its appearance. The controls' layout, the input rules, the steps between pages
// and the listing each have a file of their own.
#include "wizard/main_window.h"

#include "engine/search.h"
#include "wizard/field_text.h"
#include "wizard/texts.h"

namespace wizard {

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 292;
constexpr int kClientHeight = 233;

} // namespace

TForm1::TForm1() : TForm(kClientWidth, kClientHeight) {
    SetCaption(rtl::AnsiString(texts::kTitle));
    CreateControls();
}

// ---- Creation and navigation --------------------------------------------------------------

void TForm1::FormCreate(TObject* /*Sender*/) {
    rtl::AnsiString hintText(texts::kHintFirstLine);
    hintText += kLineBreak;
    hintText +=
        rtl::AnsiString(texts::kAuthorCredit) + ' ' + rtl::AnsiString(texts::kAuthorGameNote);
    hintText += kLineBreak;
    hintText += rtl::AnsiString(texts::kHintEmailPrefix) + rtl::AnsiString(texts::kContactAddress);
    SetHint(hintText);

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
    case Route::ShowSolution:
        ShowSolution();
        break;
    case Route::ReportInternalError:
        ReportInternalError(); // ends the program: nothing follows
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
    State.AskedToLookAgain = false;
    shownPage = page;
    // From the maximum-presses page on, the player has typed numbers worth keeping, and from
    // the first press-button page on the game's board has moved with them.
    SetWorkInProgress(page.step != kStartStep);
    TLabel* const lines[] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7};
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        lines[i]->SetCaption(page.lines[i]);
    }
    DescribeFocusTarget();

    Edit1->SetEnabled(c.numbersEnabled);
    Label11->SetVisible(true);
    Edit2->SetEnabled(c.numbersEnabled);
    Label12->SetVisible(true);

    // The start page is never reached while Edit3 is shown, so it needs no order of its own.
    // The field takes the focus before it is cleared, so that a screen reader tells of both.
    Edit3->SetVisible(c.changedNumberShown);
    Edit3->SetEnabled(c.changedNumberShown);
    if (c.focus == FocusTarget::ChangedNumber) {
        Edit3->SetFocus();
    }
    if (c.clearsChangedNumber) {
        Edit3->SetText("");
    }
    Label13->SetVisible(c.changedNumberShown);

    SpinEdit1->SetVisible(c.maxPressesShown);
    if (c.focus == FocusTarget::MaxPresses) {
        SpinEdit1->SetFocus();
    }
    Label14->SetVisible(c.maxPressesShown);

    Button1->SetEnabled(c.backEnabled);
    if (c.focus == FocusTarget::Back) {
        Button1->SetFocus();
    }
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
    if (c.focus == FocusTarget::Next) {
        Button2->SetFocus();
    }
    DescribeOtherControls();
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

void TForm1::ShowProgressCaption(const rtl::AnsiString& text) {
    SetCaption(text);
}

void TForm1::RestoreNormalAppearance() {
    SetFormStyle(platform::fsNormal);
    SetBorderIcons({platform::biSystemMenu, platform::biMinimize});
    SetWindowState(platform::wsNormal);
    SetCaption(rtl::AnsiString(texts::kTitle));
}

} // namespace wizard
