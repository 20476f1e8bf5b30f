#include "window_fixture.h"
#include "wizard/pages.h"
#include "wizard/texts.h"

#include <QScreen>
#include <QStyle>
#include <QToolTip>

using testing_support::WindowTest;

using testing_support::SavePicture;

class MainWindow : public WindowTest {};

TEST_F(MainWindow, FirstDisplay) {
    EXPECT_EQ(form->State.Step, 0);
    EXPECT_TRUE(form->Edit1->Text().empty());
    EXPECT_TRUE(form->Edit2->Text().empty());
    EXPECT_TRUE(form->Edit1->Enabled());
    EXPECT_TRUE(form->Edit2->Enabled());
    EXPECT_TRUE(form->Edit1->hasFocus());
    EXPECT_FALSE(form->Button1->Enabled());
    EXPECT_FALSE(form->Button2->Enabled());
    EXPECT_FALSE(form->Edit3->Visible());
    EXPECT_FALSE(form->Label13->Visible());
    EXPECT_FALSE(form->SpinEdit1->Visible());
    EXPECT_FALSE(form->Label14->Visible());
    EXPECT_FALSE(form->ListBox1->Visible());
    EXPECT_EQ(form->SpinEdit1->Value(), 7);
    EXPECT_EQ(form->Caption(), "Ardumar Rovidex II Pre release");
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->windowIcon().availableSizes().size(), 7);
    EXPECT_EQ(form->Label1->Caption(), wizard::texts::kStartPage[0]);
    EXPECT_EQ(form->Label6->Caption(), "");

    const QPoint centre = form->screen()->availableGeometry().center();
    const QPoint offCentre = form->frameGeometry().center() - centre;
    EXPECT_LE(std::abs(offCentre.x()), 2);
    EXPECT_LE(std::abs(offCentre.y()), 2);
    SavePicture(form.get(), "start-page");
}

TEST_F(MainWindow, LayoutOfTheDescription) {
    EXPECT_EQ(form->size(), QSize(292, 233));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()); // not resizable
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));

    const struct {
        QWidget* control;
        QRect bounds;
    } controls[] = {
        {form->Label1, {5, 5, 280, 15}},     {form->Label2, {5, 25, 281, 15}},
        {form->Label3, {5, 45, 281, 15}},    {form->Label4, {5, 65, 281, 15}},
        {form->Label5, {5, 85, 281, 15}},    {form->Label6, {5, 105, 281, 15}},
        {form->Label7, {5, 125, 281, 15}},   {form->Label11, {13, 154, 80, 15}},
        {form->Label12, {105, 154, 80, 15}}, {form->Label13, {192, 154, 91, 15}},
        {form->Label14, {192, 154, 91, 15}}, {form->ListBox1, {6, 6, 279, 219}},
        {form->Button1, {16, 205, 75, 21}},  {form->Button2, {202, 205, 75, 21}},
        {form->Edit2, {105, 173, 80, 21}},   {form->Edit1, {15, 173, 80, 21}},
        {form->Edit3, {197, 173, 80, 21}},   {form->SpinEdit1, {218, 172, 41, 22}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->geometry(), c.bounds) << c.control->metaObject()->className();
    }
    for (auto* edit : {form->Edit1, form->Edit2, form->Edit3}) {
        EXPECT_EQ(edit->maxLength(), 6);
    }

    // Later controls lie above earlier ones: the labels beneath everything, the list beneath
    // the buttons and fields, the spin field above the changed-number field it overlaps.
    const QObjectList stack = form->children();
    const auto level = [&stack](QWidget* w) { return stack.indexOf(w); };
    EXPECT_LT(level(form->Label7), level(form->ListBox1));
    EXPECT_LT(level(form->ListBox1), level(form->Button1));
    EXPECT_LT(level(form->Button2), level(form->Edit2));
    EXPECT_LT(level(form->Edit2), level(form->Edit1));
    EXPECT_LT(level(form->Edit1), level(form->Edit3));
    EXPECT_LT(level(form->Edit3), level(form->SpinEdit1));
}

