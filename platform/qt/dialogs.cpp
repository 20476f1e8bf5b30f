#include "platform/dialogs.h"

#include "platform/qt/text.h"
#include "platform/qt/translations.h"
#include "platform/rules.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

void MessageDlg(const rtl::AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                int /*helpContext*/) {
    const bool error = type == TMsgDlgType::mtError;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    ToQString(BoxTitle(type, ToolkitLanguage())), ToDisplayLines(message),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (TMsgDlgBtn button : buttons) {
        if (button == TMsgDlgBtn::mbOK) {
            box.addButton(QMessageBox::Ok);
        }
    }
    box.exec();
}

} // namespace platform
