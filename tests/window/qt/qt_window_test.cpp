// What only the Qt back end has to get right: the stacking of its widgets, the window's icon,
// the hint timing Qt reports and the spin field's own arrows.
#include "platform/qt/native.h"
#include "platform/rules.h"
#include "window_fixture.h"
#include "wizard/pages.h"

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

using platform::WidgetOf;
using testing_support::Key;
using testing_support::WindowTest;

class QtWindow : public WindowTest {
protected:
    // The maximum-presses page, its field focused and showing 7.
    void ShowMaxPressesPage() {
        TypeInto(*form->Edit1, "000000");
        TypeInto(*form->Edit2, "555555");
        ClickNext();
        ASSERT_EQ(form->State.Step, wizard::kMaxPressesStep);
        ASSERT_EQ(form->SpinEdit1->Text(), "7");
    }

    // Holds a key down as Qt on X11 often reports it: Qt marks a repeat only when it has read the
    // repeat's press by the time it handles the release that the X server sends first, and
    // otherwise hands both halves on unmarked, with the one time the server gave them.
    void HoldUnmarked(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                      int repeats) {
        ulong time = 100000;
        const auto send = [&](QEvent::Type type) {
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr);
            if (type == QEvent::KeyPress &&
                qt_sendShortcutOverrideEvent(target, time, key, modifiers, text, false)) {
                return;
            }
            QKeyEvent event(type, key, modifiers, text, false);
            event.setTimestamp(time);
            QApplication::sendEvent(target, &event);
            QCoreApplication::processEvents();
        };
        send(QEvent::KeyPress);
        for (int i = 0; i < repeats; ++i) {
            time += 33;
            send(QEvent::KeyRelease);
            send(QEvent::KeyPress);
        }
        time += 400;
        send(QEvent::KeyRelease);
    }

    // The middle of one of the spin field's arrows, in the field's coordinates.
    QPoint SpinArrow(QStyle::SubControl arrow) {
        auto* spin = static_cast<QSpinBox*>(WidgetOf(*form->SpinEdit1));
        QStyleOptionSpinBox option;
        option.initFrom(spin);
        option.rect = spin->rect();
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return spin->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, spin).center();
    }
};

TEST_F(QtWindow, LaterControlsLieAboveEarlierOnes) {
    // The labels beneath everything, the list beneath the buttons and fields, the spin field
    // above the changed-number field it overlaps.
    const QObjectList stack = WidgetOf(*form)->children();
    const auto level = [&stack](platform::TControl* c) { return stack.indexOf(WidgetOf(*c)); };
    EXPECT_LT(level(form->Label7), level(form->ListBox1));
    EXPECT_LT(level(form->ListBox1), level(form->Button1));
    EXPECT_LT(level(form->Button2), level(form->Edit2));
    EXPECT_LT(level(form->Edit2), level(form->Edit1));
    EXPECT_LT(level(form->Edit1), level(form->Edit3));
    EXPECT_LT(level(form->Edit3), level(form->SpinEdit1));
}

TEST_F(QtWindow, IconAndHintTiming) {
    EXPECT_EQ(WidgetOf(*form)->windowIcon().availableSizes().size(), 7);
    EXPECT_EQ(WidgetOf(*form)->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay),
              platform::kHintPauseMs);
    EXPECT_EQ(WidgetOf(*form)->toolTipDuration(), platform::kHintShownMs);
}

TEST_F(QtWindow, NumberFieldsReadWholeToAScreenReader) {
    // A screen reader reads a field's line as the text attribute runs it is made of: they must
    // cover the whole number, and a number field's text never changes by a refused edit.
    for (wizard::TEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
        field->SetText("123450");
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(*field));
        ASSERT_NE(accessible, nullptr);
        QAccessibleTextInterface* text = accessible->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("123450"));
        EXPECT_EQ(text->characterCount(), 6);
        EXPECT_TRUE(accessible->state().editable);

        int start = -1;
        int end = -1;
        for (int offset = 0; offset < 6; ++offset) {
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << "offset " << offset;
            EXPECT_EQ(end, 6) << "offset " << offset;
        }
        // The caret of a filled field stands past its last digit.
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
            const QString at = text->textAtOffset(6, boundary, &start, &end);
            EXPECT_TRUE(at.isEmpty() || at == QStringLiteral("123450")) << boundary;
        }
        EXPECT_EQ(text->textAtOffset(5, QAccessible::WordBoundary, &start, &end),
                  QStringLiteral("123450"));

        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        ASSERT_NE(editable, nullptr);
        editable->insertText(6, QStringLiteral("9"));
        editable->replaceText(0, 1, QStringLiteral("a"));
        EXPECT_EQ(field->Text(), "123450");
        editable->replaceText(0, 1, QStringLiteral("5"));
        EXPECT_EQ(field->Text(), "523450");
    }
}

