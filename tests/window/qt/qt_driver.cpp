// The test driver on Qt: Qt Test's key and mouse events sent to the real widgets.
#include "driver.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <iterator>
#include <utility>
#include <vector>

namespace testing_support {
namespace {

// The waits end as soon as what they wait for happens; the bound only ends a test that would
// hang, with room for a machine loaded with other builds and tests.
constexpr int kWaitMs = 30'000;

Qt::KeyboardModifiers ModifiersOf(platform::TShiftState shift) {
    using platform::TShiftFlag;
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (shift & static_cast<int>(TShiftFlag::ssShift)) != 0);
    modifiers.setFlag(Qt::AltModifier, (shift & static_cast<int>(TShiftFlag::ssAlt)) != 0);
    modifiers.setFlag(Qt::ControlModifier, (shift & static_cast<int>(TShiftFlag::ssCtrl)) != 0);
    return modifiers;
}

// The modifier keys a stroke holds, in the order they go down, each with the modifiers held
// once it is down.
std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> ModifierKeys(platform::TShiftState shift) {
    using platform::TShiftFlag;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> held;
    Qt::KeyboardModifiers down;
    const std::pair<TShiftFlag, std::pair<Qt::Key, Qt::KeyboardModifier>> order[] = {
        {TShiftFlag::ssCtrl, {Qt::Key_Control, Qt::ControlModifier}},
        {TShiftFlag::ssAlt, {Qt::Key_Alt, Qt::AltModifier}},
        {TShiftFlag::ssShift, {Qt::Key_Shift, Qt::ShiftModifier}}};
    for (const auto& [flag, key] : order) {
        if ((shift & static_cast<int>(flag)) != 0) {
            down |= key.second;
            held.emplace_back(key.first, down);
        }
    }
    return held;
}

Qt::Key QtKey(Key key, platform::TShiftState shift) {
    switch (key) {
    case Key::Tab:
        // Qt reports Shift+Tab as a key of its own.
        return (shift & static_cast<int>(platform::TShiftFlag::ssShift)) != 0 ? Qt::Key_Backtab
                                                                              : Qt::Key_Tab;
    case Key::Enter:
        return Qt::Key_Return;
    case Key::Escape:
        return Qt::Key_Escape;
    case Key::Backspace:
        return Qt::Key_Backspace;
    case Key::Delete:
        return Qt::Key_Delete;
    case Key::Insert:
        return Qt::Key_Insert;
    case Key::Left:
        return Qt::Key_Left;
    case Key::Right:
        return Qt::Key_Right;
    case Key::Up:
        return Qt::Key_Up;
    case Key::Down:
        return Qt::Key_Down;
    case Key::Home:
        return Qt::Key_Home;
    case Key::End:
        return Qt::Key_End;
    case Key::Alt:
        return Qt::Key_Alt;
    case Key::Space:
        return Qt::Key_Space;
    }
    return Qt::Key_unknown;
}

// The key code and the text that a keyboard sends for the stroke.
std::pair<Qt::Key, QString> QtKeyOf(const WindowDriver::Keystroke& stroke) {
    const bool ctrl = (stroke.shift & static_cast<int>(platform::TShiftFlag::ssCtrl)) != 0;
    const bool shift = (stroke.shift & static_cast<int>(platform::TShiftFlag::ssShift)) != 0;
    if (stroke.letter != 0) {
        const auto key = static_cast<Qt::Key>(stroke.letter);
        if (ctrl && stroke.letter >= 'A' && stroke.letter <= 'Z') {
            return {key, QString(QChar(stroke.letter - 'A' + 1))}; // its control character
        }
        const QChar typed(stroke.letter);
        return {key, QString(shift ? typed : typed.toLower())};
    }
    if (!stroke.character.empty()) {
        // A keyboard that has the character's key, whose code is the upper-case character.
        const QString text = QString::fromUtf8(stroke.character);
        return {static_cast<Qt::Key>(text.front().toUpper().unicode()), text};
    }
    switch (stroke.key) {
    case Key::Tab:
        return {QtKey(stroke.key, stroke.shift), shift ? QString() : QStringLiteral("\t")};
    case Key::Enter:
        return {Qt::Key_Return, QStringLiteral("\r")};
    case Key::Escape:
        return {Qt::Key_Escape, QString(QChar(0x1B))};
    case Key::Backspace:
        return {Qt::Key_Backspace, QStringLiteral("\b")};
    case Key::Space:
        return {Qt::Key_Space, QStringLiteral(" ")};
    case Key::Delete:
        return {Qt::Key_Delete, QString(QChar(0x7F))};
    default:
        return {QtKey(stroke.key, stroke.shift), QString()};
    }
}

class QtDriver : public WindowDriver {
public:
    void Started(platform::TForm& form) override {
        shownWindow = platform::WidgetOf(form);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shownWindow, kWaitMs));
        QApplication::setActiveWindow(shownWindow);
    }

    void WhenFirstShown(platform::TForm& form, std::function<void()> look) override {
        firstShown = std::make_unique<FirstShown>(std::move(look));
        platform::WidgetOf(form)->installEventFilter(firstShown.get());
    }

    void Type(std::string_view text) override {
        for (char c : text) {
            if (c >= 0x20 && c < 0x7F) {
                QTest::keyPress(KeyTarget(), c);
                QTest::keyRelease(KeyTarget(), c);
                continue;
            }
            // A letter beyond ASCII comes from a key that Qt has no code for.
            const QString typed = platform::ToQString(std::string_view(&c, 1));
            QTest::sendKeyEvent(QTest::Press, KeyTarget(), Qt::Key_unknown, typed, {});
            QTest::sendKeyEvent(QTest::Release, KeyTarget(), Qt::Key_unknown, typed, {});
        }
    }

    // The release goes where the keyboard's focus is by then, as a keyboard's does: a Tab's
    // lands in the next field.
    void Press(Key key, platform::TShiftState shift) override {
        QTest::keyPress(KeyTarget(), QtKey(key, shift), ModifiersOf(shift));
        QTest::keyRelease(KeyTarget(), QtKey(key, shift), ModifiersOf(shift));
    }

    void PressLetter(char letter, platform::TShiftState shift) override {
        QTest::keyPress(KeyTarget(), Qt::Key(letter), ModifiersOf(shift));
        QTest::keyRelease(KeyTarget(), Qt::Key(letter), ModifiersOf(shift));
    }

    void KeyDown(char letter) override { QTest::keyPress(KeyTarget(), Qt::Key(letter)); }
    void KeyUp(char letter) override { QTest::keyRelease(KeyTarget(), Qt::Key(letter)); }

    void Click(platform::TControl& control) override {
        QTest::mouseClick(platform::WidgetOf(control), Qt::LeftButton);
    }

    // The field's own context menu, opened as a right click opens it, and its Paste clicked.
    void PasteFromMenu(platform::TEdit& field) override {
        // The menu's event alone: Qt Test's right press would move the field's caret first.
        const MenuPick pick = PickFromContextMenu(
            *platform::WidgetOf(field), MenuBy::EventAlone, [](const QAction& a) {
                // Qt's own entry, "&Paste" as translated, the keys after a tab.
                return a.text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste") &&
                       a.isEnabled();
            });
        EXPECT_TRUE(pick.opened) << "no context menu opened";
        EXPECT_TRUE(pick.clicked) << "the field's context menu offered no Paste";
    }

    void SetClipboard(std::string_view text) override {
        QApplication::clipboard()->setText(platform::ToQString(text));
    }
    rtl::AnsiString Clipboard() override {
        return platform::FromQString(QApplication::clipboard()->text());
    }
    rtl::AnsiString ClipboardAsHeld() override { return Clipboard(); }
    std::string_view NativeLineEnd() override { return "\n"; }

    bool ClickMenuEntry(platform::TControl& control, std::string_view caption) override {
        QWidget* widget = platform::WidgetOf(control);
        auto* area = qobject_cast<QAbstractScrollArea*>(widget);
        const MenuPick pick = PickFromContextMenu(
            area != nullptr ? *area->viewport() : *widget, MenuBy::RightClick,
            [&](const QAction& a) {
                return platform::FromQString(a.text().remove(QChar('&'))) == caption;
            });
        EXPECT_TRUE(pick.opened) << "no context menu opened";
        return pick.clicked;
    }

    // Opens the widget's context menu in its middle, with a right click (and the context menu
    // event that a window system's right click brings, where Qt Test's click has not brought
    // one already) or with that event alone, and clicks the first entry wanted picks, with the
    // mouse; a menu with none is closed again. The entry is clicked from a timer once the menu
    // is up, which runs in the menu's own loop where the menu has one.
    enum class MenuBy { RightClick, EventAlone };
    struct MenuPick {
        bool opened = false;
        bool clicked = false;
    };
    static MenuPick PickFromContextMenu(QWidget& target, MenuBy by,
                                        const std::function<bool(const QAction&)>& wanted) {
        MenuPick pick;
        QTimer picker;
        picker.setInterval(0);
        QObject::connect(&picker, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            picker.stop();
            pick.opened = true;
            for (QAction* action : menu->actions()) {
                if (wanted(*action)) {
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                                      menu->actionGeometry(action).center());
                    pick.clicked = true;
                    return;
                }
            }
            menu->close();
        });
        picker.start();
        const QPoint centre = target.rect().center();
        if (by == MenuBy::RightClick) {
            QTest::mouseClick(&target, Qt::RightButton, Qt::NoModifier, centre);
        }
        if (!pick.opened) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, centre, target.mapToGlobal(centre));
            QApplication::sendEvent(&target, &event);
        }
        // A menu that runs its own loop is done by now; one that pops up is picked from the
        // timer once it is up.
        // Whether it came in time or not, the pick says what was done.
        static_cast<void>(QTest::qWaitFor([&] { return !picker.isActive(); }, kWaitMs));
        picker.stop();
        QCoreApplication::processEvents();
        return pick;
    }

    platform::TControl* Focused(platform::TForm& form) override {
        // The window's own focus, which it keeps while another window is active. A compound
        // control (the spin field) gives the focus to a widget of its own.
        QWidget* window = platform::WidgetOf(form);
        for (QWidget* w = window->focusWidget(); w != nullptr && w != window;
             w = w->parentWidget()) {
            if (platform::TControl* control = platform::ControlOf(w)) {
                return control;
            }
        }
        return nullptr;
    }

    void MinimiseAndRestore(platform::TForm& form) override {
        // A window manager changes the native window's state and activates the restored
        // window; Qt reports both to the widget as the window system's own events.
        QWidget* window = platform::WidgetOf(form);
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        handle->setWindowStates(Qt::WindowMinimized);
        EXPECT_TRUE(QTest::qWaitFor([window] { return window->isMinimized(); }, kWaitMs))
            << "the window was not minimised";
        handle->setWindowStates(Qt::WindowNoState);
        handle->requestActivate();
        EXPECT_TRUE(QTest::qWaitFor(
            [window] { return !window->isMinimized() && QApplication::activeWindow() == window; },
            kWaitMs))
            << "the window was not restored and active";
    }

    void FocusWindowItself(platform::TForm& form) override {
        QWidget* window = platform::WidgetOf(form);
        if (QWidget* focused = window->focusWidget()) {
            focused->clearFocus();
        }
        window->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action) override {
        std::vector<SeenMessage> seen;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&seen] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back(Describe(*box));
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start();
        action();
        timer.stop();
        return seen;
    }

    // The modifiers go down first and come up after the key, as a keyboard sends them, each to
    // whatever has the focus by then: a field runs its key-up rule on their releases too.
    void KeystrokeDown(const Keystroke& stroke) override {
        const auto [key, text] = QtKeyOf(stroke);
        const Qt::KeyboardModifiers modifiers = ModifiersOf(stroke.shift);
        for (const auto& [modifier, held] : ModifierKeys(stroke.shift)) {
            QTest::sendKeyEvent(QTest::Press, KeyTarget(), modifier, QString(), held);
            QCoreApplication::processEvents();
        }
        QTest::sendKeyEvent(QTest::Press, KeyTarget(), key, text, modifiers);
        QCoreApplication::processEvents();
        // Qt on X11 reports each automatic repeat of a held key as a release and a press, both
        // marked as the repeat, to whatever has the focus by then.
        for (int i = 0; i < stroke.repeats; ++i) {
            QTest::simulateEvent(KeyTarget(), false, key, modifiers, text, true);
            QTest::simulateEvent(KeyTarget(), true, key, modifiers, text, true);
            QCoreApplication::processEvents();
        }
    }

    platform::TControl* KeystrokeUp(platform::TForm& form, const Keystroke& stroke) override {
        const auto [key, text] = QtKeyOf(stroke);
        QWidget* target = KeyTarget();
        platform::TControl* reached = ControlContaining(form, target);
        QTest::sendKeyEvent(QTest::Release, target, key, text, ModifiersOf(stroke.shift));
        QCoreApplication::processEvents();
        const auto held = ModifierKeys(stroke.shift);
        for (auto it = held.rbegin(); it != held.rend(); ++it) {
            // A modifier's release reports the modifiers still held once it is up.
            const Qt::KeyboardModifiers still =
                std::next(it) != held.rend() ? std::next(it)->second : Qt::NoModifier;
            QTest::sendKeyEvent(QTest::Release, KeyTarget(), it->first, QString(), still);
            QCoreApplication::processEvents();
        }
        return reached;
    }

    void ClickAt(platform::TForm& form, platform::TControl* control, double x, double y) override {
        QWidget* window = platform::WidgetOf(form);
        QWidget* area = control != nullptr ? platform::WidgetOf(*control) : window;
        const QPoint at = area->mapTo(window, QPoint(static_cast<int>(x * (area->width() - 1)),
                                                     static_cast<int>(y * (area->height() - 1))));
        // The mouse hits the innermost shown widget under it, as on a screen.
        QWidget* hit = window->childAt(at);
        QWidget* receiver = hit != nullptr ? hit : window;
        QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, receiver->mapFrom(window, at));
        QCoreApplication::processEvents();
    }

    void DoubleClickAt(platform::TForm& form, platform::TControl* control, double x,
                       double y) override {
        QWidget* window = platform::WidgetOf(form);
        QWidget* area = control != nullptr ? platform::WidgetOf(*control) : window;
        const QPoint at = area->mapTo(window, QPoint(static_cast<int>(x * (area->width() - 1)),
                                                     static_cast<int>(y * (area->height() - 1))));
        // Through the window, as the mouse's own events come: Qt finds the widget under the
        // point, and sees the second press come within the double-click time, so that the
        // widget gets it as a MouseButtonDblClick.
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        QCoreApplication::processEvents();
    }

    void DropText(platform::TControl& control, std::string_view utf8, double x, double y) override {
        QWidget* field = platform::WidgetOf(control);
        if (auto* inner = field->findChild<QLineEdit*>()) {
            field = inner; // the spin field's text part takes what is dropped
        }
        const QPoint at(static_cast<int>(x * (field->width() - 1)),
                        static_cast<int>(y * (field->height() - 1)));
        QMimeData mime;
        mime.setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted()) {
            QApplication::sendEvent(field, &move);
        }
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(field, &leave);
        } else {
            QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
        }
        QCoreApplication::processEvents();
    }

    void SetClipboardUtf8(std::string_view utf8) override {
        QApplication::clipboard()->setText(
            QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    }

    std::vector<SeenMessage> AnsweringMessages(const std::function<void()>& action,
                                               const std::function<Answer()>& choose) override {
        std::vector<SeenMessage> seen;
        QPointer<QMessageBox> current;
        int answers = 0;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            if (box != current) {
                current = box;
                answers = 0;
                seen.push_back(Describe(*box));
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (ok == nullptr) {
                ADD_FAILURE() << "a message box without OK: " << box->text().toStdString();
                box->done(0);
                return;
            }
            if (++answers > 3) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
            switch (choose()) {
            case Answer::ClickOk:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
            case Answer::Enter:
                QTest::keyClick(box, Qt::Key_Return);
                break;
            case Answer::Escape:
                QTest::keyClick(box, Qt::Key_Escape);
                break;
            case Answer::Space:
                QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box,
                                Qt::Key_Space);
                break;
            }
        });
        timer.start();
        action();
        timer.stop();
        // The offscreen platform has no window manager to give the window the keyboard back
        // once a message box has closed; a desktop does.
        if (QApplication::activeWindow() == nullptr && shownWindow != nullptr) {
            QApplication::setActiveWindow(shownWindow);
        }
        return seen;
    }

    void
    AnsweringMessagesAsTheyOpen(platform::TForm& form, const std::function<void()>& action,
                                const std::function<void(const OpenedMessage&)>& opened) override {
        QWidget* window = platform::WidgetOf(form);
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [window, &opened] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            opened({Describe(*box), box->parentWidget() == window, window->isMinimized(),
                    platform::FromQString(window->windowTitle())});
            box->button(QMessageBox::Ok)->click();
        });
        timer.start();
        action();
        timer.stop();
    }

    Appearance AppearanceOf(platform::TForm& form) override {
        QWidget* window = platform::WidgetOf(form);
        const Qt::WindowFlags flags = window->windowFlags();
        return {window->isMinimized(), flags.testFlag(Qt::WindowStaysOnTopHint),
                flags.testFlag(Qt::WindowMinimizeButtonHint),
                flags.testFlag(Qt::WindowSystemMenuHint), window->isVisible()};
    }

    bool Active(platform::TForm& form) override {
        return QApplication::activeWindow() == platform::WidgetOf(form);
    }

    std::unique_ptr<CaptionRecord> RecordCaptions(platform::TForm& form) override {
        return std::make_unique<QtCaptionRecord>(*this, form);
    }

    rtl::AnsiString AccessibleName(platform::TControl& control) override {
        return platform::FromQString(platform::WidgetOf(control)->accessibleName());
    }

    int TextWidth(platform::TControl& control, std::string_view text) override {
        return platform::WidgetOf(control)->fontMetrics().horizontalAdvance(
            platform::ToQString(text));
    }

    int TextAreaWidth(platform::TControl& control) override {
        return platform::WidgetOf(control)->contentsRect().width();
    }

    bool Minimised(platform::TForm& form) override {
        return platform::WidgetOf(form)->isMinimized();
    }

    bool MessageBoxOpen() override { return QApplication::activeModalWidget() != nullptr; }

    rtl::AnsiString HintOver(platform::TForm& form, platform::TControl* control) override {
        QWidget* widget =
            control != nullptr ? platform::WidgetOf(*control) : platform::WidgetOf(form);
        QToolTip::hideText();
        const QPoint inside = widget->rect().center();
        QHelpEvent request(QEvent::ToolTip, inside, widget->mapToGlobal(inside));
        QApplication::sendEvent(widget, &request);
        QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        shown.replace(QChar('\n'), QChar('\r'));
        return platform::FromQString(shown);
    }

    Bounds BoundsOf(platform::TControl& control) override {
        const QRect r = platform::WidgetOf(control)->geometry();
        return {r.left(), r.top(), r.width(), r.height()};
    }
    Bounds ClientBounds(platform::TForm& form) override {
        const QRect r = platform::WidgetOf(form)->rect();
        return {r.left(), r.top(), r.width(), r.height()};
    }

    int DistanceFromScreenCentre(platform::TForm& form) override {
        QWidget* window = platform::WidgetOf(form);
        const QPoint off =
            window->frameGeometry().center() - window->screen()->availableGeometry().center();
        return std::max(std::abs(off.x()), std::abs(off.y()));
    }

    bool FixedSizeWithoutMaximise(platform::TForm& form) override {
        QWidget* window = platform::WidgetOf(form);
        return window->minimumSize() == window->maximumSize() &&
               !window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }

    bool HasIcon(platform::TForm& form) override {
        return !platform::WidgetOf(form)->windowIcon().isNull();
    }

    WindowSpeech SpokenWindow(platform::TForm& form) override {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(form));
        if (window == nullptr) {
            return {};
        }
        return {window->role() == QAccessible::Dialog,
                platform::FromQString(window->text(QAccessible::Name)),
                platform::FromQString(window->text(QAccessible::Description))};
    }

    rtl::AnsiString SpokenDescription(platform::TControl& control) override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(WidgetOf(control));
        return accessible != nullptr
                   ? platform::FromQString(accessible->text(QAccessible::Description))
                   : rtl::AnsiString();
    }

    // Pictures drawn at another display scale than 100 % go into a folder of their own, such
    // as pictures/scale-200.
    void SavePicture(platform::TForm& form, const std::string& name) override {
        QString folder = QCoreApplication::applicationDirPath() + "/pictures";
        const qreal ratio = platform::WidgetOf(form)->devicePixelRatioF();
        if (!qFuzzyCompare(ratio, 1.0)) {
            folder += QStringLiteral("/scale-%1").arg(qRound(ratio * 100));
        }
        QDir().mkpath(folder);
        platform::WidgetOf(form)->grab().save(folder + "/" + QString::fromStdString(name) + ".png");
    }

