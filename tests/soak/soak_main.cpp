// The soak test on Qt's offscreen platform: a seeded random player against the real main
// window, one fresh window per game, with the wizard's rules checked after every event.
//   ROVIDEX_SOAK_EVENTS  how many events (default 20000)
//   ROVIDEX_SOAK_SEED    the player's seed (default a fixed one); "random" draws a new one
// On a failure it prints the seed and the last events, so the run can be replayed.
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "random_player.h"
#include "wizard/main_window.h"
#include "wizard/texts.h"
#include "wizard_model.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

using soak::Action;
using soak::Control;
using soak::Key;

namespace {

constexpr int kDefaultEvents = 20'000;
constexpr std::uint64_t kDefaultSeed = 1'931'021;
constexpr std::size_t kEventsShownOnFailure = 40;
// A player whose game went nowhere (a start typed wrong, a target one press already shows)
// closes the window and starts again, as a person would.
constexpr int kEventsBeforeStartingAgain = 2'500;
// Every search reads the clock once and once a progress caption; at this step a search whose
// caption reaches about 20 % lasts long enough to show its searching appearance, so both kinds
// of search happen, the same in every run.
constexpr std::chrono::milliseconds kClockStep{10};

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers qt;
    qt.setFlag(Qt::ShiftModifier, (modifiers & soak::kShift) != 0);
    qt.setFlag(Qt::ControlModifier, (modifiers & soak::kCtrl) != 0);
    qt.setFlag(Qt::AltModifier, (modifiers & soak::kAlt) != 0);
    return qt;
}

// The key code and the text that a keyboard sends for the action's key.
std::pair<Qt::Key, QString> QtKey(const Action& action) {
    const bool shift = (action.modifiers & soak::kShift) != 0;
    switch (action.key) {
    case Key::Character: {
        const QString text = QString::fromUtf8(action.text);
        const char16_t c = text.isEmpty() ? u'\0' : text.front().unicode();
        if (c >= '0' && c <= '9') {
            return {static_cast<Qt::Key>(Qt::Key_0 + (c - '0')), text};
        }
        if (c >= 1 && c <= 26) { // the control character of Ctrl and a letter
            return {static_cast<Qt::Key>(Qt::Key_A + (c - 1)), text};
        }
        return {static_cast<Qt::Key>(QChar(c).toUpper().unicode()), text};
    }
    case Key::Tab:
        return shift ? std::pair{Qt::Key_Backtab, QString()}
                     : std::pair{Qt::Key_Tab, QStringLiteral("\t")};
    case Key::Enter:
        return {Qt::Key_Return, QStringLiteral("\r")};
    case Key::Escape:
        return {Qt::Key_Escape, QString(QChar(0x1B))};
    case Key::Backspace:
        return {Qt::Key_Backspace, QStringLiteral("\b")};
    case Key::Delete:
        return {Qt::Key_Delete, QString(QChar(0x7F))};
    case Key::Insert:
        return {Qt::Key_Insert, QString()};
    case Key::Left:
        return {Qt::Key_Left, QString()};
    case Key::Right:
        return {Qt::Key_Right, QString()};
    case Key::Up:
        return {Qt::Key_Up, QString()};
    case Key::Down:
        return {Qt::Key_Down, QString()};
    case Key::Home:
        return {Qt::Key_Home, QString()};
    case Key::End:
        return {Qt::Key_End, QString()};
    case Key::Alt:
        return {Qt::Key_Alt, QString()};
    }
    return {Qt::Key_unknown, QString()};
}

// Counts the times a window was minimised: the searches that lasted long enough to show their
// searching appearance.
class MinimiseCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange &&
            static_cast<QWidget*>(watched)->isMinimized()) {
            ++count;
        }
        return false;
    }
    int count = 0;
};

class QtSoak {
public:
    explicit QtSoak(std::uint64_t playerSeed) : seed(playerSeed), player(playerSeed) {
        answering.setInterval(0);
        QObject::connect(&answering, &QTimer::timeout, [this] { AnswerMessageBox(); });
    }

    // Plays events events; false, with the failure printed, when a check failed.
    bool Run(int events);

    int windows = 0;
    int listings = 0;
    int messageBoxes = 0;
    MinimiseCounter searchesShown;

private:
    void NewWindow();
    soak::Observation Observe() const;
    QWidget* WidgetOf(Control control) const;
    QWidget* KeyboardTarget() const;
    QWidget* Window() const { return platform::WidgetOf(*form); }

