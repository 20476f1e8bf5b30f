// What the window tells a screen reader beyond the controls' names. A page's lines are never
// read by moving to them, so a page that appears hands them to the control that takes the
// focus, as that control's description: screen readers say it as the focus lands, or when
// it changes on the control that keeps the focus. The window carries them too, for the
// reader's command that reads the window. A number field says what it takes, and Next, while
// disabled, says what it waits for.
#include "wizard/main_window.h"
#include "wizard/texts.h"

#include <initializer_list>

namespace wizard {
namespace {

using rtl::AnsiString;

// The page's lines in reading order, the empty ones left out, each as one sentence.
AnsiString Spoken(const Page& page) {
    AnsiString spoken;
    for (const AnsiString& line : page.lines) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first == AnsiString::npos) {
            continue;
        }
        const std::size_t last = line.find_last_not_of(' ');
        if (!spoken.empty()) {
            spoken += ' ';
        }
        spoken += line.substr(first, last - first + 1);
    }
    return spoken;
}

AnsiString Joined(const AnsiString& first, const AnsiString& second) {
    if (first.empty() || second.empty()) {
        return first + second;
    }
    return first + ' ' + second;
}

AnsiString WaitingText(NextWaitsFor waitsFor) {
    switch (waitsFor) {
    case NextWaitsFor::Numbers:
        return AnsiString(texts::kNextWaitsForNumbers);
    case NextWaitsFor::ChangedNumber:
        return AnsiString(texts::kNextWaitsForChangedNumber);
    case NextWaitsFor::NoWayOn:
        return AnsiString(texts::kNextHasNoWayOn);
    case NextWaitsFor::Nothing:
        break;
    }
    return {};
}

} // namespace

platform::TControl* TForm1::FocusTargetOf(FocusTarget target) const {
    switch (target) {
    case FocusTarget::StartNumber:
        return Edit1;
    case FocusTarget::MaxPresses:
        return SpinEdit1;
    case FocusTarget::ChangedNumber:
        return Edit3;
    case FocusTarget::Next:
        return Button2;
    case FocusTarget::Back:
        break;
    }
    return Button1;
}

// Next takes the focus only on pages where it is enabled, so as the page's focus target it
// never says what it waits for, even while the page is still being put in place.
AnsiString TForm1::DescriptionOf(const platform::TControl* control) const {
    const bool numberField = control == Edit1 || control == Edit2 || control == Edit3;
    const AnsiString own = numberField ? AnsiString(texts::kNumberFieldDescription) : AnsiString();
    if (control == FocusTargetOf(shownPage.controls.focus)) {
        return Joined(Spoken(shownPage), own);
    }
    if (control == Button2 && !Button2->Enabled()) {
        return WaitingText(shownPage.controls.waitsFor);
    }
    return own;
}

// Before the focus moves, so that the reader has the page's lines when it reads the control.
void TForm1::DescribeFocusTarget() {
    platform::TControl* target = FocusTargetOf(shownPage.controls.focus);
    target->SetAccessibleDescription(DescriptionOf(target));
}

// Once the focus has moved: a control without the focus changes silently.
void TForm1::DescribeOtherControls() {
    const platform::TControl* target = FocusTargetOf(shownPage.controls.focus);
    for (platform::TControl* control : std::initializer_list<platform::TControl*>{
             Edit1, Edit2, Edit3, SpinEdit1, Button1, Button2}) {
        if (control != target) {
            control->SetAccessibleDescription(DescriptionOf(control));
        }
    }
    SetAccessibleDescription(Spoken(shownPage));
}

void TForm1::DescribeNext() {
    if (Button2 != FocusTargetOf(shownPage.controls.focus)) {
        Button2->SetAccessibleDescription(DescriptionOf(Button2));
    }
}

// The listing is read line by line as the player moves through it; its first line, the
// task, is said as the list takes the focus.
void TForm1::DescribeListing() {
    const AnsiString first = ListBox1->Items().Count() > 0 ? ListBox1->Items()[0] : AnsiString();
    ListBox1->SetAccessibleDescription(first);
    SetAccessibleDescription(first);
}

} // namespace wizard
