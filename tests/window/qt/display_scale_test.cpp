// The window at the display scales a desktop offers. Qt takes the scale when the application
// starts, so each scale runs in a fresh copy of this program. The tests of WindowAtScale and
// MainWindow hold at any scale: they run here at the test run's own scale (100 % unless told
// otherwise) and again in a copy at every other scale, on a screen large enough for the window.
#include "case_name.h"
#include "child_process.h"
#include "identity_map.h"
#include "ink.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/qt/native.h"
#include "simulated_game.h"
#include "window_fixture.h"
#include "wizard/texts.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using testing_support::EnvironmentChange;
using testing_support::Ink;
using testing_support::InkOf;
using testing_support::WindowTest;
using wizard::TButton;
using wizard::TEdit;
using wizard::TLabel;
using namespace rtl::literals;
using platform::WidgetOf;

namespace {

using testing_support::kIdentity;
const std::string kStartNumber = "012345";

// A picture of a box the window opens, beside the window's pictures at the same scale.
void SaveBoxPicture(QWidget* box, const std::string& name) {
    QString folder = QCoreApplication::applicationDirPath() + "/pictures";
    const qreal ratio = box->devicePixelRatioF();
    if (!qFuzzyCompare(ratio, 1.0)) {
        folder += QStringLiteral("/scale-%1").arg(qRound(ratio * 100));
    }
    QDir().mkpath(folder);
    box->grab().save(folder + "/" + QString::fromStdString(name) + ".png");
}

// The grab of a control at its size and with room to spare around its text show text of the
// same size when the control cut nothing off. Returns the ink at its size.
Ink ExpectSameInkWithRoom(QWidget* control, QSize room, const std::string& what) {
    const Ink ink = InkOf(control);
    const QSize size = control->size();
    // A label draws its text from its contents' edges, the other controls centre it.
    auto* label = qobject_cast<QLabel*>(control);
    const QMargins margins = label != nullptr ? label->contentsMargins() : QMargins();
    if (label != nullptr) {
        const int across = room.width() / 2;
        const int down = room.height() / 2;
        label->setContentsMargins(margins + QMargins(across, down, across, down));
    }
    control->resize(size + room);
    const Ink roomy = InkOf(control);
    if (label != nullptr) {
        label->setContentsMargins(margins);
    }
    control->resize(size);
    EXPECT_FALSE(ink.box.isEmpty()) << what;
    EXPECT_NEAR(ink.box.width(), roomy.box.width(), 1) << what;
    EXPECT_NEAR(ink.box.height(), roomy.box.height(), 1) << what;
    return ink;
}

// A page line may be narrowed to fit its label: then it looks like the line drawn on a label
// wide enough for it, narrowed as a picture; a line cut off at the label's edge would have its
// words where the wide label has them, not moved closer together.
void ExpectLineWhole(TLabel* line, const std::string& what) {
    if (line->Caption().empty()) {
        return;
    }
    const double scale = line->HorizontalScale();
    QWidget* shown = WidgetOf(*line);
    if (scale == 1.0) {
        ExpectSameInkWithRoom(shown, QSize(200, 40), what);
        return;
    }
    ExpectSameInkWithRoom(shown, QSize(0, 40), what);
    const Ink ink = InkOf(shown->grab().toImage(), testing_support::kAnyInk);
    const QSize size = shown->size();
    shown->resize(size + QSize(200, 0));
    const QImage wide = shown->grab().toImage();
    shown->resize(size);
    const QRect natural = InkOf(wide, testing_support::kAnyInk).box;
    const Ink expected =
        InkOf(wide.copy(natural).scaled(qRound(natural.width() * scale), natural.height(),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
              testing_support::kAnyInk);
    const std::size_t span = std::max(ink.columns.size(), expected.columns.size());
    std::size_t differing = 0;
    for (std::size_t x = 0; x < span; ++x) {
        const bool here = x < ink.columns.size() && ink.columns[x];
        const bool there = x < expected.columns.size() && expected.columns[x];
        differing += here != there ? 1 : 0;
    }
    // Rendered glyph by glyph, a narrowed line differs from the narrowed picture in a few
    // columns (5 to 8 in 100 here); a cut-off line differs in 12 to 25 in 100.
    EXPECT_LE(differing, span / 10) << what << ": " << differing << " of " << span;
}

// Runs action, which opens a message box; inspect looks at the box, which is then answered.
void WhileMessageShows(const std::function<void()>& action,
                       const std::function<void(QMessageBox&)>& inspect) {
    bool seen = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (!seen && QTest::qWaitForWindowExposed(box, 30'000)) {
                seen = true;
                inspect(*box);
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer.start();
    action();
    EXPECT_TRUE(seen);
}

QLabel* MessageText(QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            return label;
        }
    }
    ADD_FAILURE() << "no label shows the message";
    return nullptr;
}

// Shows the window's hint over one of its controls and returns the hint's box.
QWidget* ShowHint(QWidget* control) {
    QToolTip::hideText();
    const QPoint inside = control->rect().center();
    QHelpEvent request(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &request);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("QLabel") && QToolTip::isVisible()) {
            return window;
        }
    }
    ADD_FAILURE() << "no hint";
    return nullptr;
}

