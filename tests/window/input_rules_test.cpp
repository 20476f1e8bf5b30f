#include "window_fixture.h"

using testing_support::kAlt;
using testing_support::kCtrl;
using testing_support::Key;
using testing_support::kShift;
using testing_support::WindowTest;

class InputRules : public WindowTest {
protected:
    // Puts the window on the page that asks for one press of button 1, with the given start
    // and target numbers typed in.
    void GoToFirstPressButtonPage(const char* start, const char* target) {
        TypeInto(*form->Edit1, start);
        driver->Press(Key::Tab);
        driver->Type(target);
        ClickNext();
        ClickNext();
        ClickNext();
        ASSERT_EQ(form->State.Step, 5);
    }

    void GoToMaxPressesPage() {
        TypeInto(*form->Edit1, "012345");
        TypeInto(*form->Edit2, "111112");
        ClickNext();
        ASSERT_EQ(form->State.Step, 1);
    }
};

TEST_F(InputRules, KeyFilterLetsOnlyDigitsZeroToFiveAndBackspaceThrough) {
    TypeInto(*form->Edit1, "0123456789");
    EXPECT_EQ(form->Edit1->Text(), "012345"); // 6 to 9 discarded, a seventh digit refused

    // Each replaces the selected text if the field sees it.
    const struct {
        const char* name;
        const char* typed; // typed as characters
        char letter;       // or a letter key with modifiers
        platform::TShiftState shift;
    } discarded[] = {
        {"letter", "a", 0, 0},
        {"blank", " ", 0, 0},
        {"plus", "+", 0, 0},
        {"minus", "-", 0, 0},
        {"Hungarian letter", "\xE1", 0, 0},
        {"nine", "9", 0, 0},
        {"Ctrl+V", nullptr, 'V', kCtrl},
        {"Ctrl+X", nullptr, 'X', kCtrl},
        {"Ctrl+Z", nullptr, 'Z', kCtrl},
    };
    driver->SetClipboard("1");
    TypeInto(*form->Edit2, "0123");
    for (const auto& c : discarded) {
        SelectAll();
        if (c.typed != nullptr) {
            driver->Type(c.typed);
        } else {
            driver->PressLetter(c.letter, c.shift);
        }
        EXPECT_EQ(form->Edit2->Text(), "0123") << c.name;
    }
    for (Key key : {Key::Enter, Key::Escape}) {
        SelectAll();
        driver->Press(key);
        EXPECT_EQ(form->Edit2->Text(), "0123") << static_cast<int>(key);
    }
    // Ctrl+C is discarded like the others, so it copies nothing either.
    SelectAll();
    driver->SetClipboard("before");
    driver->PressLetter('C', kCtrl);
    EXPECT_EQ(driver->Clipboard(), "before");
    driver->Press(Key::End);
    driver->Press(Key::Backspace);
    EXPECT_EQ(form->Edit2->Text(), "012");
}

TEST_F(InputRules, KeysThatTypeNothingKeepTheirEffect) {
    TypeInto(*form->Edit1, "01234");
    driver->Press(Key::Home);
    driver->Press(Key::Delete);
    EXPECT_EQ(form->Edit1->Text(), "1234");
    driver->Press(Key::Right);
    driver->Type("5");
    EXPECT_EQ(form->Edit1->Text(), "15234");
    driver->Press(Key::End);
    driver->Press(Key::Left);
    driver->Press(Key::Backspace);
    EXPECT_EQ(form->Edit1->Text(), "1524");
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->Edit2));
}

