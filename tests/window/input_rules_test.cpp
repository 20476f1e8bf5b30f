#include "window_fixture.h"

#include <QClipboard>
#include <QLineEdit>

using testing_support::WindowTest;

class InputRules : public WindowTest {
protected:
    // Puts the window on the page that asks for one press of button 1, with the given start
    // and target numbers typed in.
    void GoToFirstPressButtonPage(const char* start, const char* target) {
        Type(form->Edit1, start);
        QTest::keyClick(form->Edit1, Qt::Key_Tab);
        Type(form->Edit2, target);
        ClickNext();
        ClickNext();
        ClickNext();
        ASSERT_EQ(form->State.Step, 5);
    }
};

TEST_F(InputRules, KeyFilterLetsOnlyDigitsZeroToFiveAndBackspaceThrough) {
    Type(form->Edit1, "0123456789");
    EXPECT_EQ(form->Edit1->Text(), "012345"); // 6 to 9 discarded, a seventh digit refused

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } discarded[] = {
        {"letter", Qt::Key_A, Qt::NoModifier},      {"blank", Qt::Key_Space, Qt::NoModifier},
        {"plus", Qt::Key_Plus, Qt::NoModifier},     {"minus", Qt::Key_Minus, Qt::NoModifier},
        {"Enter", Qt::Key_Return, Qt::NoModifier},  {"Escape", Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier}, {"nine", Qt::Key_9, Qt::NoModifier},
    };
    QApplication::clipboard()->setText("1");
    form->Edit2->setFocus();
    Type(form->Edit2, "0123");
    for (const auto& c : discarded) {
        form->Edit2->selectAll();
        QTest::keyClick(form->Edit2, c.key, c.modifiers);
        EXPECT_EQ(form->Edit2->Text(), "0123") << c.name;
        form->Edit2->deselect();
        form->Edit2->end(false);
    }
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit2->Text(), "012");
}

TEST_F(InputRules, KeysThatTypeNothingKeepTheirEffect) {
    Type(form->Edit1, "01234");
    QTest::keyClick(form->Edit1, Qt::Key_Home);
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    EXPECT_EQ(form->Edit1->Text(), "1234");
    QTest::keyClick(form->Edit1, Qt::Key_Right);
    Type(form->Edit1, "5");
    EXPECT_EQ(form->Edit1->Text(), "15234");
    QTest::keyClick(form->Edit1, Qt::Key_End);
    QTest::keyClick(form->Edit1, Qt::Key_Left);
    QTest::keyClick(form->Edit1, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit1->Text(), "1524");
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_TRUE(form->Edit2->hasFocus());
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
            field->setFocus();
            // A key whose character the filter discards still runs the rule.
            QTest::keyClick(field, Qt::Key_9);
            EXPECT_EQ(form->Button2->Enabled(), c.next) << c.start << " / " << c.target;
        }
    }
    // Changing the last digit of an equal target enables Next when the key is released.
    form->Edit1->SetText("012345");
    form->Edit2->SetText("012345");
    form->Edit2->setFocus();
    form->Edit2->end(false);
    QTest::keyClick(form->Edit2, Qt::Key_Backspace);
    EXPECT_FALSE(form->Button2->Enabled());
    QTest::keyPress(form->Edit2, Qt::Key_4);
    QTest::keyRelease(form->Edit2, Qt::Key_4);
    EXPECT_TRUE(form->Button2->Enabled());
    // An arrow or a modifier key alone runs the rule as well.
    form->Edit1->SetText("01234");
    QTest::keyClick(form->Edit2, Qt::Key_Left);
    EXPECT_FALSE(form->Button2->Enabled());
    form->Edit1->SetText("012340");
    QTest::keyClick(form->Edit2, Qt::Key_Shift);
    EXPECT_TRUE(form->Button2->Enabled());
}

TEST_F(InputRules, ChangedNumberMustDifferFromBothNumbers) {
    GoToFirstPressButtonPage("012345", "024415");
    EXPECT_EQ(form->focusWidget(), form->Edit3);
    // The window comes back from its searching appearance active, with the field focused.
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->Edit3->hasFocus(); }))
        << QApplication::activeWindow();
    EXPECT_FALSE(form->Button2->Enabled());
    const struct {
        const char* changed;
        bool next;
    } cases[] = {
        {"20145", false}, {"201453", true}, {"012345", false}, {"024415", false}, {"113345", true}};
    for (const auto& c : cases) {
        form->Edit3->clear();
        Type(form->Edit3, c.changed);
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
        form->Edit3->clear();
        Type(form->Edit3, c.changed);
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
        form->Edit1->setFocus();
        form->Edit1->end(false);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        QTest::keyClick(form->Edit1, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(form->Edit1->Text(), c.result) << c.field << " + " << c.clipboard;
        // The context menu's Paste goes the same way.
        form->Edit1->SetText(c.field);
        form->Edit1->end(false);
        form->Edit1->paste();
        EXPECT_EQ(form->Edit1->Text(), c.result) << c.field << " + " << c.clipboard;
    }
}

