/*
 * Filters a spin field's typing one character at a time and reads its whole text as a bounded
 * number.
 */
#include "platform/rules/spin.h"

#include "platform/rules/keys.h"
#include "rtl/sysutils.h"

#include <algorithm>

namespace platform {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool SpinTakes(char typed, std::string_view decimalSeparator) {
    // Without the cast, characters above 0x7F would pass as control characters where char is
    // signed.
    if (static_cast<unsigned char>(typed) < 0x20) {
        return typed != kEnter;
    }
    return IsDigit(typed) || typed == '+' || typed == '-' ||
           decimalSeparator.find(typed) != std::string_view::npos;
}

int SpinValue(std::string_view text, int minValue, int maxValue) {
    // Needs minValue <= maxValue; with bounds 1 to 10, "50" reads as 10.
    return std::clamp(rtl::TryStrToInt(text).value_or(minValue), minValue, maxValue);
}

std::optional<int> SpinCorrection(std::string_view text, int minValue, int maxValue) {
    const int value = SpinValue(text, minValue, maxValue);
    // Compares texts, not numbers, so another spelling of the same value is replaced too.
    if (text == rtl::IntToStr(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace platform
