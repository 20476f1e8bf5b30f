// The run-time helpers that both the engine and the window use: the single-byte string type,
// integer conversion with its error, and the exception base that the message loop reports.
// Standard C++ only, so the engine can use them without the window toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtl {

// Single-byte text in Windows code page 1252; every text the program shows is of this type.
using AnsiString = std::string;

// Base of the errors that the message loop's default handler shows to the player.
class Exception : public std::runtime_error {
public:
    explicit Exception(const AnsiString& message) : std::runtime_error(message) {}
    AnsiString Message() const { return what(); }
};

// A text that does not convert to the number that was asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Converts an optional sign followed by decimal digits into a signed 32-bit integer. Anything
// else (the empty text, blanks, other characters, a value outside the 32-bit range) throws
// EConvertError with the message "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// The same conversion for a text that is allowed not to be a number: nothing when StrToInt
// would throw. Costs no exception, which where exceptions are emulated is a slow detour.
std::optional<std::int32_t> TryStrToInt(std::string_view text) noexcept;

// The decimal digits of value, with a leading minus sign when negative.
AnsiString IntToStr(std::int32_t value);

} // namespace rtl
