// Windows code page 1252, the single-byte character set of every text the program shows.
// Texts are written in the source as ordinary UTF-8 literals with the suffix _cp1252; the
// suffix turns them into code page 1252 bytes at compile time, and a character the code page
// lacks stops the build. The window turns them into Unicode (rtl/utf16.h) only where it hands
// them to a toolkit: Qt's strings, Win32's wide API, the page's UTF-16.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rtl::cp1252 {

// Code points of the bytes 0x80 to 0x9F; 0 marks the five bytes that the code page leaves
// undefined. Every other byte has the code point of its own value.
inline constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point of one byte; an undefined byte keeps its own value, as Windows maps it.
constexpr char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighBlock[byte - 0x80] != 0) {
        return kHighBlock[byte - 0x80];
    }
    return byte;
}

// The byte of one code point, or -1 when the code page has no such character.
constexpr int FromUnicode(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<int>(codePoint);
    }
    if (codePoint >= 0x80 && codePoint <= 0x9F && kHighBlock[codePoint - 0x80] == 0) {
        return static_cast<int>(codePoint); // an undefined byte stands for itself
    }
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] != 0 && kHighBlock[i] == codePoint) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

// UTF-8 text to code page 1252, the conversion behind the _cp1252 literals: out takes at most
// text.size() bytes. Gives the number of bytes written, or an error that says what is wrong.
struct Utf8Conversion {
    std::size_t size = 0;
    const char* error = nullptr;
};

constexpr Utf8Conversion Utf8ToCp1252(std::string_view text, char* out) {
    Utf8Conversion result;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t codePoint = 0;
        std::size_t length = 1;
        if (lead < 0x80) {
            codePoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            codePoint = lead & 0x1F;
            length = 2;
        } else if ((lead & 0xF0) == 0xE0) {
            codePoint = lead & 0x0F;
            length = 3;
        } else {
            return {result.size, "text is not UTF-8 or lies outside code page 1252"};
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
            if ((next & 0xC0) != 0x80) {
                return {result.size, "text is not UTF-8"};
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // A character written with more bytes than it needs (C1 9D for ']') is not UTF-8.
        if ((length == 2 && codePoint < 0x80) || (length == 3 && codePoint < 0x800)) {
            return {result.size, "text is not UTF-8"};
        }
        const int byte = FromUnicode(codePoint);
        if (byte < 0) {
            return {result.size, "character lies outside code page 1252"};
        }
        out[result.size++] = static_cast<char>(byte);
        i += length;
    }
    return result;
}

// A UTF-8 string literal carried as a template argument.
template <std::size_t N> struct Utf8Literal {
    std::array<char, N> bytes{};
    consteval Utf8Literal(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) {
            bytes[i] = text[i];
        }
    }
};

template <std::size_t N> struct Encoded {
    std::array<char, N> bytes{};
    std::size_t size = 0;
};

template <std::size_t N> consteval Encoded<N> Encode(const Utf8Literal<N>& literal) {
    Encoded<N> out;
    // The last byte is the literal's terminating zero.
    const Utf8Conversion converted =
        Utf8ToCp1252(std::string_view(literal.bytes.data(), N - 1), out.bytes.data());
    if (converted.error != nullptr) {
        throw converted.error; // stops the build
    }
    out.size = converted.size;
    return out;
}

template <Utf8Literal Text> inline constexpr auto kEncoded = Encode(Text);

} // namespace rtl::cp1252

namespace rtl::literals {

// "Elsô lépésként"_cp1252 is a view of the code page 1252 bytes of that text, in static storage.
template <cp1252::Utf8Literal Text> constexpr std::string_view operator""_cp1252() {
    return {cp1252::kEncoded<Text>.bytes.data(), cp1252::kEncoded<Text>.size};
}

} // namespace rtl::literals
