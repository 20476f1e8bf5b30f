#include "platform/dialogs.h"

#include "platform/qt/text.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace platform {

void MessageDlg(const rtl::AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons,
                int /*helpContext*/) {
    const bool error = type == TMsgDlgType::mtError;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    error ? QStringLiteral("Error") : QStringLiteral("Information"),
                    ToDisplayLines(message), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    for (TMsgDlgBtn button : buttons) {
        if (button == TMsgDlgBtn::mbOK) {
            box.addButton(QMessageBox::Ok);
        }
    }
    box.exec();
}

void Halt(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace platform
