// TEdit: a QLineEdit whose keys, changes and focus go through the input rules
// (platform/input.h): a typed character reaches it once the key filter has passed it, text
// arriving otherwise is taken only when the field's text check takes the new text, and a whole
// text pasted or dropped (Shift+Insert, the context menu, a drop, the middle click of X's
// primary selection) goes to the rules before the field puts it in. Screen readers see it
// through an accessible text of its own (EditAccessible).
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <optional>

namespace platform {
namespace qt {
namespace {

// Lets the field take a new text as the input rules say (TakesText): typed characters have
// passed the key filter already.
class FilterValidator : public QValidator {
public:
    FilterValidator(const TEdit& field, const bool& typing, QObject* parent)
        : QValidator(parent), owner(field), typingNow(typing) {}

    State validate(QString& input, int& /*pos*/) const override {
        return TakesText(owner, FromQString(input), typingNow) ? Acceptable : Invalid;
    }

private:
    const TEdit& owner;
    const bool& typingNow;
};

class EditWidget : public QLineEdit {
public:
    EditWidget(TEdit& control, QWidget* parent) : QLineEdit(parent), owner(control) {
        setValidator(new FilterValidator(owner, typing, this));
        connect(this, &QLineEdit::textEdited, this, [this] { TextChanged(owner); });
    }

    QRect CaretRect() const { return cursorRect(); }

    // The character of the key, or the one the key filter typed in its place, goes in past
    // the text check.
    void Type(QKeyEvent& event, char typed) {
        typing = true;
        if (typed == TypedCharacter(StrokeOf(event))) {
            QLineEdit::keyPressEvent(&event);
        } else {
            QKeyEvent changed(event.type(), Qt::Key_unknown, Qt::NoModifier,
                              ToQString(std::string_view(&typed, 1)));
            QLineEdit::keyPressEvent(&changed);
            event.setAccepted(changed.isAccepted());
        }
        typing = false;
    }

protected:
    // Qt selects the text itself on Tab, Shift+Tab and a shortcut; the rules say for every
    // way in.
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (FocusEntered(owner, EntryOf(event->reason()))) {
            selectAll();
        }
    }

    // A key that went down here and is released elsewhere (a held Tab's repeat) is not the
    // field's any more.
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        FocusLeft(owner);
    }

    // The keys that the input rules leave to Qt. Ctrl+V never comes here: the key filter
    // discards it.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Paste) && TakenWhole(QClipboard::Clipboard)) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    // Qt's own menu, its Paste going through the rules first.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        if (menu == nullptr) {
            return;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions()) {
            // Qt names its entry "&Paste", translated, and the keys after a tab.
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
                action->disconnect(this);
                connect(action, &QAction::triggered, this, [this] {
                    if (!TakenWhole(QClipboard::Clipboard)) {
                        paste();
                    }
                });
            }
        }
        menu->popup(event->globalPos());
    }

    void dropEvent(QDropEvent* event) override {
        const QMimeData* mime = event->mimeData();
        if (event->source() != this && mime != nullptr && mime->hasText() &&
            TakenWhole(mime->text())) {
            // Copied, never moved: a field it was dragged from keeps its text.
            event->setDropAction(Qt::CopyAction);
            event->accept();
            QDragLeaveEvent over; // the drop's caret goes
            QLineEdit::dragLeaveEvent(&over);
            return;
        }
        QLineEdit::dropEvent(event);
    }

    // X's middle click pastes the primary selection.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::MiddleButton && !isReadOnly() &&
            QGuiApplication::clipboard()->supportsSelection() &&
            TakenWhole(QClipboard::Selection)) {
            event->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(event);
    }

private:
    // A whole text about to be pasted or dropped goes to the input rules before QLineEdit puts
    // it in, whose maximum length would cut it first. True: the rules took it or refused it,
    // and the field's own paste is left out.
    bool TakenWhole(const QString& text) {
        return !text.isEmpty() && Pasted(owner, FromQString(text));
    }
    bool TakenWhole(QClipboard::Mode mode) {
        return TakenWhole(QGuiApplication::clipboard()->text(mode));
    }

    TEdit& owner;
    // Set while a typed character goes in, which the text check leaves alone.
    bool typing = false;
};