TEST_F(MainWindow, TabOrderFollowsTheDescription) {
    QWidget* const order[] = {form->Edit1,   form->Edit2,     form->Edit3,   form->Button1,
                              form->Button2, form->SpinEdit1, form->ListBox1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        // The spin field's focus goes to its own line edit.
        while (next != order[i + 1] && next->focusProxy() != order[i + 1] &&
               next->parentWidget() != order[i + 1] && next != form.get()) {
            next = next->nextInFocusChain();
        }
        EXPECT_TRUE(next == order[i + 1] || next->parentWidget() == order[i + 1]) << i;
    }
    // On the start page Tab runs through the enabled, shown controls and wraps around.
    QTest::keyClick(form->Edit1, Qt::Key_Tab);
    EXPECT_TRUE(form->Edit2->hasFocus());
    QTest::keyClick(form->Edit2, Qt::Key_Tab);
    EXPECT_TRUE(form->Edit1->hasFocus()); // Edit3 is hidden, both buttons disabled
    QTest::keyClick(form->Edit1, Qt::Key_Backtab);
    EXPECT_TRUE(form->Edit2->hasFocus());
}

TEST_F(MainWindow, FieldsHaveAccessibleNames) {
    EXPECT_EQ(form->Edit1->accessibleName(), QString::fromUtf8("Aktuális szám"));
    EXPECT_EQ(form->Edit2->accessibleName(), QString::fromUtf8("Kirakandó szám"));
    EXPECT_EQ(form->Edit3->accessibleName(), QString::fromUtf8("Megváltozott szám"));
    EXPECT_EQ(form->SpinEdit1->accessibleName(), QString::fromUtf8("Max gombnyomás"));
    EXPECT_EQ(form->ListBox1->accessibleName(), QString::fromUtf8("Megoldás"));
}

TEST_F(MainWindow, HintShowsOverTheWindowAndDisabledControls) {
    const std::string hint = form->Hint();
    ASSERT_EQ(std::count(hint.begin(), hint.end(), '\r'), 2);
    EXPECT_EQ(hint.substr(0, hint.find('\r')), wizard::texts::kHintFirstLine);
    EXPECT_EQ(hint.substr(hint.rfind('\r') + 1), "Email: rovidex@example.org");
    EXPECT_EQ(hint.find('\n'), std::string::npos);

    EXPECT_EQ(form->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(form->toolTipDuration(), 2500);

    ASSERT_FALSE(form->Button1->isEnabled());
    for (QWidget* control :
         std::initializer_list<QWidget*>{form->Button1, form->Label3, form->Edit2}) {
        QToolTip::hideText();
        const QPoint inside = control->rect().center();
        QHelpEvent request(QEvent::ToolTip, inside, control->mapToGlobal(inside));
        QApplication::sendEvent(control, &request);
        EXPECT_TRUE(QToolTip::isVisible()) << control->metaObject()->className();
        EXPECT_EQ(QToolTip::text(), platform::ToDisplayLines(hint));
    }
    QToolTip::hideText();
}

TEST_F(MainWindow, NoTextIsClipped) {
    using namespace wizard;
    std::vector<Page> pages = {StartPage(), MaxPressesPage(), ReadyPage(), UnsolvablePage(),
                               FinalNoticePage()};
    for (int k = 1; k <= 6; ++k) {
        pages.push_back(PressButtonPage(k));
        pages.push_back(RestorePage(k, "555555"));
    }
    TLabel* const labels[] = {form->Label1, form->Label2, form->Label3, form->Label4,
                              form->Label5, form->Label6, form->Label7};
    bool someLineNarrowed = false;
    for (const Page& page : pages) {
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            TLabel* label = labels[i];
            label->SetCaption(page.lines[i]);
            const double scale = label->HorizontalScale();
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_LE(width * scale, label->contentsRect().width() + 0.5)
                << "step " << int(page.step) << " line " << i + 1;
            // Narrowed just enough, not squeezed.
            EXPECT_GE(width * scale, label->contentsRect().width() - 1.0 - (scale == 1.0) * 1e9);
            someLineNarrowed = someLineNarrowed || scale < 1.0;
        }
    }
    EXPECT_TRUE(someLineNarrowed);
    for (std::size_t i = 0; i < 7; ++i) {
        labels[i]->SetCaption(UnsolvablePage().lines[i]);
    }
    EXPECT_LT(form->Label1->HorizontalScale(), 1.0);
    SavePicture(form.get(), "narrowed-line");

    for (TLabel* caption : {form->Label11, form->Label12, form->Label13, form->Label14}) {
        EXPECT_EQ(caption->HorizontalScale(), 1.0) << caption->Caption();
    }
    for (TButton* button : {form->Button1, form->Button2}) {
        EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text().remove('&')),
                  button->width() - 8);
    }
}
