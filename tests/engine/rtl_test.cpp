/*
 * Checks the text helpers: decimal conversion both ways, and code page 1252 against UTF-8 and
 * UTF-16. Bytes above 0x7F are written as escapes in the expected values, so that each comparison
 * is of single bytes.
 */
#include "rtl/cp1252.h"
#include "rtl/sysutils.h"
#include "rtl/utf16.h"

#include <gtest/gtest.h>

using namespace rtl::literals;

TEST(StrToInt, ConvertsDecimalIntegers) {
    // A leading zero does not mean octal here. The smallest value is written as a subtraction
    // because 2147483648 does not fit an int, and negating the wider literal would leave a wider
    // type.
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {{"0", 0},
                 {"012345", 12345},
                 {"555555", 555555},
                 {"-17", -17},
                 {"+42", 42},
                 {"2147483647", 2147483647},
                 {"-2147483648", -2147483647 - 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(rtl::StrToInt(c.text), c.value) << c.text;
        EXPECT_EQ(rtl::TryStrToInt(c.text), c.value) << c.text;
    }
}

TEST(StrToInt, RefusesWhatIsNoIntegerWithThePlatformMessage) {
    for (const char* text : {"", "-", "+", " 1", "1 ", "12a", "0x10", "1.5", "2147483648", "--1"}) {
        EXPECT_EQ(rtl::TryStrToInt(text), std::nullopt) << text;
        try {
            rtl::StrToInt(text);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // texts run.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.Message(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

TEST(IntToStr, WritesDigitsWithoutPadding) {
    EXPECT_EQ(rtl::IntToStr(0), "0");
    EXPECT_EQ(rtl::IntToStr(5), "5");
    EXPECT_EQ(rtl::IntToStr(-12), "-12");
    // No padding means that board 012345 would come out as 12345; whoever needs six digits has to
    // add the zeros.
    EXPECT_EQ(rtl::IntToStr(666666666), "666666666");
}

TEST(Cp1252, LiteralsBecomeSingleByteText) {
    EXPECT_EQ("Elsô"_cp1252, "Els\xF4");
    // The literal is split because a hex escape takes in every hex digit that follows, and B is
    // one.
    EXPECT_EQ("TOVÅBB"_cp1252, "TOV\xC5"
                               "BB");
    EXPECT_EQ("€‚…"_cp1252, "\x80\x82\x85");
    EXPECT_EQ("kell látnod: "_cp1252, "kell l\xE1tnod: ");
    EXPECT_EQ(""_cp1252, "");
}

TEST(Cp1252, ConvertsUtf8OnlyWhenItIsUtf8OfTheCodePage) {
    const struct {
        std::string_view utf8;
        const char* cp1252; // nullptr: refused
    } cases[] = {
        {"Els\xC5\x91", nullptr}, // ő lies outside the code page
        {"Els\xC3\xB4 \xE2\x82\xAC", "Els\xF4 \x80"},
        {"\xC2\x81", "\x81"},      // an undefined byte stands for itself
        {"`\xC1\x9D", nullptr},    // ']' written in two bytes
        {"\xC0\x80", nullptr},     // the zero written in two bytes
        {"\xE0\x81\x9D", nullptr}, // ']' written in three bytes
        {"\xE0\x82\xAC", nullptr}, // the euro's low byte written in three bytes
        {"\xC3", nullptr},         // cut off at the end
        {"\xE2\x82", nullptr},
        {"\xF0\x9F\x98\x80", nullptr}, // beyond the basic plane
        {"\xED\xA0\x80", nullptr},     // a surrogate half
    };
    for (const auto& c : cases) {
        // The input's length is enough room, as no character takes more bytes in the code page
        // than in UTF-8: the nine bytes of the second case become six.
        std::string out(c.utf8.size(), '\0');
        const auto converted = rtl::cp1252::Utf8ToCp1252(c.utf8, out.data());
        if (c.cp1252 == nullptr) {
            EXPECT_NE(converted.error, nullptr) << c.utf8;
        } else {
            EXPECT_EQ(converted.error, nullptr) << c.utf8;
            // Only the first converted.size bytes are output; the rest of the buffer is left over.
            EXPECT_EQ(out.substr(0, converted.size), c.cp1252) << c.utf8;
        }
    }
}

TEST(Cp1252, MapsBytesToCodePointsAndBack) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code = rtl::cp1252::ToUnicode(static_cast<unsigned char>(byte));
        // Coming back to the same number for all 256 bytes also proves that no two bytes share a
        // code point.
        EXPECT_EQ(rtl::cp1252::FromUnicode(code), byte) << byte;
    }
    EXPECT_EQ(rtl::cp1252::ToUnicode(0x80), U'€');
    // The failure value is negative because 0 is itself a valid byte.
    EXPECT_EQ(rtl::cp1252::FromUnicode(U'ő'), -1); // Hungarian ő is not in the code page
}

TEST(Utf16, EveryByteIsOneUnitAndComesBack) {
    // The text includes the zero byte, so the conversions must go by length and not stop at a
    // terminator.
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    const std::u16string wide = rtl::ToUtf16(all);
    ASSERT_EQ(wide.size(), all.size());
    EXPECT_EQ(wide[0x80], u'€');
    EXPECT_EQ(wide[0xF4], u'ô');
    EXPECT_EQ(rtl::FromUtf16(wide), all);
}

TEST(Utf16, WhatTheCodePageLacksIsOneQuestionMarkACharacter) {
    EXPECT_EQ(rtl::FromUtf16(u"ő"), "?");
    EXPECT_EQ(rtl::FromUtf16(u"a\U0001F600b"), "a?b"); // a pair of surrogates
    // A universal character name may not name a surrogate, so the lone half is built as a unit.
    // The x after it is no low half and must not be swallowed.
    EXPECT_EQ(rtl::FromUtf16(std::u16string(1, char16_t{0xD800}) + u"x"), "?x");
}