TEST_F(InputRules, PairRuleDecidesNextOnEveryKeyRelease) {
    const struct {
        const char* start;
        const char* target;
        bool next;
    } cases[] = {
        {"012345", "012345", false},                             // equal numbers
        {"012345", "012344", true},  {"01234", "012344", false}, // start too short
        {"012345", "01234", false},  {"", "", false},
    };
    for (const auto& c : cases) {
        form->Edit1->SetText(c.start);
        form->Edit2->SetText(c.target);
        for (wizard::TEdit* field : {form->Edit1, form->Edit2}) {
            form->Button2->SetEnabled(!c.next);
            field->SetFocus();
            // A key whose character the filter discards still runs the rule.
            driver->Type("9");
            EXPECT_EQ(form->Button2->Enabled(), c.next) << c.start << " / " << c.target;
        }
    }
    // Changing the last digit of an equal target enables Next when the key is released.
    form->Edit1->SetText("012345");
    form->Edit2->SetText("012345");
    form->Edit2->SetFocus();
    driver->Press(Key::End);
    driver->Press(Key::Backspace);
    EXPECT_FALSE(form->Button2->Enabled());
    driver->KeyDown('4');
    EXPECT_EQ(form->Edit2->Text(), "012344");
    driver->KeyUp('4');
    EXPECT_TRUE(form->Button2->Enabled());
    // An arrow key alone runs the rule as well.
    form->Edit1->SetText("01234");
    driver->Press(Key::Left);
    EXPECT_FALSE(form->Button2->Enabled());
}

TEST_F(InputRules, ChangedNumberMustDifferFromBothNumbers) {
    GoToFirstPressButtonPage("012345", "024415");
    // The window comes back from its searching appearance with the field focused.
    EXPECT_TRUE(HasFocus(*form->Edit3));
    EXPECT_FALSE(form->Button2->Enabled());
    const struct {
        const char* changed;
        bool next;
    } cases[] = {
        {"20145", false}, {"201453", true}, {"012345", false}, {"024415", false}, {"113345", true}};
    for (const auto& c : cases) {
        form->Edit3->SetText("");
        driver->Type(c.changed);
        EXPECT_EQ(form->Button2->Enabled(), c.next) << c.changed;
    }
}

TEST_F(InputRules, ChangedNumberMayEqualAStartThatOnePressKeeps) {
    // The button that turns each half of the board leaves 000000 as it is.
    GoToFirstPressButtonPage("000000", "202100");
    const struct {
        const char* changed;
        bool next;
    } cases[] = {{"000000", true}, {"00000", false}, {"202100", false}, {"100000", true}};
    for (const auto& c : cases) {
        form->Edit3->SetText("");
        driver->Type(c.changed);
        EXPECT_EQ(form->Button2->Enabled(), c.next) << c.changed;
    }
}

TEST_F(InputRules, PastedTextIsTakenOnlyWhenTheFieldStillHoldsABoardNumber) {
    const struct {
        const char* field;
        const char* clipboard;
        const char* result;
    } cases[] = {
        {"", "012345", "012345"},
        {"01", "23", "0123"},
        {"", "12a", ""},
        {"", "-12", ""},
        {"", "999999", ""},
        {"", " 12", ""},
        {"0123", "45", "012345"},
        // The field keeps six characters of what is pasted, and judges what it then holds.
        {"", "0123456", "012345"},
        {"01234", "55", "012345"},
        {"", "1234567", ""},
    };
    for (const auto& c : cases) {
        form->Edit1->SetText(c.field);
        form->Edit1->SetFocus();
        driver->Press(Key::End);
        driver->SetClipboard(c.clipboard);
        driver->Press(Key::Insert, kShift);
        EXPECT_EQ(form->Edit1->Text(), c.result) << c.field << " + " << c.clipboard;
        // The context menu's Paste goes the same way.
        form->Edit1->SetText(c.field);
        driver->Press(Key::End);
        driver->PasteFromMenu(*form->Edit1);
        EXPECT_EQ(form->Edit1->Text(), c.result) << c.field << " + " << c.clipboard;
    }
}

TEST_F(InputRules, TextArrivingWithTheMouseRunsTheRules) {
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "012344");
    ASSERT_TRUE(form->Button2->Enabled());
    // Pasting the start number into the target field makes the two equal without a key.
    SelectAll();
    driver->SetClipboard("012345");
    driver->PasteFromMenu(*form->Edit2);
    EXPECT_EQ(form->Edit2->Text(), "012345");
    EXPECT_FALSE(form->Button2->Enabled());
}