class WindowAtScale : public WindowTest {
protected:
    QWidget* Window() const { return WidgetOf(*form); }

    struct NamedPage {
        std::string name;
        std::function<void(wizard::TForm1&)> show;
    };

    // Every page of the wizard, the solution listing last, as a run shows them.
    static std::vector<NamedPage> Pages() {
        std::vector<NamedPage> pages = {
            {"start-page", [](wizard::TForm1& f) { f.ShowStartPage(); }},
            {"max-presses-page", [](wizard::TForm1& f) { f.ShowMaxPressesPage(); }},
            {"ready-page", [](wizard::TForm1& f) { f.ShowReadyPage(); }},
            {"unsolvable-page", [](wizard::TForm1& f) { f.ShowUnsolvablePage(); }},
        };
        for (int k = 1; k <= engine::kButtonCount; ++k) {
            pages.push_back({"press-button-page-" + std::to_string(k),
                             [k](wizard::TForm1& f) { f.ShowPressButtonPage(k); }});
            pages.push_back({"restore-page-" + std::to_string(k),
                             [k](wizard::TForm1& f) { f.ShowRestorePage(k); }});
        }
        pages.push_back({"final-notice-page", [](wizard::TForm1& f) { f.ShowFinalNoticePage(); }});
        pages.push_back({"solution-page", [](wizard::TForm1& f) {
                             std::copy(kIdentity.begin(), kIdentity.end(),
                                       f.State.ButtonOp.begin() + 1);
                             f.RunFinalSearch();
                         }});
        return pages;
    }

    // Numbers in the fields as a run has them: the listing's target is two presses away.
    void EnterNumbers() {
        testing_support::SimulatedGame game(kIdentity, kStartNumber);
        game.Press(2);
        game.Press(5);
        form->Edit1->SetText(kStartNumber);
        form->Edit2->SetText(game.Board());
        form->Edit3->SetText("555555");
    }
};

TEST_F(WindowAtScale, KeepsItsLayoutWithTheFixedSizeScaled) {
    const qreal ratio = Window()->devicePixelRatioF();
    EXPECT_EQ(Window()->minimumSize(), QSize(292, 233));
    EXPECT_EQ(Window()->maximumSize(), QSize(292, 233));
    const QSize picture = Window()->grab().size();
    EXPECT_NEAR(picture.width(), 292 * ratio, 1);
    EXPECT_NEAR(picture.height(), 233 * ratio, 1);

    EnterNumbers();
    for (const NamedPage& page : Pages()) {
        page.show(*form);
        std::vector<QWidget*> shown;
        for (QWidget* control : Window()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (control->isVisible()) {
                EXPECT_TRUE(Window()->rect().contains(control->geometry()))
                    << page.name << ": " << control->metaObject()->className();
                shown.push_back(control);
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << page.name << ": " << shown[i]->metaObject()->className() << " and "
                    << shown[j]->metaObject()->className();
            }
        }
    }
}

