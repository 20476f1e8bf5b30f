// The program's one window: its controls, the input rules of the number fields, the wizard's
// pages and navigation, the searches it runs and the solution listing.
#pragma once

#include "engine/search_display.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "wizard/delayed_search_display.h"
#include "wizard/navigation.h"
#include "wizard/pages.h"
#include "wizard/state.h"

#include <cstdint>

namespace wizard {

using platform::TButton;
using platform::TEdit;
using platform::TLabel;
using platform::TListBox;
using platform::TObject;
using platform::TShiftState;
using platform::TSpinEdit;

class TForm1 : public platform::TForm, public engine::SearchDisplay {
public:
    TForm1();

    // The controls, owned by the window.
    TButton* Button1; // Back
    TButton* Button2; // Next
    TEdit* Edit2;     // the number to reach
    TEdit* Edit1;     // the number on the board at the start
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label11;
    TLabel* Label12;
    TEdit* Edit3; // the number after one press of a button
    TLabel* Label13;
    TLabel* Label6;
    TSpinEdit* SpinEdit1; // the largest number of presses
    TLabel* Label14;
    TLabel* Label7;
    TListBox* ListBox1; // the solution

    // Event handlers.
    void Edit1KeyPress(TObject* Sender, char& Key);
    void Edit1KeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void Button2Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Edit3KeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // Pages; each stores its own step first and sets every line and control of its page.
    void ShowStartPage();
    void ShowMaxPressesPage();
    void ShowReadyPage();
    void ShowUnsolvablePage();
    void ShowPressButtonPage(int k);
    void ShowRestorePage(int k);
    void ShowFinalNoticePage();

    // Steps that do their work inside the Next click and end on a page.
    void CheckSolvable();
    void IdentifyButton(int k);
    void RunFinalSearch();
    [[noreturn]] void ReportInternalError();
    void ShowSolution();

    // The press-sequence search on this window's state. A search that lasts minimises the
    // window and shows its progress in the caption (see DelayedSearchDisplay).
    std::int32_t FindPressSequence(const engine::ButtonMap& ops, std::uint8_t maxPresses,
                                   const rtl::AnsiString& startText,
                                   const rtl::AnsiString& targetText);

    // The searching appearance, put on at once.
    void EnterSearchingAppearance() override;
    void ShowProgressCaption(const rtl::AnsiString& text) override;
    void RestoreNormalAppearance() override;

    void DoCreate() override { FormCreate(this); }

    // The page shown and everything the run has found out so far, zero when the window is made.
    WizardState State;

    // Tells how long a search has run; tests put a clock of their own here.
    DelayedSearchDisplay::Clock SearchClock = std::chrono::steady_clock::now;

private:
    void CreateControls();
    void ApplyPage(const Page& page);
    void Dispatch(Row row);

    // What a screen reader says: the page's lines with the control the page gives the focus
    // to, and what each field takes and what Next waits for (accessibility.cpp).
    platform::TControl* FocusTargetOf(FocusTarget target) const;
    rtl::AnsiString DescriptionOf(const platform::TControl* control) const;
    void DescribeFocusTarget();
    void DescribeOtherControls();
    void DescribeNext();
    void DescribeListing();

    Page shownPage{};
};

// The one window, for the whole run.
extern TForm1* Form1;

} // namespace wizard
