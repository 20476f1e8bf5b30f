// The platform's own words follow the system's language: a message box's title is Hungarian
// on a Hungarian system and English on any other, while the wizard's texts stay Hungarian.
// Each language runs in a fresh copy of the program, which takes the language from its
// environment as the program does (a page from its browser's language).
#include "case_name.h"
#include "child_process.h"
#include "driver.h"
#include "game_window.h"
#include "platform/dialogs.h"
#include "rtl/cp1252.h"
#include "wizard/main_window.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

using namespace rtl::literals;

// Code page 1252 bytes as hexadecimal digits, which every back end's output carries unchanged.
std::string Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// Opens an information box and an error box over the window, from a click's handler as the
// wizard opens its boxes, and writes their titles.
int ShowBoxTitlesChild() {
    wizard::TForm1 window;
    const auto driver = testing_support::MakeDriver();
    testing_support::StartWindow(*driver, window);
    window.Button2->SetEnabled(true);
    window.Button2->OnClick = [](platform::TObject*) {
        platform::MessageDlg("?", platform::mtInformation, {platform::mbOK}, 0);
        platform::MessageDlg("!", platform::mtError, {platform::mbOK}, 0);
    };
    const auto seen = driver->AnsweringMessages([&] { driver->Click(*window.Button2); });
    for (const testing_support::SeenMessage& message : seen) {
        std::printf("%s %s\n", message.error ? "error" : "information", Hex(message.title).c_str());
    }
    return 0;
}

[[maybe_unused]] const bool kChildRegistered =
    testing_support::RegisterChildRoutine("platform-words/box-titles", ShowBoxTitlesChild);

struct LanguageCase {
    const char* name;
    const char* lang;
    std::string_view information;
    std::string_view error;
};

void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.name;
}

class BoxTitleLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(BoxTitleLanguage, FollowsTheSystemsLanguage) {
    const LanguageCase& c = GetParam();
    const testing_support::ChildOutcome outcome = testing_support::RunInChildProcess(
        "platform-words/box-titles",
        {{"LANG", c.lang}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}});
    ASSERT_TRUE(outcome.finished) << outcome.standardError;
    EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
    EXPECT_EQ(outcome.standardOutput,
              "information " + Hex(c.information) + "\nerror " + Hex(c.error) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BoxTitleLanguage,
    ::testing::Values(LanguageCase{"Hungarian", "hu_HU.UTF-8", "Információ"_cp1252, "Hiba"},
                      LanguageCase{"English", "en_US.UTF-8", "Information", "Error"},
                      LanguageCase{"German", "de_DE.UTF-8", "Information", "Error"}),
    testing_support::CaseName());

} // namespace