TEST_F(WindowAtScale, NoTextIsCutOffOnAnyPageOrMessage) {
    EnterNumbers();
    for (const NamedPage& page : Pages()) {
        page.show(*form);
        ASSERT_TRUE(Window()->isVisible()) << page.name;
        for (TLabel* line : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                             form->Label6, form->Label7}) {
            ExpectLineWhole(line, page.name + ", " + line->Caption());
        }
        for (TLabel* caption : {form->Label11, form->Label12, form->Label13, form->Label14}) {
            if (caption->Visible()) {
                ExpectSameInkWithRoom(WidgetOf(*caption), QSize(40, 40),
                                      page.name + ", " + caption->Caption());
            }
        }
        // A disabled field's text is drawn lighter but no smaller; a cleared one gets digits.
        for (TEdit* field : {form->Edit1, form->Edit2, form->Edit3}) {
            if (field->Visible()) {
                const bool enabled = field->Enabled();
                field->SetEnabled(true);
                WidgetOf(*field)->clearFocus();
                if (field->Text().empty()) {
                    field->SetText("555555");
                }
                ExpectSameInkWithRoom(WidgetOf(*field), QSize(40, 20),
                                      page.name + ", field " + field->Text());
                field->SetEnabled(enabled);
            }
        }
        if (form->SpinEdit1->Visible()) {
            WidgetOf(*form->SpinEdit1)->clearFocus();
            ExpectSameInkWithRoom(WidgetOf(*form->SpinEdit1)->findChild<QLineEdit*>(),
                                  QSize(40, 20), page.name + ", spin field");
        }
        SavePicture(page.name);
    }

    // The listing, one line at a time, in rows of its own height and in roomy ones.
    ASSERT_TRUE(form->ListBox1->Visible());
    std::vector<rtl::AnsiString> listing;
    for (int i = 0; i < form->ListBox1->Items().Count(); ++i) {
        listing.push_back(form->ListBox1->Items()[i]);
    }
    ASSERT_GT(listing.size(), 5u);
    for (const rtl::AnsiString& line : listing) {
        if (line.find_first_not_of(' ') == rtl::AnsiString::npos) {
            continue;
        }
        form->ListBox1->Clear();
        form->ListBox1->Items().Add(line);
        const Ink ink = InkOf(WidgetOf(*form->ListBox1));
        form->ListBox1->SetItemHeight(40);
        form->ListBox1->Clear();
        form->ListBox1->Items().Add(line);
        const Ink roomy = InkOf(WidgetOf(*form->ListBox1));
        form->ListBox1->SetItemHeight(platform::kListItemHeight);
        EXPECT_NEAR(ink.box.width(), roomy.box.width(), 1) << line;
        EXPECT_NEAR(ink.box.height(), roomy.box.height(), 1) << line;
    }

    form->ShowStartPage();
    for (TButton* button : {form->Button1, form->Button2}) {
        button->SetEnabled(true);
        ExpectSameInkWithRoom(WidgetOf(*button), QSize(40, 20), button->Caption());
    }

    const auto expectTextWhole = [](QMessageBox& box, const char* name) {
        QLabel* text = MessageText(box);
        ASSERT_NE(text, nullptr);
        ExpectSameInkWithRoom(text, QSize(text->wordWrap() ? 0 : 200, 40), name);
        SaveBoxPicture(&box, name);
    };
    WhileMessageShows(
        [] {
            platform::MessageDlg(rtl::AnsiString(wizard::texts::kMismatchMessage),
                                 platform::mtInformation, {platform::mbOK}, 0);
        },
        [&](QMessageBox& box) { expectTextWhole(box, "mismatch-message"); });
    WhileMessageShows([] { platform::RunHandler([] { rtl::StrToInt("12a456"); }); },
                      [&](QMessageBox& box) { expectTextWhole(box, "conversion-error"); });
    const rtl::AnsiString lineBreak(1, '\r');
    const rtl::AnsiString longMessage =
        rtl::AnsiString(wizard::texts::kInternalErrorLine1) + lineBreak + lineBreak +
        rtl::AnsiString(wizard::texts::kInternalErrorLine2) + lineBreak +
        rtl::AnsiString(wizard::texts::kInternalErrorLine3) + lineBreak +
        rtl::AnsiString(wizard::texts::kInternalErrorLine5);
    WhileMessageShows(
        [&] { platform::MessageDlg(longMessage, platform::mtError, {platform::mbOK}, 0); },
        [&](QMessageBox& box) { expectTextWhole(box, "error-message"); });

    QWidget* hint = ShowHint(WidgetOf(*form->Label6));
    ASSERT_NE(hint, nullptr);
    ExpectSameInkWithRoom(hint, QSize(40, 40), "hint");
    SaveBoxPicture(hint, "hint");
    QToolTip::hideText();
}