    void Perform(const Action& action);
    void KeyStroke(const Action& action);
    void Click(const Action& action);
    void Drop(const Action& action);
    // Sends one event (or one press or release) and notes what it did to the rules' state;
    // returns whether a page was put up during it.
    bool Send(const std::function<void()>& send);
    void NoteIdentification(int stepBefore);
    void AnswerMessageBox();

    std::string Check();
    std::string CheckListing();
    void Report(int event, const std::string& failure) const;

    std::uint64_t seed;
    soak::RandomPlayer player;
    std::unique_ptr<wizard::TForm1> form;
    std::chrono::steady_clock::time_point clockReading{};
    soak::NextRule next;
    std::array<bool, engine::kButtonCount + 1> truthful{};
    QTimer answering;
    QPointer<QMessageBox> answeredBox;
    int answerAttempts = 0;
    std::string fault;
    int eventsInWindow = 0;
    bool windowDone = false;
    std::deque<std::string> recent;
};

bool QtSoak::Run(int events) {
    NewWindow();
    for (int event = 0; event < events; ++event) {
        if (windowDone || eventsInWindow >= kEventsBeforeStartingAgain) {
            NewWindow();
        }
        const soak::Observation seen = Observe();
        const Action action = player.NextAction(seen);
        recent.push_back("#" + std::to_string(event) + " window " + std::to_string(windows) +
                         ", step " + std::to_string(seen.step) + ": " + action.Describe());
        if (recent.size() > kEventsShownOnFailure) {
            recent.pop_front();
        }
        Perform(action);
        ++eventsInWindow;
        if (const std::string failure = Check(); !failure.empty()) {
            Report(event, failure);
            return false;
        }
    }
    return true;
}

void QtSoak::NewWindow() {
    form.reset();
    form = std::make_unique<wizard::TForm1>();
    form->SearchClock = [this] { return clockReading += kClockStep; };
    platform::WidgetOf(*form)->installEventFilter(&searchesShown);
    form->DoCreate();
    if (!QTest::qWaitForWindowExposed(Window())) {
        fault = "a new window was never shown";
    }
    QApplication::setActiveWindow(Window());
    player.NewGame();
    next = soak::NextRule();
    truthful = {};
    eventsInWindow = 0;
    windowDone = false;
    ++windows;
}

QWidget* QtSoak::WidgetOf(Control control) const {
    switch (control) {
    case Control::Window:
        return Window();
    case Control::Edit1:
        return platform::WidgetOf(*form->Edit1);
    case Control::Edit2:
        return platform::WidgetOf(*form->Edit2);
    case Control::Edit3:
        return platform::WidgetOf(*form->Edit3);
    case Control::SpinEdit1:
        return platform::WidgetOf(*form->SpinEdit1);
    case Control::Back:
        return platform::WidgetOf(*form->Button1);
    case Control::Next:
        return platform::WidgetOf(*form->Button2);
    case Control::ListBox1:
        return platform::WidgetOf(*form->ListBox1);
    }
    return Window();
}

soak::Observation QtSoak::Observe() const {
    soak::Observation seen;
    seen.step = form->State.Step;
    for (int c = 0; c < soak::kControlCount; ++c) {
        const QWidget* widget = WidgetOf(static_cast<Control>(c));
        seen.controls[static_cast<std::size_t>(c)] = {widget->isVisible(), widget->isEnabled()};
    }
    seen.edit1 = form->Edit1->Text();
    seen.maxPresses = form->SpinEdit1->Value();
    return seen;
}

QWidget* QtSoak::KeyboardTarget() const {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == Window() ? focus : Window();
}

void QtSoak::Perform(const Action& action) {
    switch (action.kind) {
    case Action::Kind::Key:
        KeyStroke(action);
        break;
    case Action::Kind::Click:
        Click(action);
        break;
    case Action::Kind::Paste: {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(action.text));
        KeyStroke(Action::Press(soak::Key::Insert, soak::kShift));
        break;
    }
    case Action::Kind::Drop:
        Drop(action);
        break;
    }
    QCoreApplication::processEvents();
}

void QtSoak::KeyStroke(const Action& action) {
    const auto [key, text] = QtKey(action);
    const Qt::KeyboardModifiers modifiers = QtModifiers(action.modifiers);
    QWidget* pressedIn = KeyboardTarget();
    Send([&] { QTest::sendKeyEvent(QTest::Press, pressedIn, key, text, modifiers); });
    // The key comes up wherever the focus is now: a Tab's release lands in the next field.
    QWidget* releasedIn = KeyboardTarget();
    const bool inChangedNumber = releasedIn == platform::WidgetOf(*form->Edit3);
    const bool pageApplied =
        Send([&] { QTest::sendKeyEvent(QTest::Release, releasedIn, key, text, modifiers); });
    if (inChangedNumber && !pageApplied) {
        next.ChangedNumberRuleRan();
    }
}

