// Qt's own texts follow the desktop's language: the number fields' context menu and the
// standard buttons of a message box. Each language runs in a fresh copy of the program, which
// takes the language from its environment as the program does.
#include "case_name.h"
#include "child_process.h"
#include "platform/qt/native.h"
#include "platform/qt/translations.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <memory>

namespace {

// Writes the entries of the start number field's context menu and the buttons of a message
// box, one per line.
int ShowToolkitTextsChild() {
    platform::InstallToolkitTranslations();
    wizard::TForm1 window;
    window.DoCreate();
    const std::unique_ptr<QMenu> menu(
        static_cast<QLineEdit*>(platform::WidgetOf(*window.Edit1))->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            std::printf("%s\n", action->text().section(QChar('\t'), 0, 0).toUtf8().constData());
        }
    }
    QMessageBox box(QMessageBox::Information, QString(), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    for (const QAbstractButton* button : box.buttons()) {
        std::printf("%s\n", button->text().toUtf8().constData());
    }
    return 0;
}

[[maybe_unused]] const bool kChildRegistered =
    testing_support::RegisterChildRoutine("toolkit-texts", ShowToolkitTextsChild);

struct LanguageCase {
    const char* name;
    const char* lang;
    const char* texts; // the menu's entries, then the buttons
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class ToolkitTexts : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ToolkitTexts, FollowTheDesktopsLanguage) {
    const LanguageCase& c = GetParam();
    const testing_support::ChildOutcome outcome = testing_support::RunInChildProcess(
        "toolkit-texts", {{"LANG", c.lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}});
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_EQ(outcome.standardOutput, c.texts);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ToolkitTexts,
    ::testing::Values(LanguageCase{"Hungarian", "hu_HU.UTF-8",
                                   "&Visszavonás\nÚj&ra\n&Kivágás\n&Másolás\n&Beillesztés\n"
                                   "Törlés\nÖsszes kijelölése\nOK\nMégse\n"},
                      LanguageCase{"English", "en_US.UTF-8",
                                   "&Undo\n&Redo\nCu&t\n&Copy\n&Paste\nDelete\nSelect All\nOK\n"
                                   "Cancel\n"}),
    testing_support::CaseName());

} // namespace