TEST_F(InputRules, AcceleratorsReachOnlyShownAndEnabledControls) {
    driver->PressLetter('K', kAlt);
    EXPECT_TRUE(HasFocus(*form->Edit2));
    driver->PressLetter('A', kAlt);
    EXPECT_TRUE(HasFocus(*form->Edit1));
    driver->PressLetter('M', kAlt); // neither Edit3 nor SpinEdit1 shown
    EXPECT_TRUE(HasFocus(*form->Edit1));
    driver->PressLetter('T', kAlt); // Next is disabled
    EXPECT_EQ(form->State.Step, 0);

    driver->Type("012345");
    TypeInto(*form->Edit2, "111112");
    driver->PressLetter('T', kAlt);
    EXPECT_EQ(form->State.Step, 1);
    EXPECT_TRUE(HasFocus(*form->SpinEdit1)); // the button clicked without taking the focus
    driver->PressLetter('A', kAlt);          // Edit1 is disabled here
    EXPECT_TRUE(HasFocus(*form->SpinEdit1));
    form->Button2->SetFocus();
    driver->PressLetter('M', kAlt);
    EXPECT_TRUE(HasFocus(*form->SpinEdit1));
    driver->PressLetter('V', kAlt);
    EXPECT_EQ(form->State.Step, 0);
}

TEST_F(InputRules, SpinFieldStaysWithinThreeToNine) {
    GoToMaxPressesPage();
    ASSERT_TRUE(HasFocus(*form->SpinEdit1));
    wizard::TSpinEdit& spin = *form->SpinEdit1;

    spin.SetValue(9);
    driver->Press(Key::Up);
    EXPECT_EQ(spin.Value(), 9);
    spin.SetValue(3);
    driver->Press(Key::Down);
    EXPECT_EQ(spin.Value(), 3);
    driver->Press(Key::Up);
    EXPECT_EQ(spin.Value(), 4);

    // Typed values outside the bounds give way to the nearest bound when the field is left.
    SelectAll();
    driver->Type("2");
    driver->Press(Key::Tab);
    EXPECT_EQ(spin.Value(), 3);
    EXPECT_EQ(spin.Text(), "3");

    // One character at most; letters are refused.
    spin.SetFocus();
    SelectAll();
    driver->Type("8x5");
    EXPECT_EQ(spin.Text(), "8");

    // An empty field or a lone sign reads as the lower bound.
    for (const char* typed : {"", "-"}) {
        spin.SetFocus();
        SelectAll();
        driver->Press(Key::Backspace);
        driver->Type(typed);
        EXPECT_EQ(spin.Value(), 3) << typed;
        driver->Press(Key::Tab);
        EXPECT_EQ(spin.Value(), 3) << spin.Text();
    }

    // Leaving by Next through its accelerator, after which the ready page hides the field.
    spin.SetFocus();
    SelectAll();
    driver->Type("0");
    driver->PressLetter('T', kAlt);
    EXPECT_EQ(form->State.Step, 2);
    EXPECT_FALSE(spin.Visible());
    EXPECT_EQ(spin.Value(), 3);
    EXPECT_EQ(spin.Text(), "3");
}

TEST_F(InputRules, AcceleratorLettersWorkAloneWhileAButtonHasTheFocus) {
    GoToMaxPressesPage();
    form->Button1->SetFocus();
    driver->PressLetter('M', 0); // to the spin field, which this page shows
    EXPECT_TRUE(HasFocus(*form->SpinEdit1));
    form->Button1->SetFocus();
    driver->PressLetter('T', 0);
    EXPECT_EQ(form->State.Step, 2);
    EXPECT_TRUE(HasFocus(*form->Button2)); // where the ready page puts it
    driver->PressLetter('A', 0); // Edit1 is disabled on this page
    EXPECT_TRUE(HasFocus(*form->Button2));
    driver->PressLetter('V', 0);
    EXPECT_EQ(form->State.Step, 1);
}
