/*
 * Drives the wizard's main window through a window driver and checks what the user meets: first
 * display, layout, focus order, hints, accessible names and whether texts fit. The MainWindow
 * tests begin on the start page of a running form, then act on its controls or write captions
 * straight into its labels. FirstAppearance starts the form itself, so that it can record the
 * first showing and compare it with the settled state.
 */
#include "window_fixture.h"
#include "wizard/pages.h"
#include "wizard/texts.h"

#include <algorithm>

using testing_support::Bounds;
using testing_support::Key;
using testing_support::kShift;
using testing_support::WindowTest;

class MainWindow : public WindowTest {};

TEST_F(MainWindow, FirstDisplay) {
    EXPECT_EQ(form->State.Step, 0);
    EXPECT_TRUE(form->Edit1->Text().empty());
    EXPECT_TRUE(form->Edit2->Text().empty());
    EXPECT_TRUE(form->Edit1->Enabled());
    EXPECT_TRUE(form->Edit2->Enabled());
    EXPECT_TRUE(HasFocus(*form->Edit1));
    EXPECT_FALSE(form->Button1->Enabled());
    EXPECT_FALSE(form->Button2->Enabled());
    EXPECT_FALSE(form->Edit3->Visible());
    EXPECT_FALSE(form->Label13->Visible());
    EXPECT_FALSE(form->SpinEdit1->Visible());
    EXPECT_FALSE(form->Label14->Visible());
    EXPECT_FALSE(form->ListBox1->Visible());
    EXPECT_EQ(form->SpinEdit1->Value(), 7);
    EXPECT_EQ(form->Caption(), "Ardumar Rovidex II Pre release");
    EXPECT_TRUE(driver->HasIcon(*form));
    EXPECT_EQ(form->Label1->Caption(), wizard::texts::kStartPage[0]);
    EXPECT_EQ(form->Label6->Caption(), "");
    EXPECT_LE(driver->DistanceFromScreenCentre(*form), 2);
    SavePicture("start-page");
}

// The window comes on the screen with its start page already in place: nothing that the page
// hides or changes shows for a moment first.
class FirstAppearance : public WindowTest {
protected:
    // One snapshot of the window. visible, enabled and bounds run in parallel: the same index
    // means the same control, in the order of the list in Now().
    struct Look {
        std::vector<std::string> lines;
        std::vector<bool> visible;
        std::vector<bool> enabled;
        std::vector<Bounds> bounds;
        bool operator==(const Look&) const = default;
    };

    // Starts the form in place of the fixture's own set-up. The callback has to be registered
    // before DoCreate and Started, or a showing during either would go unrecorded.
    void SetUp() override {
        form = std::make_unique<wizard::TForm1>();
        driver->WhenFirstShown(*form, [this] {
            ++timesShown;
            first = Now();
        });
        form->DoCreate();
        driver->Started(*form);
    }

    Look Now() {
        Look look{Lines(), {}, {}, {}};
        for (platform::TControl* control : std::initializer_list<platform::TControl*>{
                 form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6,
                 form->Label7, form->Label11, form->Label12, form->Label13, form->Label14,
                 form->Edit1, form->Edit2, form->Edit3, form->Button1, form->Button2,
                 form->SpinEdit1, form->ListBox1}) {
            look.visible.push_back(control->Visible());
            look.enabled.push_back(control->Enabled());
            look.bounds.push_back(driver->BoundsOf(*control));
        }
        return look;
    }

    // Counts the callback's runs. Each run overwrites first, so the test insists on exactly one
    // before it uses the snapshot.
    int timesShown = 0;
    Look first;
};

// Compares member by member, so a failure tells which aspect changed. The last two checks pin down
// the page itself, as two equal snapshots of a wrong page would pass the rest.
TEST_F(FirstAppearance, IsTheStartPage) {
    ASSERT_EQ(timesShown, 1);
    const Look settled = Now();
    EXPECT_EQ(first.lines, settled.lines);
    EXPECT_EQ(first.visible, settled.visible);
    EXPECT_EQ(first.enabled, settled.enabled);
    EXPECT_EQ(first.bounds, settled.bounds);
    EXPECT_EQ(first.lines.at(0), wizard::texts::kStartPage[0]);
    EXPECT_TRUE(HasFocus(*form->Edit1));
}

