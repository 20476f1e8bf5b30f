// An integer text read the plain way, digit by digit in 64 bits, to hold rtl::StrToInt to: an
// optional sign, then one or more decimal digits, within the signed 32-bit range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzzing {

inline std::optional<std::int32_t> ReferenceInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > std::int64_t{1} << 31) {
            return std::nullopt; // beyond either end of the range, whatever follows
        }
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace fuzzing
