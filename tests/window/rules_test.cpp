// The controls' rules that every back end shares, on their own: the window tests show them at
// work through real events.
#include "platform/rules.h"

#include <gtest/gtest.h>
#include <set>

using platform::KeyStroke;
using Kind = KeyStroke::Kind;

// The three functions take the same caption, so each row checks that they agree on what an
// ampersand does. A doubled one is shown as a single ampersand and marks nothing, and one at the
// end has no character to mark, so it is dropped and leaves no accelerator (0 and -1).
TEST(Captions, AmpersandsMarkTheAcceleratorAndDoubledOnesStay) {
    const struct {
        const char* caption;
        const char* shown;
        char accelerator;
        int index; // of the accelerator in the shown caption
    } cases[] = {{"&Tovább", "Tovább", 'T', 0},
                 {"Max &gombnyomás", "Max gombnyomás", 'G', 4},
                 {"A && B", "A & B", 0, -1},
                 {"&&a &b", "&a b", 'B', 3},
                 {"\xE1&\xE9", "\xE1\xE9", '\xC9', 1}, // an accented letter's capital
                 {"plain", "plain", 0, -1},
                 {"end&", "end", 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::WithoutAccelerator(c.caption), c.shown) << c.caption;
        EXPECT_EQ(platform::AcceleratorOf(c.caption), c.accelerator) << c.caption;
        // The index counts in the shown caption, after the ampersands are taken out. In "&&a &b"
        // the b stands at 5 as written, but at 3 in "&a b".
        EXPECT_EQ(platform::AcceleratorIndex(c.caption), c.index) << c.caption;
    }
}

TEST(TabOrder, TheFocusMovesToTheNextStopThatMayTakeItWrappingAround) {
    // Five stops; the second and the fourth may not take the focus (hidden or disabled).
    const auto mayTake = [](std::size_t at) { return at != 1 && at != 3; };
    // Refuses each stop, so a search that did not stop after one round would run forever on it.
    const auto none = [](std::size_t) { return false; };
    // Empty stands for a focus that is on no stop of the order. Going forwards then begins at the
    // first stop and going backwards at the last.
    const std::optional<std::size_t> outside;
    const struct {
        const char* name;
        std::optional<std::size_t> from;
        bool backwards;
        std::optional<std::size_t> next;
    } cases[] = {
        {"forwards, skipping one", 0, false, 2},
        {"forwards, wrapping", 4, false, 0},
        {"backwards, skipping one", 2, true, 0},
        {"backwards, wrapping", 0, true, 4},
        {"from a stop that may not take it", 1, false, 2},
        {"from outside, forwards", outside, false, 0},
        {"from outside, backwards", outside, true, 4},
    };
    for (const auto& c : cases) {
        // A stop that may not take the focus still counts as a place to start from: from 1
        // forwards the answer is 2. From 4 forwards the search wraps to 0.
        EXPECT_EQ(platform::NextTabStop(5, c.from, c.backwards, mayTake), c.next) << c.name;
    }
    // The focus never moves to where it is, and an empty order has nowhere to go.
    const auto onlyFirst = [](std::size_t at) { return at == 0; };
    // Stops 1 to 4 refuse, and the round ends before it offers stop 0 to itself, so the result is
    // empty rather than 0.
    EXPECT_EQ(platform::NextTabStop(5, 0, false, onlyFirst), std::nullopt);
    EXPECT_EQ(platform::NextTabStop(5, 2, false, none), std::nullopt);
    // Here mayTake would accept index 0, so the count of zero alone has to keep the result empty.
    EXPECT_EQ(platform::NextTabStop(0, outside, false, mayTake), std::nullopt);
}

// The first number is the line's width and the second the room for it. A line that fits, even
// exactly, keeps the factor 1; 300 in a room of 270 gives 270 / 300 = 0.9.
TEST(Narrowing, OnlyAnOverWideLineIsNarrowedAndJustEnough) {
    EXPECT_DOUBLE_EQ(platform::NarrowingFactor(200, 281), 1.0);
    EXPECT_DOUBLE_EQ(platform::NarrowingFactor(281, 281), 1.0);
    EXPECT_DOUBLE_EQ(platform::NarrowingFactor(300, 270), 0.9);
    // An empty line in no room must not come to 0 / 0.
    EXPECT_DOUBLE_EQ(platform::NarrowingFactor(0, 0), 1.0);
}