// ---- A window that moves to a screen of another scale ------------------------------------

class ScreenChange : public WindowTest {};

// Needs a copy of the program with two offscreen screens, at 100 % and at 200 % (see
// DisplayScale.WindowFollowsTheScaleOfTheScreenItMovesTo); skipped on one screen.
TEST_F(ScreenChange, WindowTakesTheFontOfTheScreenItMovesToAndBack) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() != 2 || screens[0]->devicePixelRatio() != 1.0 ||
        screens[1]->devicePixelRatio() != 2.0) {
        GTEST_SKIP() << "needs screens at 100 % and 200 %";
    }
    QWidget* window = WidgetOf(*form);
    const auto moveTo = [window](QScreen* screen) {
        window->move(screen->geometry().center() - window->rect().center());
        // Bounded only so that a window that never moves ends the test.
        ASSERT_TRUE(
            QTest::qWaitFor([window, screen] { return window->screen() == screen; }, 30'000));
        // As after a message box: the window has the keyboard, and boxes open over it.
        QApplication::setActiveWindow(window);
    };
    ASSERT_EQ(window->screen(), screens[0]);
    form->Label1->SetCaption(rtl::AnsiString("gombnyomás"_cp1252));
    const Ink word = InkOf(WidgetOf(*form->Label1)->grab().toImage(), testing_support::kAnyInk);
    const QImage before = window->grab().toImage();
    Ink message;
    WhileMessageShows(
        [] {
            platform::MessageDlg(rtl::AnsiString(wizard::texts::kMismatchMessage),
                                 platform::mtInformation, {platform::mbOK}, 0);
        },
        [&](QMessageBox& box) { message = InkOf(MessageText(box)); });

    ASSERT_NO_FATAL_FAILURE(moveTo(screens[1]));
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);
    const Ink scaledWord =
        InkOf(WidgetOf(*form->Label1)->grab().toImage(), testing_support::kAnyInk);
    EXPECT_GE(scaledWord.box.height(), 1.8 * word.box.height());
    EXPECT_LE(scaledWord.widestGap, 2 * word.widestGap);
    EXPECT_EQ(WidgetOf(*form->ListBox1)->font(), WidgetOf(*form->Label1)->font());
    WhileMessageShows(
        [] {
            platform::MessageDlg(rtl::AnsiString(wizard::texts::kMismatchMessage),
                                 platform::mtInformation, {platform::mbOK}, 0);
        },
        [&](QMessageBox& box) {
            EXPECT_EQ(box.devicePixelRatioF(), 2.0);
            const Ink scaled = InkOf(MessageText(box));
            EXPECT_GE(scaled.box.height(), 1.8 * message.box.height());
            EXPECT_NEAR(scaled.box.width(), 2 * message.box.width(), 0.1 * message.box.width());
        });

    ASSERT_NO_FATAL_FAILURE(moveTo(screens[0]));
    EXPECT_EQ(window->grab().toImage(), before);
}

