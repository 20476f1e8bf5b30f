/*
 * Turns Qt key events into the plain records that the input rules take, and tells a fresh stroke
 * from the repeat of a held key. KeyPressOf gathers what StrokeOf, ArrowOf and IsRepeatStroke
 * find. The repeat check compares a press with the last release, noted by a filter on the
 * application, so WatchKeyStrokes has to run first; until then only Qt's own auto-repeat mark
 * counts.
 */
#include "platform/qt/keys.h"

#include "platform/qt/text.h"

#include <QCoreApplication>
#include <QPointer>

namespace platform {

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

KeyStroke StrokeOf(const QKeyEvent& event) {
    KeyStroke key;
    switch (event.key()) {
    case Qt::Key_Backspace:
        key.kind = KeyStroke::Kind::Backspace;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key.kind = KeyStroke::Kind::Enter;
        break;
    case Qt::Key_Escape:
        key.kind = KeyStroke::Kind::Escape;
        break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        key.kind = KeyStroke::Kind::Tab;
        break;
    case Qt::Key_Delete:
        key.kind = KeyStroke::Kind::Delete;
        break;
    default:
        // A key with no case above is a character only if it yields text; F1 yields none and
        // becomes Other.
        key.kind = event.text().isEmpty() ? KeyStroke::Kind::Other : KeyStroke::Kind::Character;
        break;
    }
    if (!event.text().isEmpty()) {
        key.text = FromQString(event.text().left(1)).front();
    }
    // Taken from the key code, since Ctrl can turn the text into a control character: Key_C is two
    // past Key_A, so Ctrl+C still gives 'C'.
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
        key.letter = static_cast<char>('A' + (event.key() - Qt::Key_A));
    }
    key.ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    key.alt = event.modifiers().testFlag(Qt::AltModifier);
    return key;
}

std::optional<Arrow> ArrowOf(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Left:
        return Arrow::Left;
    case Qt::Key_Right:
        return Arrow::Right;
    case Qt::Key_Up:
        return Arrow::Up;
    case Qt::Key_Down:
        return Arrow::Down;
    default:
        return std::nullopt;
    }
}

KeyPress KeyPressOf(const QKeyEvent& event) {
    KeyPress key;
    key.stroke = StrokeOf(event);
    // Qt reports Shift+Tab as a key of its own.
    key.shift = event.modifiers().testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab;
    key.arrow = ArrowOf(event);
    key.insert = event.key() == Qt::Key_Insert;
    key.repeat = IsRepeatStroke(event);
    return key;
}

namespace {

// Notes the last key release, and whether the last stroke offered as a shortcut repeats.
class KeyStrokeWatch : public QObject {
public:
    using QObject::QObject;

    int releasedKey = 0;
    quint64 releasedAt = 0;
    bool shortcutRepeats = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto& release = static_cast<const QKeyEvent&>(*event);
            releasedKey = release.key();
            releasedAt = release.timestamp();
        } else if (event->type() == QEvent::ShortcutOverride) {
            // Judged now, while the release noted last is still the one before this stroke.
            shortcutRepeats = IsRepeatStroke(static_cast<const QKeyEvent&>(*event));
        }
        return QObject::eventFilter(watched, event);
    }
};

// The application owns the watch as its parent; this pointer turns null when the watch is
// destroyed, so it never dangles.
QPointer<KeyStrokeWatch> keyStrokes;

} // namespace

void WatchKeyStrokes() {
    QCoreApplication* application = QCoreApplication::instance();
    // Each new form calls this, but one watch serves them all.
    if (keyStrokes == nullptr && application != nullptr) {
        keyStrokes = new KeyStrokeWatch(application);
        application->installEventFilter(keyStrokes);
    }
}

// A release stamped 5000 and then a press of the same key stamped 5000 make a repeat; a press
// stamped 5040 is a new stroke.
bool IsRepeatStroke(const QKeyEvent& press) {
    if (press.isAutoRepeat()) {
        return true;
    }
    // Events made without a time (by the program itself) never pair up.
    return keyStrokes != nullptr && press.timestamp() != 0 &&
           press.key() == keyStrokes->releasedKey && press.timestamp() == keyStrokes->releasedAt;
}

bool ShortcutStrokeRepeats() {
    return keyStrokes != nullptr && keyStrokes->shortcutRepeats;
}

} // namespace platform
