// TSpinEdit: a QSpinBox that takes a digit, a sign or the decimal separator and beeps at
// anything else printable; a typed value outside the bounds becomes the nearest bound when the
// field loses the focus.
#include "platform/controls.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>

namespace platform {
namespace {

constexpr char kEnter = 13;

class SpinWidget : public QSpinBox {
public:
    explicit SpinWidget(QWidget* parent) : QSpinBox(parent) {
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
        setWrapping(false);
        setSingleStep(1);
    }

    using QSpinBox::lineEdit;

protected:
    QValidator::State validate(QString& input, int& pos) const override {
        // A lone sign or decimal separator may stand while the player types; it reads as the
        // lower bound.
        if (input.isEmpty() || input == QStringLiteral("+") || input == QStringLiteral("-") ||
            input == locale().decimalPoint()) {
            return QValidator::Intermediate;
        }
        return QSpinBox::validate(input, pos);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text();
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool printable = !text.isEmpty() && text.front().isPrint();
        const char typed = enter ? kEnter : printable ? FromQString(text.left(1)).front() : '\0';
        if (!IsAcceleratorKey(*event) && typed != 0 &&
            !SpinTakes(typed, FromQString(locale().decimalPoint()))) {
            QApplication::beep();
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
};


} // namespace

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    native = MakeNative(*this, new SpinWidget(WidgetOf(*form)));
}

void TSpinEdit::ApplyRange() {
    As<SpinWidget>(*this).setRange(minValue, maxValue);
}

void TSpinEdit::SetMaxLength(int length) {
    As<SpinWidget>(*this).lineEdit()->setMaxLength(length);
}

void TSpinEdit::ShowValue(int value) {
    As<SpinWidget>(*this).setValue(value);
}

rtl::AnsiString TSpinEdit::Text() const {
    return FromQString(As<SpinWidget>(*this).text());
}

} // namespace platform