void QtSoak::Click(const Action& action) {
    QWidget* target = WidgetOf(action.target);
    const QPoint at(static_cast<int>(action.x * (target->width() - 1)),
                    static_cast<int>(action.y * (target->height() - 1)));
    // The mouse hits the innermost visible control under it, as on a screen.
    QWidget* hit = target->childAt(at);
    QWidget* receiver = hit != nullptr ? hit : target;
    const QPoint local = receiver->mapFrom(target, at);
    Send([&] { QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, local); });
}

void QtSoak::Drop(const Action& action) {
    QWidget* field = WidgetOf(action.target);
    if (auto* inner = field->findChild<QLineEdit*>()) {
        field = inner; // the spin field's text part takes what is dropped
    }
    const QPoint at(static_cast<int>(action.x * (field->width() - 1)), field->height() / 2);
    QMimeData mime;
    mime.setText(QString::fromUtf8(action.text));
    Send([&] {
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted()) {
            QApplication::sendEvent(field, &move);
        }
        if (!enter.isAccepted() || !move.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(field, &leave);
            return;
        }
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
    });
}

bool QtSoak::Send(const std::function<void()>& send) {
    const int stepBefore = form->State.Step;
    const int boxesBefore = messageBoxes;
    const rtl::AnsiString changedBefore = form->Edit3->Text();
    answering.start();
    send();
    answering.stop();
    // The offscreen platform has no window manager to give the window the keyboard back once
    // a message box has closed; a desktop does.
    if (QApplication::activeWindow() == nullptr) {
        QApplication::setActiveWindow(Window());
    }
    // A page is put up by every change of step, and again with the message that refuses an
    // identification.
    const bool pageApplied = form->State.Step != stepBefore || messageBoxes != boxesBefore;
    if (pageApplied) {
        next.PageApplied();
    } else if (form->Edit3->Text() != changedBefore) {
        next.ChangedNumberRuleRan(); // typed, pasted or dropped: the field's rule ran
    }
    NoteIdentification(stepBefore);
    return pageApplied;
}

// An identification that the wizard took must be the button's real operation when the player
// typed what the game showed, and otherwise at least an operation that gives the typed number.
void QtSoak::NoteIdentification(int stepBefore) {
    const int step = form->State.Step;
    if (!soak::IsPressButtonStep(stepBefore) || !soak::IsRestoreStep(step) ||
        soak::ButtonOfStep(step) != soak::ButtonOfStep(stepBefore)) {
        return;
    }
    const int k = soak::ButtonOfStep(step);
    const int op = form->State.ButtonOp[static_cast<std::size_t>(k)];
    const std::string typed = form->Edit3->Text();
    const std::string start = form->Edit1->Text();
    truthful[static_cast<std::size_t>(k)] = typed == player.CorrectChangedNumber(start, k);
    if (truthful[static_cast<std::size_t>(k)]) {
        const int real = player.HiddenMap()[static_cast<std::size_t>(k - 1)];
        if (op != real) {
            fault = "button " + std::to_string(k) + " was taken as operation " +
                    std::to_string(op) + " from the number it really shows, " + typed +
                    "; it performs operation " + std::to_string(real);
        }
    } else if (op < 1 || op > 6 || soak::BoardAfterOperation(start, op) != typed) {
        fault = "button " + std::to_string(k) + " was taken as operation " + std::to_string(op) +
                ", which does not turn " + start + " into " + typed;
    }
}

void QtSoak::AnswerMessageBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    if (box != answeredBox) {
        answeredBox = box;
        answerAttempts = 0;
        ++messageBoxes;
    }
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr) {
        fault = "a message box without OK: " + box->text().toStdString();
        box->done(0);
        return;
    }
    // A box that its keys did not close is closed with the mouse; the wizard only needs it
    // answered.
    if (++answerAttempts > 3) {
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
    }
    switch (player.ChooseAnswer()) {
    case soak::Answer::ClickOk:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
    case soak::Answer::Enter:
        QTest::keyClick(box, Qt::Key_Return);
        break;
    case soak::Answer::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case soak::Answer::Space:
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Space);
        break;
    }
}

