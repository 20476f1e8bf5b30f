// The form: a fixed-size window of its own. Every key of the window comes in here first and
// goes to the input rules (platform/input.h); the form does what they answer.
#include "platform/forms.h"

#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/input.h"
#include "platform/qt/fonts.h"
#include "platform/qt/hint.h"
#include "platform/qt/keys.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>

namespace platform {
namespace {

// QWidget::setWindowFlags would recreate the native window, hiding it and losing its
// activation; the window system takes the new flags on the live window instead.
void SetFlag(QWidget& window, Qt::WindowType flag, bool on) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(flag) == on) {
        return;
    }
    flags.setFlag(flag, on);
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

QAccessibleInterface* FormAccessible(const QString& className, QObject* object);

// Hands every key of the window to the input rules, whichever of its widgets has the focus,
// before that widget sees it. It watches the window and each control's widgets themselves,
// not the application's events: Qt's bridge to the screen readers takes each key from those
// first, and hands it on once the reader has heard it (so that it says what the key did).
class KeyRouter : public QObject {
public:
    KeyRouter(TForm& owner, QWidget& formWindow) : form(owner), window(formWindow) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            TakesKeyFirst(*watched)) {
            auto& key = static_cast<QKeyEvent&>(*event);
            if (event->type() == QEvent::KeyPress) {
                return KeyPressed(key, static_cast<QWidget&>(*watched));
            }
            // Not the keyboard's repeats of a held key.
            if (!key.isAutoRepeat()) {
                KeyUp(ControlContaining(static_cast<QWidget*>(watched)),
                      static_cast<std::uint16_t>(key.key() & 0xFFFF), ShiftOf(key.modifiers()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Whether a key event sent to the object is the one the window's keyboard focus gets first:
    // Qt hands a key that a widget leaves on to its parents, which are watched too.
    bool TakesKeyFirst(const QObject& watched) const {
        const QWidget* focus = QApplication::focusWidget();
        return &watched == focus || (focus == nullptr && &watched == &window);
    }

    // A key went down: the input rules decide, and the answer says whether Qt goes on.
    bool KeyPressed(QKeyEvent& press, QWidget& receiver) {
        TControl* focused = ControlContaining(&receiver);
        const KeyAnswer answer = KeyDown(form, focused, KeyPressOf(press));
        switch (answer.action) {
        case KeyAction::Handled:
            press.accept();
            return true;
        case KeyAction::Type:
            // A text field takes it here, past its text check; the spin field as Qt types.
            return focused != nullptr && TypeIntoField(*focused, press, answer.typed);
        case KeyAction::Default:
            break;
        }
        return false;
    }

    TForm& form;
    QWidget& window;
};

class FormWidget : public QWidget {
public:
    FormWidget(TForm& owner, Qt::WindowFlags flags) : QWidget(nullptr, flags), form(owner) {
        static const bool installed = (QAccessible::installFactory(FormAccessible), true);
        (void)installed;
        WatchKeyStrokes();
        installEventFilter(&keys);
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->installEventFilter(this);
        }
    }

    KeyRouter& Keys() { return keys; }

    void Minimise() {
        setWindowState(windowState() | Qt::WindowMinimized);
        minimiseUnreported = isVisible();
        restoredBeforeReport = false;
        hiddenSinceMinimise = false;
    }

    void Restore() {
        if (!windowState().testFlag(Qt::WindowMinimized)) {
            return;
        }
        setWindowState(windowState() & ~Qt::WindowMinimized);
        // A restored window takes the keyboard again, so the player can type at once.
        if (isVisible()) {
            activateWindow();
        }
        restoredBeforeReport = minimiseUnreported;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == windowHandle()) {
            FollowExposure(*windowHandle());
        }
        return QWidget::eventFilter(watched, event);
    }

    // Qt's own hand-over from a focused control that is hidden or disabled, and its walk when
    // the window is active again on a control that cannot have the focus, come up here: the
    // neutral tab order decides. Tab and Shift+Tab themselves go through the input rules.
    bool focusNextPrevChild(bool next) override {
        TControl* to = NextInTabOrder(form, ControlContaining(focusWidget()), !next);
        if (to == nullptr) {
            return false;
        }
        GiveFocus(*to, FocusEntry::Program);
        return true;
    }

    // The window takes the font for the scale of the screen it is on, when it is first shown
    // and whenever it moves to another screen.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Polish || event->type() == QEvent::ScreenChangeInternal) {
            FollowDisplayScale(*this);
        }
        return QWidget::event(event);
    }

    void changeEvent(QEvent* event) override {
        // Only the window system's own reports are spontaneous; the program's requests are not.
        if (event->type() == QEvent::WindowStateChange && event->spontaneous() && isMinimized() &&
            minimiseUnreported) {
            minimiseUnreported = false;
            if (restoredBeforeReport) {
                restoredBeforeReport = false;
                Restore();
            }
        }
        QWidget::changeEvent(event);
    }

private:
    // A window manager that acts on the minimise after the program's restore has reached it
    // hides the window and shows it again; the window system may read the state only once the
    // window is back and report nothing. Once the window has been hidden and shown again, every
    // report of the program's minimise has come, and a later one is the player's own.
    void FollowExposure(const QWindow& handle) {
        if (!minimiseUnreported) {
            return;
        }
        if (!handle.isExposed()) {
            hiddenSinceMinimise = true;
        } else if (hiddenSinceMinimise && !windowState().testFlag(Qt::WindowMinimized)) {
            minimiseUnreported = false;
            restoredBeforeReport = false;
        }
    }

