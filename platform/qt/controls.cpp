#include "platform/controls.h"

#include "platform/application.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;
constexpr const char* kControlProperty = "rovidexControl";

TShiftState ShiftOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssShift);
    }
    if (modifiers & Qt::AltModifier) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssAlt);
    }
    if (modifiers & Qt::ControlModifier) {
        shift |= static_cast<std::uint8_t>(TShiftFlag::ssCtrl);
    }
    return shift;
}

// Alt with a key, without Ctrl (which together are AltGr), is an accelerator, not typing.
bool IsAcceleratorKey(const QKeyEvent& event) {
    const auto modifiers = event.modifiers();
    return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier);
}

// The character a key press types, as the key filter sees it, or 0 when it types none.
char TypedCharacter(const QKeyEvent& event) {
    if (IsAcceleratorKey(event)) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return kEscape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return 0;
    default:
        break;
    }
    const QString text = event.text();
    if (!text.isEmpty() && text.front().unicode() >= 0x20 && text.front().unicode() != 0x7F) {
        return FromQString(text.left(1)).front();
    }
    // Ctrl and a letter types the control character of that letter, Ctrl+V the 22.
    if (event.modifiers().testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A &&
        event.key() <= Qt::Key_Z) {
        return static_cast<char>(event.key() - Qt::Key_A + 1);
    }
    return 0;
}

// Refuses any change whose resulting text the filter does not accept.
class FilterValidator : public QValidator {
public:
    FilterValidator(std::function<bool(const rtl::AnsiString&)> filter, QObject* parent)
        : QValidator(parent), accepts(std::move(filter)) {}

    State validate(QString& input, int& /*pos*/) const override {
        return accepts(FromQString(input)) ? Acceptable : Invalid;
    }

private:
    std::function<bool(const rtl::AnsiString&)> accepts;
};

bool IsOutlineFont(const QFont& font) {
    const QFontInfo face(font);
    return QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

// The text a label shows: a label with a focus control shows its ampersand as the
// accelerator's underline, not as text.
QString ShownText(const QLabel& label) {
    if (label.buddy() == nullptr) {
        return label.text();
    }
    QString shown = label.text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QChar('&'));
    shown.replace(QChar(1), QChar('&'));
    return shown;
}

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    double HorizontalScale() const {
        const qreal needed = QFontMetricsF(font()).horizontalAdvance(ShownText(*this));
        const int available = contentsRect().width();
        return needed > available && needed > 0 ? available / needed : 1.0;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const double scale = HorizontalScale();
        if (scale >= 1.0) {
            QLabel::paintEvent(event);
            return;
        }
        const QRect area = contentsRect();
        const int flags = static_cast<int>(alignment() & ~Qt::AlignHorizontal_Mask) |
                          static_cast<int>(Qt::AlignLeft);
        if (IsOutlineFont(font())) {
            // An outline face is drawn narrowed glyph by glyph, as sharp as at its natural
            // width.
            const qreal naturalWidth = QFontMetricsF(font()).horizontalAdvance(ShownText(*this));
            QPainter painter(this);
            painter.translate(area.topLeft());
            painter.scale(scale, 1.0);
            style()->drawItemText(
                &painter, QRect(0, 0, static_cast<int>(std::ceil(naturalWidth)) + 1, area.height()),
                flags, palette(), isEnabled(), text(), foregroundRole());
            return;
        }
        // A bitmap face is drawn at its natural width and the picture narrowed, rather than the
        // text drawn through a scaled painter: Qt cannot scale its glyphs, and leaks those it
        // loads for a scaled painter.
        const qreal ratio = devicePixelRatioF();
        const int naturalWidth = fontMetrics().horizontalAdvance(ShownText(*this)) + 1;
        QPixmap line(QSize(static_cast<int>(std::ceil(naturalWidth * ratio)),
                           static_cast<int>(std::ceil(area.height() * ratio))));
        line.setDevicePixelRatio(ratio);
        line.fill(Qt::transparent);
        {
            QPainter linePainter(&line);
            linePainter.setFont(font());
            style()->drawItemText(&linePainter, QRect(0, 0, naturalWidth, area.height()), flags,
                                  palette(), isEnabled(), text(), foregroundRole());
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(area.topLeft(), QSize(area.width(), area.height())), line);
    }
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

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsAcceleratorKey(*event)) {
            event->ignore(); // left to the window's accelerators
            return;
        }
        const char typed = TypedCharacter(*event);
        if (typed != 0 && owner.OnKeyPress) {
            char key = typed;
            RunHandler([&] { owner.OnKeyPress(&owner, key); });
            if (key == 0) {
                event->accept();
                return;
            }
        }
        QLineEdit::keyPressEvent(event);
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

