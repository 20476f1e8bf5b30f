/*
 * Shows a program message in a modal box with only OK, returning once it is closed.
 */
#include "platform/dialogs.h"

#include "platform/back_end.h"
#include "platform/qt/text.h"
#include "platform/qt/translations.h"
#include "platform/rules.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace qt {
namespace {

void ShowMessage(const rtl::AnsiString& message, TMsgDlgType type) {
    // Every type but mtError gets the information icon; the title still follows the type itself.
    const bool error = type == TMsgDlgType::mtError;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    ToQString(BoxTitle(type, ToolkitLanguage())), ToDisplayLines(message),
                    QMessageBox::Ok, QApplication::activeWindow());
    // Keeps angle brackets in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace
} // namespace qt

const DialogFunctions kDialogFunctions{
    .messageBox = qt::ShowMessage,
};

} // namespace platform
