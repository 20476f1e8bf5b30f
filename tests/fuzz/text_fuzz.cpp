// The conversions every shown or read text goes through: code page 1252 to and from UTF-16 (what
// each toolkit takes and gives: a field's text, a pasted or dropped text, a typed character)
// and UTF-8 to code page 1252 (the conversion the _cp1252 literals are compiled through). The
// input is read three ways: as code page 1252 bytes, which must come back unchanged through
// UTF-16 and through UTF-8; as UTF-16 units in any order, lone surrogate halves included, which
// must turn into one byte per character; and as UTF-8, valid or not, which is either refused or
// is exactly the UTF-8 of the bytes it gives.
#include "input_bytes.h"
#include "rtl/cp1252.h"
#include "rtl/utf16.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using fuzzing::Check;

bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// The UTF-8 of code page 1252 text, written here by the standard's table: every character of
// the code page lies in the basic plane.
std::string Utf8Of(std::string_view cp1252Text) {
    std::string out;
    for (char byte : cp1252Text) {
        const char32_t c = rtl::cp1252::ToUnicode(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | c >> 6));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | c >> 12));
            out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

struct Converted {
    std::string text;
    const char* error;
};

Converted FromUtf8(std::string_view utf8) {
    // Exactly as large as the conversion may write, so that a byte too many is an overflow.
    std::vector<char> out(utf8.size());
    const rtl::cp1252::Utf8Conversion result = rtl::cp1252::Utf8ToCp1252(utf8, out.data());
    Check(result.size <= utf8.size(), "UTF-8 gives more bytes than it has");
    return {std::string(out.data(), result.size), result.error};
}

void CheckCodePageText(std::string_view bytes) {
    const std::u16string wide = rtl::ToUtf16(bytes);
    Check(wide.size() == bytes.size(), "a code page character is not one UTF-16 unit");
    for (std::size_t i = 0; i < wide.size(); ++i) {
        Check(!IsSurrogate(wide[i]), "a code page character becomes a surrogate half");
        Check(bytes[i] != 13 || wide[i] == u'\r', "a line break does not stay 13");
    }
    Check(rtl::FromUtf16(wide) == bytes, "code page text does not come back through UTF-16");

    const Converted back = FromUtf8(Utf8Of(bytes));
    Check(back.error == nullptr && back.text == bytes,
          "code page text does not come back through UTF-8");
}

void CheckUtf16Text(std::u16string_view wide) {
    const rtl::AnsiString narrow = rtl::FromUtf16(wide);
    std::size_t unit = 0;
    for (char byte : narrow) {
        Check(unit < wide.size(), "UTF-16 gives more characters than it has");
        const bool pair = unit + 1 < wide.size() && wide[unit] >= 0xD800 && wide[unit] <= 0xDBFF &&
                          wide[unit + 1] >= 0xDC00 && wide[unit + 1] <= 0xDFFF;
        if (pair || IsSurrogate(wide[unit])) {
            Check(byte == '?', "a character beyond the code page is not '?'");
        } else if (byte != '?' || wide[unit] != u'?') {
            // Any other byte is the character itself.
            const std::u16string again = rtl::ToUtf16(std::string_view(&byte, 1));
            Check(byte == '?' || again[0] == wide[unit], "UTF-16 becomes another character");
            Check(byte != '?' || rtl::cp1252::FromUnicode(wide[unit]) < 0,
                  "a character of the code page becomes '?'");
        }
        unit += pair ? 2 : 1;
    }
    Check(unit == wide.size(), "UTF-16 gives fewer characters than it has");
}

void CheckUtf8Text(std::string_view utf8) {
    const Converted converted = FromUtf8(utf8);
    if (converted.error == nullptr) {
        Check(Utf8Of(converted.text) == utf8,
              "UTF-8 is taken that is not the UTF-8 of what it gives");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckCodePageText(bytes);
    CheckUtf8Text(bytes);
    std::u16string wide;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        wide.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    }
    CheckUtf16Text(wide);
    return 0;
}
