/*
 * Converts between byte strings and QString by way of UTF-16, the form in which Qt holds its
 * strings.
 */
#include "platform/qt/text.h"

#include "rtl/utf16.h"

#include <QList>

namespace platform {

QString ToQString(std::string_view text) {
    const std::u16string wide = rtl::ToUtf16(text);
    // QString copies the units here, so wide may go out of scope afterwards.
    return QString(reinterpret_cast<const QChar*>(wide.data()),
                   static_cast<qsizetype>(wide.size()));
}

rtl::AnsiString FromQString(const QString& text) {
    return rtl::FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<std::size_t>(text.size())));
}

QString ToDisplayLines(std::string_view text) {
    QString out = ToQString(text);
    out.replace(QChar(13), QChar(10));
    return out;
}

} // namespace platform