TEST_F(MainWindow, FixedClientAreaAndControlLayout) {
    // The extra parentheses keep the commas of the braced value within one macro argument; the
    // BorderIcons check below needs them for the same reason.
    EXPECT_EQ(driver->ClientBounds(*form), (Bounds{0, 0, 292, 233}));
    EXPECT_TRUE(driver->FixedSizeWithoutMaximise(*form));
    EXPECT_TRUE((form->BorderIcons() ==
                 platform::TBorderIcons{platform::biSystemMenu, platform::biMinimize}));

    // Bounds are left, top, width and height. Hidden controls are measured too: Label13 and
    // Label14 share one place, and SpinEdit1, from 218 to 259, lies across the span of Edit3, from
    // 197 to 277.
    const struct {
        const char* name;
        platform::TControl* control;
        Bounds bounds;
    } controls[] = {
        {"Label1", form->Label1, {5, 5, 280, 15}},
        {"Label2", form->Label2, {5, 25, 281, 15}},
        {"Label3", form->Label3, {5, 45, 281, 15}},
        {"Label4", form->Label4, {5, 65, 281, 15}},
        {"Label5", form->Label5, {5, 85, 281, 15}},
        {"Label6", form->Label6, {5, 105, 281, 15}},
        {"Label7", form->Label7, {5, 125, 281, 15}},
        {"Label11", form->Label11, {13, 154, 80, 15}},
        {"Label12", form->Label12, {105, 154, 80, 15}},
        {"Label13", form->Label13, {192, 154, 91, 15}},
        {"Label14", form->Label14, {192, 154, 91, 15}},
        {"ListBox1", form->ListBox1, {6, 6, 279, 219}},
        {"Button1", form->Button1, {16, 205, 75, 21}},
        {"Button2", form->Button2, {202, 205, 75, 21}},
        {"Edit2", form->Edit2, {105, 173, 80, 21}},
        {"Edit1", form->Edit1, {15, 173, 80, 21}},
        {"Edit3", form->Edit3, {197, 173, 80, 21}},
        {"SpinEdit1", form->SpinEdit1, {218, 172, 41, 22}},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(driver->BoundsOf(*c.control), c.bounds) << c.name;
    }
    // A seventh character is refused, whichever field it is typed into.
    for (auto* edit : {form->Edit1, form->Edit2}) {
        // The seventh character is a 0, which the field has already taken as its first, so only
        // the length can be the reason for refusing it.
        TypeInto(*edit, "0123450");
        EXPECT_EQ(edit->Text(), "012345");
    }
}

TEST_F(MainWindow, TabRunsThroughTheShownAndEnabledControlsInOrder) {
    // On the start page Edit3 is hidden and both buttons are disabled, so Tab wraps around.
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->Edit2));
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->Edit1));
    driver->Press(Key::Tab, kShift);
    EXPECT_TRUE(HasFocus(*form->Edit2));

    // On the maximum-presses page: the spin field, then Back and Next come before it.
    TypeInto(*form->Edit1, "012345");
    TypeInto(*form->Edit2, "111112");
    ClickNext();
    ASSERT_TRUE(HasFocus(*form->SpinEdit1));
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->Button1));
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->Button2));
    driver->Press(Key::Tab);
    EXPECT_TRUE(HasFocus(*form->SpinEdit1));
    driver->Press(Key::Tab, kShift);
    EXPECT_TRUE(HasFocus(*form->Button2));
}

TEST_F(MainWindow, HintShowsOverTheWindowAndDisabledControls) {
    const std::string hint = form->Hint();
    // Two carriage returns make three lines, which the find and rfind below rely on to cut out the
    // first and the last; the middle one is not compared.
    ASSERT_EQ(std::count(hint.begin(), hint.end(), '\r'), 2);
    EXPECT_EQ(hint.substr(0, hint.find('\r')), wizard::texts::kHintFirstLine);
    EXPECT_EQ(hint.substr(hint.rfind('\r') + 1), "Email: rovidex@example.org");
    EXPECT_EQ(hint.find('\n'), std::string::npos);

    ASSERT_FALSE(form->Button1->Enabled());
    EXPECT_EQ(driver->HintOver(*form, nullptr), hint);
    for (platform::TControl* control :
         std::initializer_list<platform::TControl*>{form->Button1, form->Label3, form->Edit2}) {
        EXPECT_EQ(driver->HintOver(*form, control), hint);
    }
}