class ButtonWidget : public QPushButton {
public:
    ButtonWidget(TButton& control, QWidget* parent) : QPushButton(parent), owner(control) {
        setAutoDefault(false);
        connect(this, &QPushButton::clicked, this, [this] {
            if (owner.OnClick) {
                RunHandler([this] { owner.OnClick(&owner); });
            }
        });
    }

protected:
    // The accelerator clicks the button at once, without moving the focus.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            if (isEnabled() && isVisible()) {
                click();
            }
            return true;
        }
        return QPushButton::event(e);
    }

    // While a button has the focus, an accelerator's letter works without Alt too.
    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text();
        const bool plainLetter = text.size() == 1 && text.front().isLetter() &&
                                 (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
        if (plainLetter && ClickOrFocusAccelerator(text.front())) {
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

private:
    // Acts on the shown control whose accelerator is letter; false when there is none.
    bool ClickOrFocusAccelerator(QChar letter) {
        const QKeySequence accelerator(
            QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
        for (QWidget* control : window()->findChildren<QWidget*>()) {
            if (control->isHidden()) {
                continue;
            }
            if (auto* button = dynamic_cast<ButtonWidget*>(control);
                button != nullptr && QKeySequence::mnemonic(button->text()) == accelerator) {
                if (button->isEnabled()) {
                    button->click();
                }
                return true;
            }
            auto* label = qobject_cast<QLabel*>(control);
            if (label != nullptr && label->buddy() != nullptr &&
                QKeySequence::mnemonic(label->text()) == accelerator &&
                label->buddy()->isVisible() && label->buddy()->isEnabled()) {
                label->buddy()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
        return false;
    }

    TButton& owner;
};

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
        const bool allowed =
            printable && (text.front().isDigit() || text == QStringLiteral("+") ||
                          text == QStringLiteral("-") || text == locale().decimalPoint());
        if (!IsAcceleratorKey(*event) && (enter || (printable && !allowed))) {
            QApplication::beep();
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
};

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

    int itemHeight = 13;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QStringList lines;
            for (int i = 0; i < count(); ++i) {
                lines.append(item(i)->text());
            }
            QApplication::clipboard()->setText(lines.join(QChar('\n')));
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

template <class Widget> Widget& As(const TControl& control) {
    return *static_cast<Widget*>(WidgetOf(control));
}

// Makes the native control of control, remembering which control a widget belongs to.
std::unique_ptr<TControl::Native> Made(TControl& control, QWidget* widget) {
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(&control)));
    return std::make_unique<TControl::Native>(widget);
}

} // namespace

TControl* ControlOf(const QWidget* widget) {
    return widget == nullptr
               ? nullptr
               : static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}

// ---- TControl -----------------------------------------------------------------------------

TControl::TControl(TForm* form) : owner(*form) {
    form->controls.Add(this);
}

TControl::~TControl() = default;

bool TControl::Enabled() const {
    return native->widget->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    native->widget->setEnabled(enabled);
}
bool TControl::Visible() const {
    return !native->widget->isHidden();
}
void TControl::SetVisible(bool visible) {
    native->widget->setVisible(visible);
}
void TControl::SetFocus() {
    native->widget->setFocus(Qt::OtherFocusReason);
}
void TControl::SetBounds(int left, int top, int width, int height) {
    native->widget->setGeometry(left, top, width, height);
}
void TControl::SetAccessibleName(const rtl::AnsiString& name) {
    native->widget->setAccessibleName(ToQString(name));
}

// ---- TLabel -------------------------------------------------------------------------------

TLabel::TLabel(TForm* form) : TControl(form) {
    native = Made(*this, new LabelWidget(WidgetOf(*form)));
}

rtl::AnsiString TLabel::Caption() const {
    return FromQString(As<LabelWidget>(*this).text());
}

void TLabel::SetCaption(const rtl::AnsiString& caption) {
    As<LabelWidget>(*this).setText(ToQString(caption));
}

void TLabel::SetAlignment(TAlignment alignment) {
    const Qt::Alignment horizontal =
        alignment == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    As<LabelWidget>(*this).setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetFocusControl(TControl* control) {
    auto& label = As<LabelWidget>(*this);
    label.setBuddy(WidgetOf(*control));
    // Screen readers name the field after its caption.
    control->SetAccessibleName(FromQString(ShownText(label)));
}

double TLabel::HorizontalScale() const {
    return As<LabelWidget>(*this).HorizontalScale();
}

// ---- TEdit --------------------------------------------------------------------------------

TEdit::TEdit(TForm* form) : TControl(form) {
    native = Made(*this, new EditWidget(*this, WidgetOf(*form)));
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
    edit.setValidator(new FilterValidator(std::move(accepts), &edit));
}

// ---- TButton ------------------------------------------------------------------------------

TButton::TButton(TForm* form) : TControl(form) {
    native = Made(*this, new ButtonWidget(*this, WidgetOf(*form)));
}

rtl::AnsiString TButton::Caption() const {
    return FromQString(As<ButtonWidget>(*this).text());
}

void TButton::SetCaption(const rtl::AnsiString& caption) {
    As<ButtonWidget>(*this).setText(ToQString(caption));
}

// ---- TSpinEdit ----------------------------------------------------------------------------

TSpinEdit::TSpinEdit(TForm* form) : TControl(form) {
    native = Made(*this, new SpinWidget(WidgetOf(*form)));
}

void TSpinEdit::SetRange(int minValue, int maxValue) {
    As<SpinWidget>(*this).setRange(minValue, maxValue);
}

void TSpinEdit::SetMaxLength(int length) {
    As<SpinWidget>(*this).lineEdit()->setMaxLength(length);
}

int TSpinEdit::Value() const {
    const auto& spin = As<SpinWidget>(*this);
    int typed = spin.minimum();
    try {
        typed = rtl::StrToInt(FromQString(spin.text()));
    } catch (const rtl::EConvertError&) {
        // a text that is no number reads as the lower bound
    }
    return std::clamp(typed, spin.minimum(), spin.maximum());
}

void TSpinEdit::SetValue(int value) {
    As<SpinWidget>(*this).setValue(value);
}

rtl::AnsiString TSpinEdit::Text() const {
    return FromQString(As<SpinWidget>(*this).text());
}

// ---- TListBox -----------------------------------------------------------------------------

TListBox::TListBox(TForm* form) : TControl(form) {
    native = Made(*this, new ListWidget(WidgetOf(*form)));
}

void TListBox::Clear() {
    As<ListWidget>(*this).clear();
}

void TListBox::SetItemHeight(int height) {
    As<ListWidget>(*this).itemHeight = height;
}

void TListBox::TStrings::Add(const rtl::AnsiString& line) {
    auto& list = As<ListWidget>(owner);
    auto* item = new QListWidgetItem(ToQString(line), &list);
    item->setSizeHint(
        QSize(list.fontMetrics().horizontalAdvance(item->text()) + 4, list.itemHeight));
}

int TListBox::TStrings::Count() const {
    return As<ListWidget>(owner).count();
}

rtl::AnsiString TListBox::TStrings::operator[](int index) const {
    const QListWidgetItem* line = As<ListWidget>(owner).item(index);
    return line != nullptr ? FromQString(line->text()) : rtl::AnsiString();
}

} // namespace platform