TEST(Typing, KeysBecomeTheCharactersTheKeyFilterSees) {
    // A typed 0 means that the key filter gets no character. Ctrl with a letter gives the letter's
    // place in the alphabet, so C without text still becomes 3. Alt alone types nothing, as it
    // belongs to the accelerators, while AltGr arrives as Ctrl and Alt together and keeps its
    // character.
    const struct {
        const char* name;
        KeyStroke key;
        char typed;
    } cases[] = {
        {"digit", {Kind::Character, '4', 0}, '4'},
        {"letter", {Kind::Character, 'x', 'X'}, 'x'},
        {"accented letter", {Kind::Character, '\xF4', 0}, '\xF4'},
        {"Backspace", {Kind::Backspace, '\b', 0}, 8},
        {"Enter", {Kind::Enter, '\r', 0}, 13},
        {"Escape", {Kind::Escape, 27, 0}, 27},
        {"Tab", {Kind::Tab, '\t', 0}, 0},
        {"Delete", {Kind::Delete, 0x7F, 0}, 0},
        {"arrow", {Kind::Other, 0, 0}, 0},
        {"Ctrl+V", {Kind::Character, 22, 'V', true, false}, 22},
        {"Ctrl+C without text", {Kind::Other, 0, 'C', true, false}, 3},
        {"Alt+T", {Kind::Character, 't', 'T', false, true}, 0},
        {"AltGr", {Kind::Character, '@', 'V', true, true}, '@'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::TypedCharacter(c.key), c.typed) << c.name;
    }
}

TEST(SpinField, TakesNumbersSignsAndTheSeparatorAndReadsWithinItsBounds) {
    // The character 3 is what Ctrl+C types, so refusing it here would block copying from the
    // field.
    for (char c : {'0', '9', '+', '-', ',', '\b', '\x03'}) {
        EXPECT_TRUE(platform::SpinTakes(c, ",")) << int(c);
    }
    // The full stop is refused because the separator passed in is a comma.
    for (char c : {'\r', 'a', ' ', '.', '\xE9'}) {
        EXPECT_FALSE(platform::SpinTakes(c, ",")) << int(c);
    }
    // The correction is empty when the text can stay as it is. Text that is no number reads as the
    // lower bound 3, and 12 is brought down to 9. "+5" reads as 5 within the bounds, yet is still
    // rewritten as a plain "5".
    const struct {
        const char* text;
        int value;
        std::optional<int> corrected;
    } cases[] = {
        {"7", 7, std::nullopt}, {"2", 3, 3}, {"12", 9, 9}, {"", 3, 3}, {"-", 3, 3}, {",", 3, 3},
        {"+5", 5, 5},           {"-4", 3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::SpinValue(c.text, 3, 9), c.value) << c.text;
        EXPECT_EQ(platform::SpinCorrection(c.text, 3, 9), c.corrected) << c.text;
    }
}

TEST(Presses, OneGesturePressesOnce) {
    using platform::Gesture;
    EXPECT_TRUE(platform::GesturePresses(Gesture::Click(1)));
    EXPECT_TRUE(platform::GesturePresses(Gesture::Click(0))) << "a toolkit that counts none";
    EXPECT_FALSE(platform::GesturePresses(Gesture::Click(2))) << "a double-click's second";
    EXPECT_FALSE(platform::GesturePresses(Gesture::Click(3)));
    EXPECT_TRUE(platform::GesturePresses(Gesture::Key(false)));
    EXPECT_FALSE(platform::GesturePresses(Gesture::Key(true))) << "a held key's repeat";
}