// ---- Copies of the program at other scales -----------------------------------------------

const std::string kWindowTestsRoutine = "display-scale/window-tests";
const std::string kInkSamplesRoutine = "display-scale/ink-samples";

// Runs the tests that GTEST_FILTER names, after saying at which scale.
int RunWindowTestsInCopy() {
    std::printf("device pixel ratio %g\n", QGuiApplication::primaryScreen()->devicePixelRatio());
    std::fflush(stdout);
    int argc = 1;
    char name[] = "window_tests";
    char* argv[] = {name, nullptr};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Single words from the pages' lines: accents, ascenders and descenders.
const std::string_view kSampleWords[] = {"lépésként"_cp1252, "gombnyomás"_cp1252,
                                         "Kirakandó"_cp1252, "TOVÅBB"_cp1252,
                                         "megfelelô"_cp1252, "táblához"_cp1252};

void PrintInk(const std::string& what, const Ink& ink) {
    std::printf("ink %s %d %d %d\n", what.c_str(), ink.box.width(), ink.box.height(),
                ink.widestGap);
}

// Prints the ink of a text in each kind of control: words on a page line (whose gaps between
// letters count), a field's caption, a button, a field, a listing line, a message and the hint.
int PrintInkSamples() {
    wizard::TForm1 window;
    window.DoCreate();
    if (!QTest::qWaitForWindowExposed(WidgetOf(window), 30'000)) {
        return 4;
    }
    QApplication::setActiveWindow(WidgetOf(window));
    for (std::size_t i = 0; i < std::size(kSampleWords); ++i) {
        window.Label1->SetCaption(rtl::AnsiString(kSampleWords[i]));
        PrintInk("word" + std::to_string(i),
                 InkOf(WidgetOf(*window.Label1)->grab().toImage(), testing_support::kAnyInk));
    }
    PrintInk("caption", InkOf(WidgetOf(*window.Label12)));
    window.Button2->SetEnabled(true);
    PrintInk("button", InkOf(WidgetOf(*window.Button2)));
    window.Edit2->SetText(kStartNumber);
    WidgetOf(*window.Edit2)->clearFocus();
    PrintInk("field", InkOf(WidgetOf(*window.Edit2)));
    window.ListBox1->Items().Add(rtl::AnsiString("2. gomb   012345 -> 012354"_cp1252));
    window.ListBox1->SetVisible(true);
    PrintInk("listing", InkOf(WidgetOf(*window.ListBox1)));
    window.ListBox1->SetVisible(false);
    WhileMessageShows(
        [] {
            platform::MessageDlg(rtl::AnsiString(wizard::texts::kMismatchMessage),
                                 platform::mtInformation, {platform::mbOK}, 0);
        },
        [](QMessageBox& box) { PrintInk("message", InkOf(MessageText(box))); });
    if (QWidget* hint = ShowHint(WidgetOf(*window.Label6))) {
        PrintInk("hint", InkOf(hint));
    }
    std::fflush(stdout);
    return ::testing::Test::HasFailure() ? 1 : 0;
}

[[maybe_unused]] const bool kRoutinesRegistered =
    testing_support::RegisterChildRoutine(kWindowTestsRoutine, RunWindowTestsInCopy) &&
    testing_support::RegisterChildRoutine(kInkSamplesRoutine, PrintInkSamples);

// The offscreen platform with one screen of 3840 x 2160 pixels at the given logical dpi, the
// scale a desktop sets.
std::string LargeScreen(int logicalDpi) {
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("screen-%1.json").arg(logicalDpi));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "large", "x": 0, "y": 0, )"
                                  R"("width": 3840, "height": 2160, "logicalDpi": %1, )"
                                  R"("logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(logicalDpi)
                       .toUtf8());
    }
    return "offscreen:configfile=" + path.toStdString();
}

