// The message the internal-error stop shows, as the window tests expect it on every back end:
// code page 1252, with its line breaks as the character 10.
#pragma once

#include "rtl/cp1252.h"
#include "wizard/texts.h"

#include <string>

namespace testing_support {

inline std::string InternalErrorText() {
    using rtl::literals::operator""_cp1252;
    const auto spaces = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
    return std::string(
               "Nem tudom, hogy mit csináltál, de ezt a szöveget nem lenne szabad látnod.\n\n"_cp1252) +
           spaces(33) + std::string("A program ki fog lépni!\n\n"_cp1252) +
           std::string(
               "Ha van rá módod, akkor szólj légyszi nekem, hogy ezt a hibát kaptad.\n"_cp1252) +
           '"' + std::string(wizard::texts::kContactAddress) + '"' + spaces(4) +
           std::string("E-mail címen elérsz.\n\n"_cp1252) + spaces(39) +
           std::string("Elôre köszi.\n"_cp1252) + spaces(72) +
           std::string(wizard::texts::kAuthorCredit);
}

} // namespace testing_support
