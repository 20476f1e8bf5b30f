// TEdit: a QLineEdit whose typed characters pass the program's key filter first, and whose
// text arriving otherwise (pasting, dropping, the context menu) is taken only when the field's
// new text passes the program's check.
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QLineEdit>
#include <QValidator>
#include <optional>

namespace platform {
namespace {

// Refuses a change other than typing whose resulting text the filter does not accept: typed
// characters have passed the key filter already.
class FilterValidator : public QValidator {
public:
    FilterValidator(std::function<bool(const rtl::AnsiString&)> filter, const bool& typing,
                    QObject* parent)
        : QValidator(parent), accepts(std::move(filter)), typingNow(typing) {}

    State validate(QString& input, int& /*pos*/) const override {
        return typingNow || accepts(FromQString(input)) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const rtl::AnsiString&)> accepts;
    const bool& typingNow;
};


class EditWidget : public QLineEdit {
public:
    EditWidget(TEdit& control, QWidget* parent) : QLineEdit(parent), owner(control) {
        connect(this, &QLineEdit::textEdited, this, [this] {
            if (owner.OnEdited) {
                RunHandler([this] { owner.OnEdited(&owner); });
            }
        });
    }

    // Set while a typed character goes in, which the text filter leaves alone.
    bool typing = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const KeyStroke stroke = StrokeOf(*event);
        if (IsAcceleratorStroke(stroke)) {
            event->ignore(); // left to the window's accelerators
            return;
        }
        const char typed = TypedCharacter(stroke);
        if (typed == 0) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const std::optional<char> key = FilterTyped(owner, typed);
        if (!key) {
            event->accept();
            return;
        }
        typing = true;
        if (*key == typed) {
            QLineEdit::keyPressEvent(event);
        } else {
            // The filter typed another character in its place.
            QKeyEvent changed(event->type(), Qt::Key_unknown, Qt::NoModifier,
                              ToQString(std::string_view(&*key, 1)));
            QLineEdit::keyPressEvent(&changed);
        }
        typing = false;
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        if (owner.OnKeyUp && !event->isAutoRepeat()) {
            auto key = static_cast<std::uint16_t>(event->key() & 0xFFFF);
            const TShiftState shift = ShiftOf(event->modifiers());
            RunHandler([&] { owner.OnKeyUp(&owner, key, shift); });
        }
    }

private:
    TEdit& owner;
};


} // namespace

TEdit::TEdit(TForm* form) : TControl(form) {
    native = MakeNative(*this, new EditWidget(*this, WidgetOf(*form)));
}

rtl::AnsiString TEdit::Text() const {
    return FromQString(As<EditWidget>(*this).text());
}

void TEdit::SetText(const rtl::AnsiString& text) {
    As<EditWidget>(*this).setText(ToQString(text));
}

void TEdit::SetMaxLength(int length) {
    As<EditWidget>(*this).setMaxLength(length);
}

void TEdit::SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts) {
    auto& edit = As<EditWidget>(*this);
    edit.setValidator(new FilterValidator(std::move(accepts), edit.typing, &edit));
}

} // namespace platform