struct ScaleCase {
    const char* name;
    double ratio;        // the device pixel ratio the scale gives
    std::string factor;  // QT_SCALE_FACTOR, or empty
    std::string fontDpi; // QT_FONT_DPI, or empty
    int screenDpi;       // the screen's logical dpi
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
    *out << c.name;
}

const ScaleCase kOneToOne = {"Percent100", 1.0, "", "", 96};

// A copy's scale is its own: none that the test run was given reaches it.
std::vector<EnvironmentChange> ScaleEnvironment(const ScaleCase& scale,
                                                const std::string& testFilter = "") {
    return {{"QT_QPA_PLATFORM", LargeScreen(scale.screenDpi)},
            {"QT_SCALE_FACTOR", scale.factor},
            {"QT_FONT_DPI", scale.fontDpi},
            {"QT_SCREEN_SCALE_FACTORS", ""},
            {"QT_ENABLE_HIGHDPI_SCALING", ""},
            {"QT_USE_PHYSICAL_DPI", ""},
            {"QT_SCALE_FACTOR_ROUNDING_POLICY", ""},
            {"GTEST_FILTER", testFilter}};
}

// The tests a copy of the program runs, chosen by their suites. Each suite must hold tests in
// this program, and the copy must pass exactly as many as they hold: a suite renamed or emptied
// fails here rather than dropping out of the run unseen.
struct ChosenTests {
    std::string filter;
    int count = 0;
};

ChosenTests Suites(std::initializer_list<const char*> names) {
    ChosenTests chosen;
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (const char* name : names) {
        int inSuite = 0;
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            if (std::string(all.GetTestSuite(i)->name()) == name) {
                inSuite += all.GetTestSuite(i)->total_test_count();
            }
        }
        EXPECT_GT(inSuite, 0) << "no test in the suite " << name;
        chosen.filter += (chosen.filter.empty() ? "" : ":") + std::string(name) + ".*";
        chosen.count += inSuite;
    }
    return chosen;
}

// The line GoogleTest ends a run with when all of count tests passed.
std::string AllPassed(int count) {
    return "[  PASSED  ] " + std::to_string(count) + (count == 1 ? " test." : " tests.");
}

std::string Output(const testing_support::ChildOutcome& outcome) {
    return outcome.standardOutput + outcome.standardError;
}

using InkSamples = std::map<std::string, Ink>;

InkSamples InkSamplesAt(const std::vector<EnvironmentChange>& environment) {
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChildProcess(kInkSamplesRoutine, environment);
    EXPECT_TRUE(outcome.finished && outcome.exitCode == 0) << Output(outcome);
    InkSamples samples;
    static const QRegularExpression line(QStringLiteral("^ink (\\S+) (\\d+) (\\d+) (\\d+)$"),
                                         QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(QString::fromStdString(outcome.standardOutput));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        Ink ink;
        ink.box = QRect(0, 0, match.captured(2).toInt(), match.captured(3).toInt());
        ink.widestGap = match.captured(4).toInt();
        samples[match.captured(1).toStdString()] = ink;
    }
    return samples;
}

class AtDisplayScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AtDisplayScale, WindowTestsPass) {
    const ChosenTests chosen = Suites({"MainWindow", "QtWindow", "WindowAtScale"});
    const testing_support::ChildOutcome outcome = testing_support::RunInChildProcess(
        kWindowTestsRoutine, ScaleEnvironment(GetParam(), chosen.filter));
    ASSERT_TRUE(outcome.finished) << Output(outcome);
    const std::string out = outcome.standardOutput;
    char ratio[64];
    std::snprintf(ratio, sizeof ratio, "device pixel ratio %g\n", GetParam().ratio);
    EXPECT_EQ(out.rfind(ratio, 0), 0u) << out;
    EXPECT_EQ(outcome.exitCode, 0) << Output(outcome);
    EXPECT_NE(out.find(AllPassed(chosen.count)), std::string::npos) << out;
}