TEST_F(InputRules, TextArrivingWithTheMouseRunsTheRules) {
    Type(form->Edit1, "012345");
    form->Edit2->setFocus();
    Type(form->Edit2, "012344");
    ASSERT_TRUE(form->Button2->Enabled());
    // Pasting the start number into the target field makes the two equal without a key.
    form->Edit2->selectAll();
    QApplication::clipboard()->setText("012345");
    form->Edit2->paste();
    EXPECT_EQ(form->Edit2->Text(), "012345");
    EXPECT_FALSE(form->Button2->Enabled());
}

TEST_F(InputRules, AcceleratorsReachOnlyShownAndEnabledControls) {
    QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(form->Edit2->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(form->Edit1->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier); // neither Edit3 nor SpinEdit1 shown
    EXPECT_TRUE(form->Edit1->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_T, Qt::AltModifier); // Next is disabled
    EXPECT_EQ(form->State.Step, 0);

    Type(form->Edit1, "012345");
    form->Edit2->setFocus();
    Type(form->Edit2, "111112");
    QTest::keyClick(form->Edit2, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(form->State.Step, 1);
    EXPECT_TRUE(form->SpinEdit1->hasFocus()); // the button clicked without taking the focus
    QTest::keyClick(form.get(), Qt::Key_A, Qt::AltModifier); // Edit1 is disabled here
    EXPECT_TRUE(form->SpinEdit1->hasFocus());
    form->Button2->setFocus();
    QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
    EXPECT_TRUE(form->SpinEdit1->hasFocus());
    QTest::keyClick(form.get(), Qt::Key_V, Qt::AltModifier);
    EXPECT_EQ(form->State.Step, 0);
}

TEST_F(InputRules, SpinFieldStaysWithinThreeToNine) {
    Type(form->Edit1, "012345");
    form->Edit2->setFocus();
    Type(form->Edit2, "111112");
    ClickNext();
    ASSERT_TRUE(form->SpinEdit1->hasFocus());
    QWidget* spin = form->SpinEdit1;

    form->SpinEdit1->SetValue(9);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(form->SpinEdit1->Value(), 9);
    form->SpinEdit1->SetValue(3);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(form->SpinEdit1->Value(), 4);

    // Typed values outside the bounds give way to the nearest bound when the field is left.
    form->SpinEdit1->selectAll();
    QTest::keyClick(spin, Qt::Key_2);
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    EXPECT_EQ(form->SpinEdit1->text(), "3");

    // One character at most; letters are refused.
    form->SpinEdit1->setFocus();
    form->SpinEdit1->selectAll();
    QTest::keyClicks(spin, "8x5");
    EXPECT_EQ(form->SpinEdit1->text(), "8");

    // An empty field reads as the lower bound.
    form->SpinEdit1->setFocus();
    form->SpinEdit1->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_EQ(form->SpinEdit1->Value(), 3) << form->SpinEdit1->text().toStdString();
    form->SpinEdit1->setFocus();
    form->SpinEdit1->selectAll();
    QTest::keyClick(spin, Qt::Key_Minus);
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_EQ(form->SpinEdit1->Value(), 3) << form->SpinEdit1->text().toStdString();
    form->SpinEdit1->setFocus();

    // Leaving by Next through its accelerator, after which the ready page hides the field.
    form->SpinEdit1->selectAll();
    QTest::keyClick(spin, Qt::Key_0);
    QTest::keyClick(spin, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(form->State.Step, 2);
    EXPECT_FALSE(form->SpinEdit1->Visible());
    EXPECT_EQ(form->SpinEdit1->Value(), 3);
    EXPECT_EQ(form->SpinEdit1->text(), "3");
}

TEST_F(InputRules, AcceleratorLettersWorkAloneWhileAButtonHasTheFocus) {
    Type(form->Edit1, "012345");
    form->Edit2->setFocus();
    Type(form->Edit2, "111112");
    ClickNext();
    ASSERT_EQ(form->State.Step, 1);
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_M); // to the spin field, which this page shows
    EXPECT_TRUE(form->SpinEdit1->hasFocus());
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_T);
    EXPECT_EQ(form->State.Step, 2);
    EXPECT_TRUE(form->Button1->hasFocus());
    QTest::keyClick(form->Button1, Qt::Key_A); // Edit1 is disabled on this page
    EXPECT_TRUE(form->Button1->hasFocus());
    QTest::keyClick(form->Button1, Qt::Key_V);
    EXPECT_EQ(form->State.Step, 1);
}
