#include "case_name.h"
#include "window_fixture.h"

#include <functional>
#include <ostream>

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

// A line copied from the game's client, pasted or dropped whole, gives the one board number it
// shows, in place of what the field held; anything else goes in as any pasted text does.
TEST_F(InputRules, ABoardLinePastedOrDroppedGivesItsNumber) {
    const struct {
        const char* name;
        const char* pasted; // UTF-8, as another program hands it over
        const char* result; // in a field that held "01", its caret at the end
    } cases[] = {
        {"the game's line",
         "A t\xC3\xA1"
         "bl\xC3\xA1n ez a sz\xC3\xA1m \xC3\xA1ll: 543210.",
         "543210"},
        {"the number alone", "543210", "543210"},
        {"the same number twice", "543210, 543210", "543210"},
        {"a seventh digit",
         "A t\xC3\xA1"
         "bl\xC3\xA1n: 5432101.",
         "01"},
        {"two numbers", "543210 vagy 012345", "01"},
        {"digits 6 to 9",
         "A t\xC3\xA1"
         "bl\xC3\xA1n: 678901.",
         "01"},
        {"no digit",
         "A t\xC3\xA1"
         "bl\xC3\xA1n.",
         "01"},
    };
    const auto tryEach = [&](platform::TEdit& field, const char* name) {
        for (const auto& c : cases) {
            for (int way = 0; way < 3; ++way) {
                const std::string what =
                    std::string(name) + ", " + c.name + ", way " + std::to_string(way);
                field.SetText("01");
                field.SetFocus();
                driver->Press(Key::End);
                driver->SetClipboardUtf8(c.pasted);
                if (way == 0) {
                    driver->Press(Key::Insert, kShift);
                } else if (way == 1) {
                    driver->PasteFromMenu(field);
                } else {
                    driver->DropText(field, c.pasted, 0.5, 0.5);
                }
                EXPECT_EQ(field.Text(), c.result) << what;
                // The field's rules ran as after typing: Next says what the fields hold now.
                EXPECT_EQ(form->Button2->Enabled(), std::string_view(c.result) != "01") << what;
            }
        }
    };
    form->Edit2->SetText("024415");
    tryEach(*form->Edit1, "Edit1");
    form->Edit1->SetText("012345");
    tryEach(*form->Edit2, "Edit2");
    form->Edit1->SetText("");
    form->Edit2->SetText("");
    GoToFirstPressButtonPage("012345", "024415");
    tryEach(*form->Edit3, "Edit3");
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

// The wizard's rule for the pair of numbers runs once for each key released in a field, whether
// the key changed the text or not, with Next left as it says for what the field holds. (Text
// that comes without a key runs it too: TextArrivingWithTheMouseRunsTheRules.)
TEST_F(InputRules, TheFieldRuleRunsOnceForEachKeyReleased) {
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "01234");
    int runs = 0;
    const platform::TKeyEvent keyUp = form->Edit2->OnKeyUp;
    const platform::TNotifyEvent edited = form->Edit2->OnEdited;
    ASSERT_TRUE(keyUp && edited);
    form->Edit2->OnKeyUp = [&runs, keyUp](platform::TObject* sender, std::uint16_t& key,
                                          platform::TShiftState shift) {
        ++runs;
        keyUp(sender, key, shift);
    };
    form->Edit2->OnEdited = [&runs, edited](platform::TObject* sender) {
        ++runs;
        edited(sender);
    };
    const struct {
        const char* name;
        std::function<void()> act;
        const char* text;
        bool next;
    } cases[] = {
        {"a digit typed", [this] { driver->Type("4"); }, "012344", true},
        {"Backspace", [this] { driver->Press(Key::Backspace); }, "01234", false},
        {"a digit the filter discards", [this] { driver->Type("9"); }, "01234", false},
        {"an arrow", [this] { driver->Press(Key::Left); }, "01234", false},
        {"a digit typed before the last", [this] { driver->Type("3"); }, "012334", true},
    };
    for (const auto& c : cases) {
        runs = 0;
        c.act();
        EXPECT_EQ(form->Edit2->Text(), c.text) << c.name;
        EXPECT_EQ(runs, 1) << c.name;
        EXPECT_EQ(form->Button2->Enabled(), c.next) << c.name;
    }
}

// A held Tab's repeat goes down in the field the Tab has just moved to and moves on: that key
// comes up elsewhere. A number dropped into the field later is no key's change, so a key that
// then comes up in the field (a Tab into it) runs the field's rule as every key release does.
TEST_F(InputRules, AKeyThatLeftAFieldWhileHeldKeepsNoHoldOnItsRule) {
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "01234");
    int keyUps = 0;
    const platform::TKeyEvent keyUp = form->Edit2->OnKeyUp;
    form->Edit2->OnKeyUp = [&keyUps, keyUp](platform::TObject* sender, std::uint16_t& key,
                                            platform::TShiftState shift) {
        ++keyUps;
        keyUp(sender, key, shift);
    };
    form->Edit1->SetFocus();
    testing_support::WindowDriver::Keystroke tab;
    tab.key = Key::Tab;
    tab.repeats = 1;
    driver->KeystrokeDown(tab);
    driver->KeystrokeUp(*form, tab);
    ASSERT_TRUE(HasFocus(*form->Edit1)) << "Next is disabled: the repeat went round to Edit1";

    driver->DropText(*form->Edit2, "012344", 0.95, 0.5);
    ASSERT_EQ(form->Edit2->Text(), "012344");
    form->Edit1->SetFocus();
    keyUps = 0;
    driver->Press(Key::Tab);
    ASSERT_TRUE(HasFocus(*form->Edit2));
    EXPECT_EQ(keyUps, 1) << "the Tab's release in the field";
}

