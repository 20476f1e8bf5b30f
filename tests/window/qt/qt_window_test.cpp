// What only the Qt back end has to get right: the stacking of its widgets, the window's icon
// and the hint timing Qt reports.
#include "platform/qt/native.h"
#include "window_fixture.h"

#include <QIcon>
#include <QStyle>

using platform::WidgetOf;
using testing_support::WindowTest;

class QtWindow : public WindowTest {};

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
    EXPECT_EQ(WidgetOf(*form)->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    EXPECT_EQ(WidgetOf(*form)->toolTipDuration(), 2500);
}
