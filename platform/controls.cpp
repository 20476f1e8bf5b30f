#include "platform/controls.h"

#include "platform/application.h"
#include "platform/text.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kEscape = 27;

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

} // namespace

// ---- TLabel -------------------------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : TControl(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

rtl::AnsiString TLabel::Caption() const {
    return FromQString(text());
}

void TLabel::SetCaption(const rtl::AnsiString& caption) {
    setText(ToQString(caption));
}

void TLabel::SetFocusControl(QWidget* control) {
    setBuddy(control);
    // Screen readers name the field after its caption.
    control->setAccessibleName(DisplayedText());
}

QString TLabel::DisplayedText() const {
    if (buddy() == nullptr) {
        return text();
    }
    // A label with a buddy shows its ampersand as the accelerator's underline, not as text.
    QString shown = text();
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QChar('&'));
    shown.replace(QChar(1), QChar('&'));
    return shown;
}

double TLabel::HorizontalScale() const {
    const qreal needed = QFontMetricsF(font()).horizontalAdvance(DisplayedText());
    const int available = contentsRect().width();
    return needed > available && needed > 0 ? available / needed : 1.0;
}

void TLabel::paintEvent(QPaintEvent* event) {
    const double scale = HorizontalScale();
    if (scale >= 1.0) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const int flags =
        static_cast<int>(alignment() & ~Qt::AlignHorizontal_Mask) | static_cast<int>(Qt::AlignLeft);
    if (IsOutlineFont(font())) {
        // An outline face is drawn narrowed glyph by glyph, as sharp as at its natural width.
        const qreal naturalWidth = QFontMetricsF(font()).horizontalAdvance(DisplayedText());
        QPainter painter(this);
        painter.translate(area.topLeft());
        painter.scale(scale, 1.0);
        style()->drawItemText(
            &painter, QRect(0, 0, static_cast<int>(std::ceil(naturalWidth)) + 1, area.height()),
            flags, palette(), isEnabled(), text(), foregroundRole());
        return;
    }
    // A bitmap face is drawn at its natural width and the picture narrowed, rather than the text
    // drawn through a scaled painter: Qt cannot scale its glyphs, and leaks those it loads for a
    // scaled painter.
    const qreal ratio = devicePixelRatioF();
    const int naturalWidth = fontMetrics().horizontalAdvance(DisplayedText()) + 1;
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

// ---- TEdit --------------------------------------------------------------------------------

TEdit::TEdit(QWidget* parent) : TControl(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnEdited) {
            RunHandler([this] { OnEdited(this); });
        }
    });
}

void TEdit::SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts) {
    setValidator(new FilterValidator(std::move(accepts), this));
}

rtl::AnsiString TEdit::Text() const {
    return FromQString(text());
}

void TEdit::SetText(const rtl::AnsiString& text) {
    setText(ToQString(text));
}

char TEdit::TypedCharacter(const QKeyEvent& event) {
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

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (IsAcceleratorKey(*event)) {
        event->ignore(); // left to the window's accelerators
        return;
    }
    const char typed = TypedCharacter(*event);
    if (typed != 0 && OnKeyPress) {
        char key = typed;
        RunHandler([&] { OnKeyPress(this, key); });
        if (key == 0) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (OnKeyUp && !event->isAutoRepeat()) {
        auto key = static_cast<std::uint16_t>(event->key() & 0xFFFF);
        const TShiftState shift = ShiftOf(event->modifiers());
        RunHandler([&] { OnKeyUp(this, key, shift); });
    }
}

// ---- TButton ------------------------------------------------------------------------------

TButton::TButton(QWidget* parent) : TControl(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) {
            RunHandler([this] { OnClick(this); });
        }
    });
}

rtl::AnsiString TButton::Caption() const {
    return FromQString(text());
}

void TButton::SetCaption(const rtl::AnsiString& caption) {
    setText(ToQString(caption));
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    const bool plainLetter = text.size() == 1 && text.front().isLetter() &&
                             (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (plainLetter) {
        const QKeySequence accelerator(
            QKeyCombination(Qt::AltModifier, Qt::Key(text.front().toUpper().unicode())));
        for (QWidget* control : window()->findChildren<QWidget*>()) {
            if (control->isHidden()) {
                continue;
            }
            if (auto* button = dynamic_cast<TButton*>(control);
                button != nullptr && QKeySequence::mnemonic(button->text()) == accelerator) {
                if (button->isEnabled()) {
                    button->click();
                }
                event->accept();
                return;
            }
            auto* label = qobject_cast<QLabel*>(control);
            if (label != nullptr && label->buddy() != nullptr &&
                QKeySequence::mnemonic(label->text()) == accelerator &&
                label->buddy()->isVisible() && label->buddy()->isEnabled()) {
                label->buddy()->setFocus(Qt::ShortcutFocusReason);
                event->accept();
                return;
            }
        }
    }
    QPushButton::keyPressEvent(event);
}

bool TButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled() && isVisible()) {
            click();
        }
        return true;
    }
    return QPushButton::event(e);
}

// ---- TSpinEdit ----------------------------------------------------------------------------

TSpinEdit::TSpinEdit(QWidget* parent) : TControl(parent) {
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setWrapping(false);
    setSingleStep(1);
}

void TSpinEdit::SetRange(int minValue, int maxValue) {
    setRange(minValue, maxValue);
}

void TSpinEdit::SetMaxLength(int length) {
    lineEdit()->setMaxLength(length);
}

int TSpinEdit::Value() const {
    int typed = minimum();
    try {
        typed = rtl::StrToInt(FromQString(text()));
    } catch (const rtl::EConvertError&) {
        // a text that is no number reads as the lower bound
    }
    return std::clamp(typed, minimum(), maximum());
}

void TSpinEdit::SetValue(int value) {
    setValue(value);
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
    // A lone sign or decimal separator may stand while the player types; it reads as the
    // lower bound.
    if (input.isEmpty() || input == QStringLiteral("+") || input == QStringLiteral("-") ||
        input == locale().decimalPoint()) {
        return QValidator::Intermediate;
    }
    return QSpinBox::validate(input, pos);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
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

// ---- TListBox -----------------------------------------------------------------------------

TListBox::TListBox(QWidget* parent) : TControl(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TListBox::TStrings::Add(const rtl::AnsiString& line) {
    auto* item = new QListWidgetItem(ToQString(line), &owner);
    item->setSizeHint(
        QSize(owner.fontMetrics().horizontalAdvance(item->text()) + 4, owner.itemHeight));
}

rtl::AnsiString TListBox::TStrings::operator[](int index) const {
    const QListWidgetItem* line = owner.item(index);
    return line != nullptr ? FromQString(line->text()) : rtl::AnsiString();
}

QString TListBox::AllLines() const {
    QStringList lines;
    for (int i = 0; i < count(); ++i) {
        lines.append(item(i)->text());
    }
    return lines.join(QChar('\n'));
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(AllLines());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}

} // namespace platform
