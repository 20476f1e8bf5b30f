// The spin field's rules on any text the player can leave in it and any bounds the program can
// give it: the value read is always within the bounds, the correction made when the field
// loses the focus makes it show exactly the number that is used (and leaves a text that shows
// it alone), and the integer conversion under them reads what a plain digit-by-digit reading
// reads, or refuses, on every text. The field takes whatever a paste, a drop or an input method
// puts in it, so no text may crash these or be read as a number other than the one shown.
#include "input_bytes.h"
#include "platform/rules.h"
#include "reference_integer.h"
#include "rtl/sysutils.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using fuzzing::Check;

std::optional<std::int32_t> Converted(std::string_view text) {
    try {
        return rtl::StrToInt(text);
    } catch (const rtl::EConvertError&) {
        return std::nullopt;
    }
}

void CheckConversion(std::string_view text) {
    const std::optional<std::int32_t> read = Converted(text);
    Check(read == fuzzing::ReferenceInteger(text),
          "StrToInt reads '" + std::string(text) + "' other than digit by digit");
    if (read) {
        Check(rtl::StrToInt(rtl::IntToStr(*read)) == *read, "IntToStr does not read back");
    }
}

void CheckSpin(std::string_view text, int minValue, int maxValue) {
    const std::string shown(text);
    const int value = platform::SpinValue(text, minValue, maxValue);
    Check(value >= minValue && value <= maxValue, "'" + shown + "' reads outside the bounds");
    const std::optional<std::int32_t> number = fuzzing::ReferenceInteger(text);
    if (number && *number >= minValue && *number <= maxValue) {
        Check(value == *number, "'" + shown + "' within the bounds reads as another number");
    }

    const std::optional<int> corrected = platform::SpinCorrection(text, minValue, maxValue);
    if (corrected) {
        // The field then shows the number that was used before the correction.
        const std::string after = rtl::IntToStr(*corrected);
        Check(after != shown, "'" + shown + "' is corrected to itself");
        Check(*corrected == value, "'" + shown + "' is corrected to another number than it reads");
        Check(platform::SpinValue(after, minValue, maxValue) == value,
              "the corrected text reads as another number");
        Check(!platform::SpinCorrection(after, minValue, maxValue),
              "the corrected text is corrected again");
    } else {
        Check(shown == rtl::IntToStr(value), "'" + shown + "' is left though it shows no value");
    }
}

void CheckTakes(char typed, std::string_view separator) {
    const bool takes = platform::SpinTakes(typed, separator);
    const auto byte = static_cast<unsigned char>(typed);
    if (typed == '\r') {
        Check(!takes, "the spin field takes Enter");
    } else if (byte < 0x20 || (typed >= '0' && typed <= '9') || typed == '+' || typed == '-') {
        Check(takes, "the spin field refuses a digit, a sign or a control character");
    } else {
        Check(takes == (separator.find(typed) != std::string_view::npos),
              "the spin field takes a printable character other than the separator");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::InputBytes input(data, size);
    // The bounds come from the program, lower first; they are drawn from anywhere in the
    // range, the program's 3 to 9 among them.
    const bool narrow = input.Flag();
    std::int32_t minValue = narrow ? input.Below(12) - 1 : input.Int32();
    std::int32_t maxValue = narrow ? input.Below(12) - 1 : input.Int32();
    if (minValue > maxValue) {
        std::swap(minValue, maxValue);
    }
    const std::string separator = input.Text(2);
    const char typed = static_cast<char>(input.Byte());
    CheckTakes(typed, separator);
    // The rest of the input is the field's text.
    std::string rest;
    while (!input.Empty()) {
        rest.push_back(static_cast<char>(input.Byte()));
    }
    CheckConversion(rest);
    CheckSpin(rest, minValue, maxValue);
    return 0;
}