std::string QtSoak::Check() {
    if (!fault.empty()) {
        return fault;
    }
    if (QApplication::activeModalWidget() != nullptr) {
        return "a modal window is still open";
    }
    for (const auto* field : {form->Edit1, form->Edit2, form->Edit3}) {
        if (!soak::IsNumberFieldText(field->Text())) {
            return "a number field holds \"" + field->Text() + "\"";
        }
    }
    const int step = form->State.Step;
    if (!soak::IsPageStep(step)) {
        return "the wizard stopped on step " + std::to_string(step) + ", which shows no page";
    }
    if (form->Caption() != wizard::texts::kTitle) {
        return "the caption is \"" + form->Caption() + "\"";
    }
    if (Window()->isMinimized() || form->FormStyle() != platform::fsNormal ||
        !(form->BorderIcons() ==
          platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize})) {
        return "the window kept its searching appearance";
    }
    if (next.Applies(step)) {
        const bool expected =
            next.Expected(step, form->Edit1->Text(), form->Edit2->Text(), form->Edit3->Text());
        if (form->Button2->Enabled() != expected) {
            return std::string("Next is ") + (expected ? "disabled" : "enabled") +
                   ", its rule says otherwise (fields \"" + form->Edit1->Text() + "\", \"" +
                   form->Edit2->Text() + "\", \"" + form->Edit3->Text() + "\")";
        }
    }
    if (step == wizard::kSolutionStep) {
        return CheckListing();
    }
    return "";
}

std::string QtSoak::CheckListing() {
    if (!form->ListBox1->Visible()) {
        return "the last step shows no listing";
    }
    std::vector<std::string> lines;
    for (int i = 0; i < form->ListBox1->Items().Count(); ++i) {
        lines.push_back(form->ListBox1->Items()[i]);
    }
    // A player who typed another button's number misled the wizard; the listing must then
    // still follow the map the wizard took.
    bool allTruthful = true;
    engine::ButtonMap taken{};
    for (int k = 1; k <= engine::kButtonCount; ++k) {
        allTruthful = allTruthful && truthful[static_cast<std::size_t>(k)];
        taken[static_cast<std::size_t>(k - 1)] = form->State.ButtonOp[static_cast<std::size_t>(k)];
    }
    const std::string listingFault =
        soak::ListingFault(lines, allTruthful ? player.HiddenMap() : taken, form->Edit1->Text(),
                           form->Edit2->Text(), form->SpinEdit1->Value());
    if (!listingFault.empty()) {
        return "the listing does not solve the game: " + listingFault;
    }
    ++listings;
    windowDone = true;
    return "";
}

void QtSoak::Report(int event, const std::string& failure) const {
    std::printf("soak: FAILED at event #%d: %s\n", event, failure.c_str());
    std::printf("soak: the last events, the failing one last:\n");
    for (const std::string& line : recent) {
        std::printf("  %s\n", line.c_str());
    }
    std::printf("soak: replay with ROVIDEX_SOAK_SEED=%llu ROVIDEX_SOAK_EVENTS=%d\n",
                static_cast<unsigned long long>(seed), event + 1);
}

QtMessageHandler qtMessages = nullptr;

// The offscreen platform says this each time a search changes the window's flags; thousands of
// such lines would bury a failure.
void DropFlagsNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        qtMessages(type, context, text);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // Offscreen unless another platform is asked for, such as a real display to watch it on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qtMessages = qInstallMessageHandler(DropFlagsNotice);
    QApplication application(argc, argv);
    platform::InitializeLookAndFeel();

    bool valid = true;
    int events = kDefaultEvents;
    if (const QByteArray text = qgetenv("ROVIDEX_SOAK_EVENTS"); !text.isEmpty()) {
        events = text.toInt(&valid);
    }
    std::uint64_t seed = kDefaultSeed;
    if (const QByteArray text = qgetenv("ROVIDEX_SOAK_SEED"); text == "random") {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) | device();
    } else if (!text.isEmpty()) {
        bool validSeed = false;
        seed = text.toULongLong(&validSeed);
        valid = valid && validSeed;
    }
    if (!valid || events < 0) {
        std::fprintf(stderr, "soak: ROVIDEX_SOAK_EVENTS takes a count, ROVIDEX_SOAK_SEED a "
                             "number or \"random\"\n");
        return 2;
    }
    std::printf("soak: seed %llu, %d events\n", static_cast<unsigned long long>(seed), events);
    std::fflush(stdout);

    const auto began = std::chrono::steady_clock::now();
    QtSoak soak(seed);
    if (!soak.Run(events)) {
        return 1;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("soak: %d windows, %d listings, %d message boxes answered, %d searches shown "
                "minimised, %.1f s\n",
                soak.windows, soak.listings, soak.messageBoxes, soak.searchesShown.count,
                took.count());
    // Thousands of events that never reach the listing have not played the wizard.
    if (events >= 5'000 && soak.listings == 0) {
        std::printf("soak: FAILED: no game reached the listing\n");
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