// Writes the lines of 17 pages, five single ones and two for each k from 1 to 6, straight into the
// labels without moving the wizard on. A line may shrink, but its scale has to stay above 0.7.
TEST_F(MainWindow, NoTextIsClipped) {
    using namespace wizard;
    std::vector<Page> pages = {StartPage(), MaxPressesPage(), ReadyPage(), UnsolvablePage(),
                               FinalNoticePage()};
    for (int k = 1; k <= 6; ++k) {
        pages.push_back(PressButtonPage(k));
        pages.push_back(RestorePage(k, "555555"));
    }
    wizard::TLabel* const labels[] = {form->Label1, form->Label2, form->Label3, form->Label4,
                                      form->Label5, form->Label6, form->Label7};
    bool someLineNarrowed = false;
    for (const Page& page : pages) {
        // The index serves both page.lines and labels, so a page may hold at most seven lines.
        for (std::size_t i = 0; i < page.lines.size(); ++i) {
            labels[i]->SetCaption(page.lines[i]);
            const double scale = labels[i]->HorizontalScale();
            EXPECT_GT(scale, 0.7) << "step " << int(page.step) << " line " << i + 1;
            EXPECT_LE(scale, 1.0);
            someLineNarrowed = someLineNarrowed || scale < 1.0;
        }
    }
    // Had no line been narrowed, the limits above would have passed without testing anything.
    EXPECT_TRUE(someLineNarrowed);
    // The loop ends on the last restore page, so the unsolvable page is put back for the check and
    // the picture.
    for (std::size_t i = 0; i < 7; ++i) {
        labels[i]->SetCaption(UnsolvablePage().lines[i]);
    }
    EXPECT_LT(form->Label1->HorizontalScale(), 1.0);
    SavePicture("narrowed-line");

    for (wizard::TLabel* caption : {form->Label11, form->Label12, form->Label13, form->Label14}) {
        EXPECT_EQ(caption->HorizontalScale(), 1.0) << caption->Caption();
    }
}

TEST_F(MainWindow, FieldsAreNamedAfterTheirCaptionsForScreenReaders) {
    // The names are compared byte for byte. A hex escape takes in all hex digits after it, so a
    // letter from a to f straight after one would need the literal split.
    const struct {
        platform::TControl* control;
        const char* name; // code page 1252
    } names[] = {{form->Edit1, "Aktu\xE1lis sz\xE1m"},
                 {form->Edit2, "Kirakand\xF3 sz\xE1m"},
                 {form->Edit3, "Megv\xE1ltozott sz\xE1m"},
                 {form->SpinEdit1, "Max gombnyom\xE1s"},
                 {form->ListBox1, "Megold\xE1s"}};
    for (const auto& n : names) {
        EXPECT_EQ(driver->AccessibleName(*n.control), n.name);
    }
}

TEST_F(MainWindow, NarrowedLinesFitExactlyAndButtonCaptionsFit) {
    for (const wizard::Page& page : {wizard::StartPage(), wizard::UnsolvablePage()}) {
        wizard::TLabel* label = form->Label1;
        label->SetCaption(page.lines[0]);
        const double scale = label->HorizontalScale();
        // Only a narrowed line has to fill its label: a text 350 wide in an area of 280 needs a
        // scale of 0.8, and 350 * 0.8 gives 280 again.
        ASSERT_LT(scale, 1.0);
        // Narrowed just enough, not squeezed.
        EXPECT_NEAR(driver->TextWidth(*label, page.lines[0]) * scale, driver->TextAreaWidth(*label),
                    0.5);
    }
    for (wizard::TButton* button : {form->Button1, form->Button2}) {
        std::string caption = button->Caption();
        // The ampersand marks the access key and is not drawn, so it must not count towards the
        // width. With a button 75 wide, the rest has to stay under 67.
        std::erase(caption, '&');
        EXPECT_LT(driver->TextWidth(*button, caption), driver->BoundsOf(*button).width - 8);
    }
}
