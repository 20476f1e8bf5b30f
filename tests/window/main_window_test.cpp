#include "window_fixture.h"
#include "wizard/texts.h"

#include <QDir>
#include <QToolTip>

using testing_support::WindowTest;
using namespace rtl::literals;

namespace {

// Pictures of the window go next to the test binary, for a reader to look at.
void SavePicture(QWidget* window, const QString& name) {
    const QString folder = QCoreApplication::applicationDirPath() + "/pictures";
    QDir().mkpath(folder);
    window->grab().save(folder + "/" + name + ".png");
}

} // namespace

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
    EXPECT_FALSE(form->SpinEdit1->Visible());
    EXPECT_FALSE(form->ListBox1->Visible());
    EXPECT_EQ(form->Caption(), "Ardumar Rovidex II Pre release");
    EXPECT_EQ(form->Label1->Caption(),
              "Els\xF4 l\xE9p\xE9sk\xE9nt el kellene jutni a M\xE1gusok f\xE1j\xE1"
              "ba a t\xE1\x62l\xE1hoz.");
    SavePicture(form.get(), "start-page");
}

// Assistive technology names each field after the caption above it, without the accelerator's
// ampersand.
TEST_F(MainWindow, FieldsAreNamedAfterTheirCaptions) {
    for (platform::TLabel* caption : {form->Label11, form->Label12, form->Label13, form->Label14}) {
        QString expected = platform::ToQString(caption->Caption());
        expected.remove(QChar('&'));
        ASSERT_NE(caption->buddy(), nullptr);
        EXPECT_EQ(caption->buddy()->accessibleName().toStdString(), expected.toStdString());
    }
}