// The field as a screen reader reads it. Qt 6.4's own accessible line edit reports every text
// attribute run as empty (from the offset to the same offset); Orca joins those runs into one
// that ends before the last character and so reads "12345" for 123450. Here the field's text
// is one run from its first character to its last. Qt's word and sentence boundaries also never
// return for the offset just past the text, where the caret of a filled field stands; there
// they are taken from the last character.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(EditWidget* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // ---- QAccessibleTextInterface ----

    QString text(int startOffset, int endOffset) const override {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        // One run of no attributes over the whole text, offsets out of it getting an empty one.
        const bool inside = offset >= 0 && offset < count;
        *startOffset = inside ? 0 : offset;
        *endOffset = inside ? count : offset;
        return {};
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return QAccessibleTextInterface::textAtOffset(WithinText(offset, boundary), boundary,
                                                      startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return QAccessibleTextInterface::textBeforeOffset(CaretFor(offset), boundary, startOffset,
                                                          endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return QAccessibleTextInterface::textAfterOffset(CaretFor(offset), boundary, startOffset,
                                                         endOffset);
    }

    QRect characterRect(int offset) const override {
        // The field's text starts where the caret stands less the text before the caret.
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size()) {
            return {};
        }
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect caret = edit()->CaretRect();
        const int textLeft =
            caret.center().x() - metrics.horizontalAdvance(text.left(cursorPosition()));
        const QRect local(textLeft + metrics.horizontalAdvance(text.left(offset)), caret.top(),
                          metrics.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int /*endIndex*/) override {
        edit()->setCursorPosition(startIndex);
    }

    // ---- QAccessibleEditableTextInterface: a change the field's check refuses is not made ----

    void deleteText(int startOffset, int endOffset) override {
        Change(edit()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override {
        Change(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        Change(edit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    EditWidget* edit() const { return static_cast<EditWidget*>(widget()); }

    // Qt's boundaries take -2 for the caret.
    int CaretFor(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    int WithinText(int offset, QAccessible::TextBoundaryType boundary) const {
        offset = CaretFor(offset);
        const int count = characterCount();
        const bool fromLastCharacter = boundary == QAccessible::WordBoundary ||
                                       boundary == QAccessible::SentenceBoundary ||
                                       boundary == QAccessible::ParagraphBoundary;
        return fromLastCharacter && count > 0 && offset >= count ? count - 1 : offset;
    }

    void Change(QString text) {
        int position = 0;
        const QValidator* validator = edit()->validator();
        if (edit()->isReadOnly() || text.size() > edit()->maxLength() ||
            (validator && validator->validate(text, position) != QValidator::Acceptable)) {
            return;
        }
        edit()->setText(text);
    }
};

QAccessibleInterface* EditAccessibleFactory(const QString& className, QObject* object) {
    // EditWidget has no meta-object of its own, so Qt asks for it by QLineEdit's name.
    if (className == QLatin1String("QLineEdit")) {
        if (auto* edit = dynamic_cast<EditWidget*>(object)) {
            return new EditAccessible(edit);
        }
    }
    return nullptr;
}

void Attach(TEdit& edit) {
    static const bool factoryInstalled = (QAccessible::installFactory(EditAccessibleFactory), true);
    (void)factoryInstalled;
    edit.AttachNative(MakeNative(edit, new EditWidget(edit, WidgetOf(edit.Owner()))));
}

rtl::AnsiString Text(const TEdit& edit) {
    return FromQString(As<EditWidget>(edit).text());
}

void SetText(TEdit& edit, const rtl::AnsiString& text) {
    As<EditWidget>(edit).setText(ToQString(text));
}

void SetMaxLength(TEdit& edit, int length) {
    As<EditWidget>(edit).setMaxLength(length);
}

} // namespace
} // namespace qt

bool TypeIntoField(TControl& control, QKeyEvent& event, char typed) {
    auto* edit = dynamic_cast<TEdit*>(&control);
    if (edit == nullptr) {
        return false;
    }
    As<qt::EditWidget>(*edit).Type(event, typed);
    return true;
}

const EditFunctions kEditFunctions{
    .attach = qt::Attach,
    .text = qt::Text,
    .setText = qt::SetText,
    .setMaxLength = qt::SetMaxLength,
};

} // namespace platform
