#include "rtl/sysutils.h"

#include <charconv>

namespace rtl {

std::int32_t StrToInt(std::string_view text) {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    bool wellFormed = !digits.empty();
    for (char c : digits) {
        wellFormed = wellFormed && c >= '0' && c <= '9';
    }
    std::int32_t value = 0;
    if (wellFormed) {
        // from_chars takes a minus sign but not a plus sign.
        const char* first = text.front() == '+' ? text.data() + 1 : text.data();
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, value);
        wellFormed = error == std::errc{} && end == last;
    }
    if (!wellFormed) {
        throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
    }
    return value;
}

AnsiString IntToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace rtl