    TForm& form;
    KeyRouter keys{form, *this};
    // When the program restores the window before the window manager has reported it
    // minimised, the late report would leave the window minimised; it is restored again then.
    bool minimiseUnreported = false;
    bool restoredBeforeReport = false;
    bool hiddenSinceMinimise = false;
};

// Says a text to a screen reader by appearing: an empty, see-through widget in the form's
// corner that a reader knows as a notification named by the text. It takes no focus, no
// mouse and draws nothing.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* form) : QWidget(form) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

// Screen readers take a plain top-level widget for a filler and read its tooltip as its
// description. The window is a dialog: its name is its caption, its description only what
// the program sets, and readers apply their dialog rules (reading its static texts) to it.
QAccessibleInterface* FormAccessible(const QString& /*className*/, QObject* object) {
    if (auto* form = dynamic_cast<FormWidget*>(object)) {
        return new QAccessibleWidget(form, QAccessible::Dialog);
    }
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new AnnouncerAccessible(announcer);
    }
    return nullptr;
}

} // namespace

void RouteKeys(const TForm& form, QWidget& widget) {
    QObject* router = &static_cast<FormWidget&>(*WidgetOf(form)).Keys();
    widget.installEventFilter(router);
    for (QWidget* part : widget.findChildren<QWidget*>()) {
        part->installEventFilter(router);
    }
}

void Announce(QWidget& window, const QString& text) {
    Announcer* announcer = nullptr;
    for (QObject* child : window.children()) {
        if (auto* found = dynamic_cast<Announcer*>(child)) {
            announcer = found;
        }
    }
    if (announcer == nullptr) {
        announcer = new Announcer(&window);
    }
    announcer->hide();
    announcer->setAccessibleName(text);
    announcer->show(); // a reader speaks a notification as it appears
}

namespace qt {
namespace {

void Open(TForm& form, int clientWidth, int clientHeight) {
    form.AttachNative(std::make_unique<TForm::Native>(
        new FormWidget(form, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                 Qt::WindowCloseButtonHint)));
    WidgetOf(form)->setFixedSize(clientWidth, clientHeight);
    PrepareHint(*WidgetOf(form));
}

void ApplyCaption(TForm& form) {
    WidgetOf(form)->setWindowTitle(ToQString(form.Caption()));
}

void SetAccessibleDescription(TForm& form, const rtl::AnsiString& description) {
    WidgetOf(form)->setAccessibleDescription(ToQString(description));
}

void Show(TForm& form) {
    TForm::Native& native = form.GetNative();
    QWidget& window = *native.widget;
    if (!native.centred) {
        native.centred = true;
        if (const QScreen* screen = window.screen()) {
            QRect frame = window.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window.move(frame.topLeft());
        }
    }
    window.show();
}

void ApplyWindowState(TForm& form) {
    auto& window = static_cast<FormWidget&>(*WidgetOf(form));
    if (form.WindowState() == wsMinimized) {
        window.Minimise();
    } else {
        window.Restore();
    }
}

void ApplyBorderIcons(TForm& form) {
    SetFlag(*WidgetOf(form), Qt::WindowMinimizeButtonHint, form.BorderIcons().Contains(biMinimize));
}

void ApplyFormStyle(TForm& form) {
    SetFlag(*WidgetOf(form), Qt::WindowStaysOnTopHint, form.FormStyle() == fsStayOnTop);
}

// A desktop window is closed only on purpose (its close box, Alt+F4), so it asks nothing first.
void ApplyWorkInProgress(TForm& /*form*/) {}

// Qt's own focus chain follows the tab order too, for what Qt walks itself (a reactivated
// window whose focused control was hidden meanwhile).
void ApplyTabOrder(TForm& form) {
    const TControl* previous = nullptr;
    for (const TControl* control : form.TabOrder()) {
        if (previous != nullptr) {
            QWidget::setTabOrder(WidgetOf(*previous), WidgetOf(*control));
        }
        previous = control;
    }
}

} // namespace
} // namespace qt

const FormFunctions kFormFunctions{
    .attach = qt::Open,
    .release = DeleteNative<TForm::Native>,
    .applyCaption = qt::ApplyCaption,
    .applyHint = qt::ApplyHint,
    .setAccessibleDescription = qt::SetAccessibleDescription,
    .show = qt::Show,
    .applyWindowState = qt::ApplyWindowState,
    .applyBorderIcons = qt::ApplyBorderIcons,
    .applyFormStyle = qt::ApplyFormStyle,
    .applyWorkInProgress = qt::ApplyWorkInProgress,
    .applyTabOrder = qt::ApplyTabOrder,
};

} // namespace platform
