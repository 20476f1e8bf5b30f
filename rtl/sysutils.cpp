/*
 * Converts between decimal text and 32-bit integers; TryStrToInt does the parsing, and StrToInt
 * turns its empty result into an exception.
 */
#include "rtl/sysutils.h"

#include <charconv>

namespace rtl {

std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept {
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    // Checking what follows the sign refuses "+-5", which from_chars would read as -5 once the
    // plus is skipped.
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // from_chars takes a minus sign but not a plus sign.
    const char* first = text.front() == '+' ? text.data() + 1 : text.data();
    const char* last = text.data() + text.size();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // 2147483648 fails here as out of range, while -2147483648 passes because its sign is parsed
    // with the digits.
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::int32_t StrToInt(std::string_view text) {
    if (const std::optional<std::int32_t> value = TryStrToInt(text)) {
        return *value;
    }
    throw EConvertError("'" + AnsiString(text) + "' is not a valid integer value");
}

AnsiString IntToStr(std::int32_t value) {
    return std::to_string(value);
}

} // namespace rtl