private:
    // The form's control that the widget belongs to, or nullptr.
    static platform::TControl* ControlContaining(platform::TForm& form, QWidget* widget) {
        QWidget* window = platform::WidgetOf(form);
        for (QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
            if (platform::TControl* control = platform::ControlOf(w)) {
                return control;
            }
        }
        return nullptr;
    }

    static SeenMessage Describe(const QMessageBox& box) {
        QString text = box.text();
        text.replace(QChar('\n'), QChar('\r'));
        return {box.icon() == QMessageBox::Critical, platform::FromQString(text),
                platform::FromQString(box.windowTitle())};
    }

    // Where key events go: the focused widget. A player whose window lost the activation to
    // a closed message box clicks it first.
    QWidget* KeyTarget() {
        if (QApplication::focusWidget() == nullptr && shownWindow != nullptr) {
            QApplication::setActiveWindow(shownWindow);
        }
        if (QWidget* focused = QApplication::focusWidget()) {
            return focused;
        }
        return shownWindow;
    }

    // Qt tells the widget of each new title once it is set.
    class QtCaptionRecord : public CaptionRecord, public QObject {
    public:
        QtCaptionRecord(QtDriver& owner, platform::TForm& watched)
            : driver(owner), form(watched), window(platform::WidgetOf(watched)) {
            window->installEventFilter(this);
        }
        ~QtCaptionRecord() override { window->removeEventFilter(this); }
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::WindowTitleChange) {
                changes.push_back(
                    {platform::FromQString(window->windowTitle()), driver.AppearanceOf(form)});
            }
            return false;
        }

    private:
        QtDriver& driver;
        platform::TForm& form;
        QWidget* window;
    };

    // Qt sends the show event before the window appears.
    class FirstShown : public QObject {
    public:
        explicit FirstShown(std::function<void()> see) : look(std::move(see)) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Show && look) {
                const std::function<void()> seen = std::move(look);
                look = nullptr;
                watched->removeEventFilter(this);
                seen();
            }
            return false;
        }

    private:
        std::function<void()> look;
    };

    QWidget* shownWindow = nullptr;
    std::unique_ptr<FirstShown> firstShown;
};

} // namespace

std::unique_ptr<WindowDriver> MakeDriver() {
    return std::make_unique<QtDriver>();
}

} // namespace testing_support