// Where the toolkit reports every click as a first one, the series counts by time and place.
TEST(Presses, QuickClicksAtOneSpotAreADoubleClick) {
    // The rows run in order on one series, so each depends on the clicks before it. The click at
    // 1901 comes 501 ms after the one at 1400 and starts again at 1. Moving from 50, 20 to 51, 18
    // still counts as the same spot; a step of 3 to the side or down does not.
    const struct {
        const char* what;
        int reported;
        double timeMs, x, y;
        int expected;
    } clicks[] = {
        {"the first", 1, 1000, 50, 20, 1},
        {"a second soon at the spot", 1, 1100, 51, 18, 2},
        {"a third as soon", 1, 1400, 51, 18, 3},
        {"one too late", 1, 1901, 51, 18, 1},
        {"then one too far to the side", 1, 2000, 54, 18, 1},
        {"then one too far down", 1, 2100, 54, 21, 1},
        {"the toolkit's own count stands", 2, 5000, 300, 300, 2},
        {"and the series goes on from it", 1, 5200, 300, 300, 3},
        {"a clock gone back starts anew", 1, 4000, 300, 300, 1},
    };
    platform::ClickSeries series;
    for (const auto& click : clicks) {
        EXPECT_EQ(series.Count(click.reported, click.timeMs, click.x, click.y), click.expected)
            << click.what;
    }
    // Without this the next click, 100 ms after the last and at the same spot, would count as 2.
    series.End();
    EXPECT_EQ(series.Count(1, 4100, 300, 300), 1) << "a press elsewhere between";
}

TEST(Listing, CopiesEveryLineBrokenAtTheCharacter13) {
    // The character 13 stands between lines, not after the last one, so the empty middle line
    // shows as two in a row.
    EXPECT_EQ(platform::CopyText({"A feladat:", "", "1. gomb 2"}), "A feladat:\r\r1. gomb 2");
    EXPECT_EQ(platform::CopyText({}), "");
}

TEST(Errors, TheMessageLoopAddsAFullStopOnce) {
    EXPECT_EQ(platform::ExceptionText(rtl::EConvertError("'x' is not a valid integer value")),
              "'x' is not a valid integer value.");
    EXPECT_EQ(platform::ExceptionText(rtl::Exception("Done.")), "Done.");
}

// The user's language as systems name it, to the language of the platform's own words.
TEST(PlatformWords, HungarianForHungarianEnglishOtherwise) {
    using platform::Language;
    // The language part has to match as a whole, in either case: "hun" is accepted, but "hug"
    // shows that beginning with "hu" is not enough. An empty name falls to English.
    const struct {
        const char* userLanguage;
        Language expected;
    } cases[] = {
        {"hu", Language::Hungarian},
        {"hu-HU", Language::Hungarian},
        {"HU-hu", Language::Hungarian},
        {"hu_HU.UTF-8", Language::Hungarian},
        {"hu_HU@euro", Language::Hungarian},
        {"hun", Language::Hungarian},
        {"en-GB", Language::English},
        {"en_US.UTF-8", Language::English},
        {"de-DE", Language::English},
        {"hr-HR", Language::English},
        {"hug", Language::English},
        {"h", Language::English},
        {"C", Language::English},
        {"", Language::English},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::LanguageOf(c.userLanguage), c.expected) << '"' << c.userLanguage << '"';
    }
    EXPECT_EQ(platform::LanguageCode(Language::Hungarian), "hu");
    EXPECT_EQ(platform::LanguageCode(Language::English), "en");
}

TEST(PlatformWords, BoxTitlesInEachLanguage) {
    using platform::Language;
    EXPECT_EQ(platform::BoxTitle(platform::mtError, Language::English), "Error");
    EXPECT_EQ(platform::BoxTitle(platform::mtInformation, Language::English), "Information");
    EXPECT_EQ(platform::BoxTitle(platform::mtError, Language::Hungarian), "Hiba");
    // The literal is split because a hexadecimal escape takes in as many hex digits as follow, and
    // the c after \xE1 would be read as one of them.
    EXPECT_EQ(platform::BoxTitle(platform::mtInformation, Language::Hungarian), "Inform\xE1"
                                                                                "ci\xF3");
}

// Every word has its own text in each language, none left empty or shared with another word.
TEST(PlatformWords, EachWordHasItsOwnText) {
    using platform::PlatformWord;
    // This list is kept by hand, so a word added to the enumeration is checked only once it is
    // added here too.
    const PlatformWord words[] = {PlatformWord::Information, PlatformWord::Error,
                                  PlatformWord::Minimise,    PlatformWord::Restore,
                                  PlatformWord::Close,       PlatformWord::ProgramEnded,
                                  PlatformWord::StartAgain};
    for (const platform::Language language :
         {platform::Language::English, platform::Language::Hungarian}) {
        // Made anew for each language, so a word may read the same in both; only a repeat within
        // one language fails.
        std::set<std::string_view> seen;
        for (const PlatformWord word : words) {
            const std::string_view text = platform::WordOf(word, language);
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(seen.insert(text).second) << text;
        }
    }
}
