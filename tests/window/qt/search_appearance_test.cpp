#include "platform/qt/native.h"
#include "window_fixture.h"

#include <QEvent>
#include <QWidget>

using testing_support::WindowTest;

namespace {

constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};

// Writes down every caption and window-state change of the window, with the flags it had.
class AppearanceRecorder : public QObject {
public:
    explicit AppearanceRecorder(wizard::TForm1* watched) : form(watched) {
        platform::WidgetOf(*form)->installEventFilter(this);
    }
    ~AppearanceRecorder() override { platform::WidgetOf(*form)->removeEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange) {
            captions.push_back(form->Caption());
            if (form->Caption().rfind("Progress: ", 0) == 0) {
                searchingSeen = searchingSeen || IsSearching();
                searchingMissing = searchingMissing || !IsSearching();
            }
        }
        return false;
    }

    bool IsSearching() const {
        return form->WindowState() == platform::wsMinimized &&
               form->FormStyle() == platform::fsStayOnTop &&
               form->BorderIcons() == platform::TBorderIcons{platform::biSystemMenu};
    }

    wizard::TForm1* form;
    std::vector<std::string> captions;
    bool searchingSeen = false;
    bool searchingMissing = false;
};

void ExpectNormalAppearance(wizard::TForm1& form) {
    EXPECT_EQ(form.WindowState(), platform::wsNormal);
    EXPECT_EQ(form.FormStyle(), platform::fsNormal);
    EXPECT_TRUE((form.BorderIcons() ==
                 platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize}));
    EXPECT_FALSE(platform::WidgetOf(form)->isMinimized());
    EXPECT_FALSE(platform::WidgetOf(form)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.Caption(), "Ardumar Rovidex II Pre release");
}

} // namespace

class SearchAppearance : public WindowTest {};

TEST_F(SearchAppearance, ProgressShowsInTheMinimisedWindowAndTheWindowComesBack) {
    AppearanceRecorder recorder(form.get());
    EXPECT_EQ(form->FindPressSequence(kIdentity, 4, "000000", "111112"), 5131);

    EXPECT_TRUE(recorder.searchingSeen);
    EXPECT_FALSE(recorder.searchingMissing);
    // "Progress: 0%" first, then the percentages up to the candidate that was found.
    ASSERT_GE(recorder.captions.size(), 3u);
    EXPECT_EQ(recorder.captions.front(), "Progress: 0%");
    EXPECT_EQ(recorder.captions[recorder.captions.size() - 2], "Progress: 5%");
    EXPECT_EQ(recorder.captions.back(), "Ardumar Rovidex II Pre release");
    ExpectNormalAppearance(*form);
    EXPECT_EQ(form->State.Candidate, 76);
}

TEST_F(SearchAppearance, ARefusedTextLeavesTheWindowAsItWas) {
    AppearanceRecorder recorder(form.get());
    for (const char* start : {"", "12a", "999999", "-1"}) {
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, start, "111112"), rtl::EConvertError)
            << start;
        EXPECT_THROW(form->FindPressSequence(kIdentity, 7, "111112", start), rtl::EConvertError)
            << start;
    }
    EXPECT_TRUE(recorder.captions.empty());
    ExpectNormalAppearance(*form);
}

TEST_F(SearchAppearance, ARefusedFieldOnNextShowsTheMessageAndKeepsThePage) {
    // Typing cannot put such text into a field; the program could, so the search checks.
    form->Edit1->SetText("999999");
    form->Edit2->SetText("111112");
    form->Button2->SetEnabled(true);
    ClickNext();
    ClickNext();
    ASSERT_EQ(form->State.Step, 2);
    const auto messages = AnsweringMessages([this] { ClickNext(); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].error);
    EXPECT_EQ(messages[0].text, "'999999' is not a valid board number.");
    EXPECT_EQ(form->State.Step, 3);
    EXPECT_EQ(form->Label4->Caption(), "Ez id\xF4ig\xE9nyes feladat.");
    EXPECT_TRUE(form->Button1->Enabled());
    ExpectNormalAppearance(*form);
}
