// The controls the window is made of, each a Qt widget with the operations the window code
// uses by name: text or caption in code page 1252, Enabled, Visible, SetFocus, and the events
// the window handles. Qt does the drawing, focus, mnemonics and tooltips.
#pragma once

#include "rtl/sysutils.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <cstdint>
#include <functional>

namespace platform {

using TObject = QObject;

// Modifier keys held during a key event.
enum class TShiftFlag : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = std::uint8_t; // a set of TShiftFlag bits

using TNotifyEvent = std::function<void(TObject* sender)>;
// The typed character, in code page 1252; setting it to 0 discards it.
using TKeyPressEvent = std::function<void(TObject* sender, char& key)>;
// The released key's virtual-key code and the modifiers held.
using TKeyEvent = std::function<void(TObject* sender, std::uint16_t& key, TShiftState shift)>;

// What every control shares; Base is the Qt widget it is made of.
template <class Base> class TControl : public Base {
public:
    explicit TControl(QWidget* parent) : Base(parent) {}

    bool Enabled() const { return this->isEnabled(); }
    void SetEnabled(bool enabled) { this->setEnabled(enabled); }
    bool Visible() const { return !this->isHidden(); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    void SetFocus() { this->setFocus(Qt::OtherFocusReason); }
    // Position and size in pixels of a 96 dpi screen, in the parent's client area.
    void SetBounds(int left, int top, int width, int height) {
        this->setGeometry(left, top, width, height);
    }
};

// A line of text of fixed size. A caption wider than the label is drawn narrowed
// horizontally just enough to fit, never cut off.
class TLabel : public TControl<QLabel> {
public:
    explicit TLabel(QWidget* parent);

    rtl::AnsiString Caption() const;
    void SetCaption(const rtl::AnsiString& caption);
    // The label whose caption holds an ampersand moves the focus into this control on
    // Alt and the letter after it.
    void SetFocusControl(QWidget* control);

    // The factor by which the caption is narrowed to fit: 1 when it fits as it is.
    double HorizontalScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString DisplayedText() const;
};

// A one-line text field. OnKeyPress sees every character that typing produces, control
// characters included, before the field does; keys that produce none (arrows, Home, End,
// Delete, Shift+Insert, Ctrl+Insert, Shift+Delete) and Tab go their usual way.
class TEdit : public TControl<QLineEdit> {
public:
    explicit TEdit(QWidget* parent);

    rtl::AnsiString Text() const;
    void SetText(const rtl::AnsiString& text);
    void SetMaxLength(int length) { setMaxLength(length); }

    // Text that arrives other than by typing (pasting, dropping) is taken only when the
    // field's whole new text passes accepts; otherwise the field keeps its text. Texts set by
    // the program are not checked.
    void SetTextFilter(std::function<bool(const rtl::AnsiString&)> accepts);

    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    // After the player changed the text by any means: typing, pasting, dropping, the context
    // menu. Not after SetText.
    TNotifyEvent OnEdited;

    // The character a key press types, as the key filter sees it, or 0 when it types none.
    static char TypedCharacter(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

class TButton : public TControl<QPushButton> {
public:
    explicit TButton(QWidget* parent);

    rtl::AnsiString Caption() const;
    void SetCaption(const rtl::AnsiString& caption);

    TNotifyEvent OnClick;

protected:
    // The accelerator clicks the button at once, without moving the focus.
    bool event(QEvent* event) override;
    // While a button has the focus, an accelerator's letter works without Alt too.
    void keyPressEvent(QKeyEvent* event) override;
};

// An integer field with spin buttons between MinValue and MaxValue.
class TSpinEdit : public TControl<QSpinBox> {
public:
    explicit TSpinEdit(QWidget* parent);

    void SetRange(int minValue, int maxValue);
    void SetMaxLength(int length);

    // The number the field's text stands for, kept within the bounds; a text that is no
    // number reads as MinValue.
    int Value() const;
    void SetValue(int value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A list of lines; Ctrl+C (or the platform's Copy key) copies all of them.
class TListBox : public TControl<QListWidget> {
public:
    class TStrings {
    public:
        explicit TStrings(TListBox& list) : owner(list) {}
        void Add(const rtl::AnsiString& line);
        int Count() const { return owner.count(); }
        rtl::AnsiString operator[](int index) const;

    private:
        TListBox& owner;
    };

    explicit TListBox(QWidget* parent);

    void Clear() { clear(); }
    TStrings& Items() { return items; }
    void SetItemHeight(int height) { itemHeight = height; }

    // All lines, one per line, as they are put on the clipboard.
    QString AllLines() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TStrings items{*this};
    int itemHeight = 13;
};

} // namespace platform