// ---- Focus entering a field ------------------------------------------------------------------

// How the focus comes into the field in a case below.
enum class Entry { Tab, ShiftTab, Accelerator, Program, Click };

struct EntryCase {
    const char* name;
    Entry entry;
    bool replaces; // the typed digit replaces the text, else it goes where the click put the caret
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << c.name;
}

class FocusEntry : public InputRules, public ::testing::WithParamInterface<EntryCase> {
protected:
    // Brings the focus into field from the control before it in the tab order (or after it,
    // for Shift+Tab), as the case says; a click lands at clickX of the field's width.
    void Enter(platform::TControl& field, platform::TControl& before, platform::TControl& after,
               char accelerator, double clickX) {
        switch (GetParam().entry) {
        case Entry::Tab:
            before.SetFocus();
            driver->Press(Key::Tab);
            break;
        case Entry::ShiftTab:
            after.SetFocus();
            driver->Press(Key::Tab, kShift);
            break;
        case Entry::Accelerator:
            before.SetFocus();
            driver->PressLetter(accelerator, kAlt);
            break;
        case Entry::Program:
            before.SetFocus();
            field.SetFocus();
            break;
        case Entry::Click:
            before.SetFocus();
            driver->ClickAt(*form, &field, clickX, 0.5);
            break;
        }
        ASSERT_TRUE(HasFocus(field));
    }
};

TEST_P(FocusEntry, ANumberFieldSelectsItsTextUnlessClicked) {
    // Next stays disabled with a start number short of six digits: Shift+Tab from the start
    // number wraps round to the target number.
    TypeInto(*form->Edit1, "01234");
    TypeInto(*form->Edit2, "0123");
    // A click right of the text puts the caret at its end.
    ASSERT_NO_FATAL_FAILURE(Enter(*form->Edit2, *form->Edit1, *form->Edit1, 'K', 0.7));
    driver->Type("4");
    EXPECT_EQ(form->Edit2->Text(), GetParam().replaces ? "4" : "01234");
}

TEST_P(FocusEntry, TheSpinFieldSelectsItsTextUnlessClicked) {
    GoToMaxPressesPage();
    ASSERT_EQ(form->SpinEdit1->Text(), "7");
    // The tab order here: Back, Next, the spin field, and round to Back.
    // A click short of the arrows on the field's right.
    ASSERT_NO_FATAL_FAILURE(Enter(*form->SpinEdit1, *form->Button2, *form->Button1, 'M', 0.25));
    driver->Type("9");
    // The field takes one character: a caret beside the 7 takes no other.
    EXPECT_EQ(form->SpinEdit1->Text(), GetParam().replaces ? "9" : "7");
}

INSTANTIATE_TEST_SUITE_P(Entries, FocusEntry,
                         ::testing::Values(EntryCase{"Tab", Entry::Tab, true},
                                           EntryCase{"ShiftTab", Entry::ShiftTab, true},
                                           EntryCase{"Accelerator", Entry::Accelerator, true},
                                           EntryCase{"Program", Entry::Program, true},
                                           EntryCase{"Click", Entry::Click, false}),
                         testing_support::CaseName());

// The maximum page puts the focus into the spin field: a digit typed at once is the maximum
// the search runs with, whether Next was clicked or pressed from the keyboard.
TEST_F(InputRules, ADigitTypedOnArrivalAtTheMaximumPageReplacesTheNumberShown) {
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Next by Alt+T" : "Next clicked");
        TypeInto(*form->Edit1, "012345");
        TypeInto(*form->Edit2, "111112");
        if (byKey) {
            driver->PressLetter('T', kAlt);
        } else {
            ClickNext();
        }
        ASSERT_EQ(form->State.Step, 1);
        ASSERT_TRUE(HasFocus(*form->SpinEdit1));
        ASSERT_EQ(form->SpinEdit1->Text(), byKey ? "4" : "7");
        driver->Type(byKey ? "9" : "4");
        EXPECT_EQ(form->SpinEdit1->Text(), byKey ? "9" : "4");
        EXPECT_EQ(form->SpinEdit1->Value(), byKey ? 9 : 4);
        // Back on the start page, for the second round, with the maximum kept.
        ClickBack();
        ASSERT_EQ(form->State.Step, 0);
        EXPECT_EQ(form->SpinEdit1->Value(), byKey ? 9 : 4);
    }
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
    driver->PressLetter('A', 0);           // Edit1 is disabled on this page
    EXPECT_TRUE(HasFocus(*form->Button2));
    driver->PressLetter('V', 0);
    EXPECT_EQ(form->State.Step, 1);
}
