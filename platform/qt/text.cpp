#include "platform/qt/text.h"

#include "rtl/cp1252.h"

#include <QList>

namespace platform {

QString ToQString(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char byte : text) {
        out.append(
            QChar(static_cast<char16_t>(rtl::cp1252::ToUnicode(static_cast<unsigned char>(byte)))));
    }
    return out;
}

rtl::AnsiString FromQString(const QString& text) {
    rtl::AnsiString out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (char32_t codePoint : text.toUcs4()) {
        const int byte = rtl::cp1252::FromUnicode(codePoint);
        out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return out;
}

QString ToDisplayLines(std::string_view text) {
    QString out = ToQString(text);
    out.replace(QChar(13), QChar(10));
    return out;
}

} // namespace platform