// Qt 6.4 hands a changed description over without its text, so a reader cannot speak it for
// the control that keeps the focus; the form says it as a notification that appears.
TEST_F(QtWindow, ADescriptionThatChangesOnTheFocusedControlAppearsAsANotification) {
    const auto announced = [this]() -> QString {
        for (QObject* child : WidgetOf(*form)->children()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible != nullptr && accessible->role() == QAccessible::Notification &&
                static_cast<QWidget*>(child)->isVisible()) {
                return accessible->text(QAccessible::Name);
            }
        }
        return {};
    };
    form->Button1->SetEnabled(true);
    form->Button1->SetFocus();
    ASSERT_TRUE(WidgetOf(*form->Button1)->hasFocus());
    form->Button2->SetAccessibleDescription("not focused");
    EXPECT_EQ(announced(), "");
    form->Button1->SetAccessibleDescription("the page's lines");
    EXPECT_EQ(announced(), "the page's lines");
    // The notification takes neither the focus nor the clicks.
    EXPECT_TRUE(WidgetOf(*form->Button1)->hasFocus());
}

// An arrow clicked on a text that is no number within the bounds yet shows the number the
// program reads from it, as leaving the field does, rather than a number Qt picks itself.
TEST_F(QtWindow, TheSpinFieldsArrowsReadTheTextAsTheProgramDoes) {
    ASSERT_NO_FATAL_FAILURE(ShowMaxPressesPage());
    QWidget* spin = WidgetOf(*form->SpinEdit1);
    const struct {
        const char* typed;
        QStyle::SubControl arrow;
        const char* shown;
    } cases[] = {{"", QStyle::SC_SpinBoxUp, "3"},
                 {"8", QStyle::SC_SpinBoxUp, "9"},
                 {"-", QStyle::SC_SpinBoxDown, "3"},
                 {"2", QStyle::SC_SpinBoxUp, "3"},
                 {"5", QStyle::SC_SpinBoxDown, "4"}};
    for (const auto& c : cases) {
        SelectAll();
        driver->Press(Key::Backspace);
        driver->Type(c.typed);
        ASSERT_EQ(form->SpinEdit1->Text(), c.typed);
        QTest::mouseClick(spin, Qt::LeftButton, Qt::NoModifier, SpinArrow(c.arrow));
        EXPECT_EQ(form->SpinEdit1->Text(), c.shown) << "typed \"" << c.typed << '"';
        EXPECT_EQ(form->SpinEdit1->Value(), std::stoi(c.shown));
    }

    // The page a player comes back to after leaving an emptied field.
    SelectAll();
    driver->Press(Key::Backspace);
    driver->Press(Key::Tab);
    EXPECT_EQ(form->SpinEdit1->Text(), "3");
    SavePicture("max-presses-emptied-left");
}

// An arrow held down with the mouse goes on stepping, at the pace of Qt's own timer, to the
// bound.
TEST_F(QtWindow, TheSpinFieldsHeldArrowRepeats) {
    ASSERT_NO_FATAL_FAILURE(ShowMaxPressesPage());
    QWidget* spin = WidgetOf(*form->SpinEdit1);
    QTest::mousePress(spin, Qt::LeftButton, Qt::NoModifier, SpinArrow(QStyle::SC_SpinBoxDown));
    EXPECT_TRUE(QTest::qWaitFor([this] { return form->SpinEdit1->Value() == 3; }, 30'000))
        << "stopped at " << form->SpinEdit1->Value();
    QTest::mouseRelease(spin, Qt::LeftButton, Qt::NoModifier, SpinArrow(QStyle::SC_SpinBoxDown));
    EXPECT_EQ(form->SpinEdit1->Text(), "3");
}

// A held key presses once even when Qt leaves its repeats unmarked.
TEST_F(QtWindow, AHeldKeyWhoseRepeatsQtLeavesUnmarkedPressesOnce) {
    const struct {
        const char* name;
        int step; // where the key is held, with the focus on Next
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        int expected;
    } cases[] = {
        {"Enter", wizard::kReadyStep, Qt::Key_Return, Qt::NoModifier, "\r",
         wizard::kUnsolvableStep},
        {"Space", wizard::kReadyStep, Qt::Key_Space, Qt::NoModifier, " ", wizard::kUnsolvableStep},
        {"Alt+T", wizard::kMaxPressesStep, Qt::Key_T, Qt::AltModifier, "t", wizard::kReadyStep},
    };
    for (const auto& c : cases) {
        form.reset();
        form = std::make_unique<wizard::TForm1>();
        testing_support::StartWindow(*driver, *form);
        // Out of reach within 3 presses, so that a second press shows the start page again.
        ASSERT_NO_FATAL_FAILURE(ShowMaxPressesPage());
        for (int i = 0; i < 4; ++i) {
            driver->Press(Key::Down);
        }
        ASSERT_EQ(form->SpinEdit1->Value(), 3);
        if (c.step == wizard::kReadyStep) {
            ClickNext();
        }
        ASSERT_EQ(int{form->State.Step}, c.step) << c.name;
        form->Button2->SetFocus();
        const auto seen = AnsweringMessages(
            [&] { HoldUnmarked(c.key, c.modifiers, QString::fromLatin1(c.text), 8); });
        EXPECT_TRUE(seen.empty()) << c.name;
        EXPECT_EQ(int{form->State.Step}, c.expected) << c.name;
    }
}