// Letters grow with the window: their ink is about as many times taller and wider as the scale
// says, in every kind of control, and the gaps between the letters of a word grow no more than
// that. (Drawn with the 96 dpi glyphs at scaled positions, a word at 200 % has its 100 % height
// and gaps of seven pixels or more where the 100 % face has one.)
TEST_P(AtDisplayScale, TextGrowsWithTheScaleAndKeepsItsSpacing) {
    static const InkSamples atOneToOne = InkSamplesAt(ScaleEnvironment(kOneToOne));
    ASSERT_EQ(atOneToOne.size(), std::size(kSampleWords) + 6);
    const InkSamples scaled = InkSamplesAt(ScaleEnvironment(GetParam()));
    const double ratio = GetParam().ratio;
    // Glyph edges that fall between device pixels are rounded into one, which can widen a gap
    // by a pixel; at 200 % the gaps stay within twice those of the 100 % face.
    const double roundedEdge = ratio == 2.0 ? 0.0 : 1.0;
    for (const auto& [what, ink] : atOneToOne) {
        ASSERT_EQ(scaled.count(what), 1u) << what;
        const Ink& grown = scaled.at(what);
        std::printf("%-8s %3dx%-3d gap %d  ->  %3dx%-3d gap %d\n", what.c_str(), ink.box.width(),
                    ink.box.height(), ink.widestGap, grown.box.width(), grown.box.height(),
                    grown.widestGap);
        EXPECT_GE(grown.box.height(), 0.85 * ratio * ink.box.height()) << what;
        EXPECT_LE(grown.box.height(), 1.2 * ratio * ink.box.height()) << what;
        EXPECT_NEAR(grown.box.width(), ratio * ink.box.width(), 0.1 * ratio * ink.box.width())
            << what;
        if (what.rfind("word", 0) == 0) {
            EXPECT_LE(grown.widestGap, ratio * ink.widestGap + roundedEdge) << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DisplayScale, AtDisplayScale,
                         ::testing::Values(ScaleCase{"Percent125", 1.25, "1.25", "", 96},
                                           ScaleCase{"Percent150", 1.5, "1.5", "", 96},
                                           ScaleCase{"Percent175", 1.75, "1.75", "", 96},
                                           ScaleCase{"Percent200", 2.0, "2", "", 96},
                                           ScaleCase{"Percent250", 2.5, "2.5", "", 96},
                                           ScaleCase{"Percent300", 3.0, "3", "", 96},
                                           ScaleCase{"ScreenDpi120", 1.25, "", "", 120},
                                           ScaleCase{"ScreenDpi144", 1.5, "", "", 144},
                                           ScaleCase{"FontDpi144", 1.5, "", "144", 96}),
                         testing_support::CaseName());

TEST(DisplayScale, WindowFollowsTheScaleOfTheScreenItMovesTo) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"screens": [
        {"name": "one", "x": 0, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 1},
        {"name": "two", "x": 1000, "y": 0, "width": 1000, "height": 800, "logicalDpi": 96,
         "logicalBaseDpi": 96, "dpr": 2}]})");
    file.close();
    const ChosenTests chosen = Suites({"ScreenChange"});
    std::vector<EnvironmentChange> environment = ScaleEnvironment(kOneToOne, chosen.filter);
    environment.front() = {"QT_QPA_PLATFORM",
                           "offscreen:configfile=" + configuration.toStdString()};
    const testing_support::ChildOutcome outcome =
        testing_support::RunInChildProcess(kWindowTestsRoutine, environment);
    ASSERT_TRUE(outcome.finished) << Output(outcome);
    EXPECT_EQ(outcome.exitCode, 0) << Output(outcome);
    const std::string out = outcome.standardOutput;
    EXPECT_NE(out.find(AllPassed(chosen.count)), std::string::npos) << out;
    EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}

} // namespace
