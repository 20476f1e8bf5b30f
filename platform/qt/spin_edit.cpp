// TSpinEdit: a QSpinBox whose keys go through the input rules (platform/input.h): they step it
// with Up and Down and refuse, with a beep, what it does not take; once it loses the focus it
// shows the number its text is read as.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>

namespace platform {
namespace qt {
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

    // Qt selects the text itself on Tab and Shift+Tab; the rules say for every way in.
    void focusInEvent(QFocusEvent* event) override {
        QSpinBox::focusInEvent(event);
        if (FocusEntered(owner, EntryOf(event->reason()))) {
            selectAll();
        }
    }

    // However the field loses the focus (Tab, a click elsewhere, hidden by a page that an
    // accelerator showed), it shows the number the program reads from it from then on.
    void focusOutEvent(QFocusEvent* event) override {
        FocusLeft(owner);
        QSpinBox::focusOutEvent(event);
    }

private:
    TSpinEdit& owner;
};

void ApplyRange(TSpinEdit& spin) {
    As<SpinWidget>(spin).setRange(spin.MinValue(), spin.MaxValue());
}

void Attach(TSpinEdit& spin) {
    spin.AttachNative(MakeNative(spin, new SpinWidget(spin, WidgetOf(spin.Owner()))));
    // The field keeps the stored bounds from the start, not the toolkit's own.
    ApplyRange(spin);
}

void SetMaxLength(TSpinEdit& spin, int length) {
    As<SpinWidget>(spin).lineEdit()->setMaxLength(length);
}

void ShowValue(TSpinEdit& field, int value) {
    auto& spin = As<SpinWidget>(field);
    spin.setValue(value);
    if (spin.hasFocus()) {
        // As Qt's own step of the arrow keys does: the number shown is selected, so that a
        // digit typed next replaces it, and a screen reader hears of the new value, which
        // QSpinBox::setValue does not tell it.
        spin.selectAll();
        QAccessibleValueChangeEvent changed(&spin, spin.value());
        QAccessible::updateAccessibility(&changed);
    }
}

rtl::AnsiString Text(const TSpinEdit& spin) {
    return FromQString(As<SpinWidget>(spin).text());
}

} // namespace

void Beep() {
    QApplication::beep();
}

rtl::AnsiString DecimalSeparator() {
    return FromQString(QLocale().decimalPoint());
}

} // namespace qt

const SpinEditFunctions kSpinEditFunctions{
    .attach = qt::Attach,
    .applyRange = qt::ApplyRange,
    .setMaxLength = qt::SetMaxLength,
    .showValue = qt::ShowValue,
    .text = qt::Text,
};

} // namespace platform
