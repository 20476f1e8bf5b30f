// TSpinEdit: a QSpinBox that takes a digit, a sign or the decimal separator and beeps at
// anything else printable; once it loses the focus it shows the number its text is read as.
#include "platform/controls.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace platform {
namespace {

class SpinWidget : public QSpinBox {
public:
    SpinWidget(TSpinEdit& control, QWidget* parent) : QSpinBox(parent), owner(control) {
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

    // Where Qt reads a text that is not yet a number within the bounds (an arrow pressed on
    // it), it takes the number the program reads, rather than a correction of its own.
    void fixup(QString& input) const override {
        if (const std::optional<int> shown =
                SpinCorrection(FromQString(input), owner.MinValue(), owner.MaxValue())) {
            input = textFromValue(*shown);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        // A held Up or Down steps once for each of the keyboard's repeats, at the pace the
        // player gave the keyboard: Qt itself would step twice on the first repeat and then
        // at the pace of a timer of its own.
        const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
        if (arrow && event->isAutoRepeat()) {
            QKeyEvent stroke(event->type(), event->key(), event->modifiers(), event->text());
            QSpinBox::keyPressEvent(&stroke);
            event->setAccepted(stroke.isAccepted());
            return;
        }
        const char typed = TypedCharacter(StrokeOf(*event));
        if (typed != 0 && !SpinTakes(typed, FromQString(locale().decimalPoint()))) {
            QApplication::beep();
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }

    // Qt selects the text itself on Tab and Shift+Tab, as the rule does; the rule adds the
    // program's own focus and the accelerator.
    void focusInEvent(QFocusEvent* event) override {
        QSpinBox::focusInEvent(event);
        EnterField(*this, EntryOf(event->reason()));
    }

    // However the field loses the focus (Tab, a click elsewhere, hidden by a page that an
    // accelerator showed), it shows the number the program reads from it from then on.
    void focusOutEvent(QFocusEvent* event) override {
        if (const std::optional<int> shown =
                SpinCorrection(FromQString(text()), owner.MinValue(), owner.MaxValue())) {
            setValue(*shown);
        }
        QSpinBox::focusOutEvent(event);
    }

private:
    TSpinEdit& owner;
};

} // namespace

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    native = MakeNative(*this, new SpinWidget(*this, WidgetOf(*form)));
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
