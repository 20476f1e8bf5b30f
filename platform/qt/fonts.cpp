#include "platform/qt/fonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QWidget>
#include <QtEndian>
#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr int kFontPixelHeight = 11;

// Where a TrueType file keeps its table directory, and what this file changes in it.
constexpr qsizetype kTableCountOffset = 4;
constexpr qsizetype kTableDirectoryOffset = 12;
constexpr qsizetype kTableRecordSize = 16;
constexpr qsizetype kTableRecordOffsetField = 8;
constexpr qsizetype kFsSelectionLowByte = 63; // of the OS/2 table
constexpr unsigned char kUseTypoMetrics = 0x80;
constexpr char kLowerCaseBit = 0x20;
constexpr std::array<const char*, 3> kStrikeTables = {"EBLC", "EBDT", "EBSC"};

struct EmbeddedFaces {
    QString bitmap;  // "MS Sans Serif" look-alike: strikes at 13, 16 and 20 pixels only
    QString outline; // Tahoma, the later dialog face of the same design family
};

// The outline face's file as it is to be laid out: with the line metrics that classic Windows
// uses for it (ascent 11 pixels at 11-pixel characters, as the bitmap face has), which leave room
// for accented capitals, in place of the tighter typographic metrics the file asks for (ascent 9),
// and without its 1-bit strikes of 8 to 16 pixels, whose own metrics are as tight. A file too
// short for its table directory is returned as it is.
QByteArray WithWindowsLineMetrics(QByteArray fontFile) {
    if (fontFile.size() < kTableDirectoryOffset) {
        return fontFile;
    }
    char* data = fontFile.data();
    const auto field = [data](qsizetype at) { return reinterpret_cast<const uchar*>(data + at); };
    const qsizetype tables = qFromBigEndian<quint16>(field(kTableCountOffset));
    if (kTableDirectoryOffset + tables * kTableRecordSize > fontFile.size()) {
        return fontFile;
    }
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype recordAt = kTableDirectoryOffset + i * kTableRecordSize;
        char* record = data + recordAt;
        if (std::memcmp(record, "OS/2", 4) == 0) {
            const qsizetype table =
                qFromBigEndian<quint32>(field(recordAt + kTableRecordOffsetField));
            if (table + kFsSelectionLowByte < fontFile.size()) {
                data[table + kFsSelectionLowByte] = static_cast<char>(
                    static_cast<uchar>(data[table + kFsSelectionLowByte]) & ~kUseTypoMetrics);
            }
        }
        for (const char* strikeTable : kStrikeTables) {
            if (std::memcmp(record, strikeTable, 4) == 0) {
                // Under a tag that no reader knows (its first letter in lower case), the table
                // is skipped.
                record[0] = static_cast<char>(record[0] | kLowerCaseBit);
            }
        }
    }
    return fontFile;
}

QString FirstFamily(int fontId) {
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    return families.isEmpty() ? QString() : families.front();
}

EmbeddedFaces LoadFaces() {
    EmbeddedFaces faces;
    faces.bitmap = FirstFamily(
        QFontDatabase::addApplicationFont(QStringLiteral(":/rovidex/fonts/ms_sans_serif.ttf")));
    QFile outline(QStringLiteral(":/rovidex/fonts/tahoma.ttf"));
    if (outline.open(QIODevice::ReadOnly)) {
        faces.outline = FirstFamily(
            QFontDatabase::addApplicationFontFromData(WithWindowsLineMetrics(outline.readAll())));
    }
    return faces;
}

const EmbeddedFaces& Faces() {
    static const EmbeddedFaces faces = LoadFaces();
    return faces;
}

} // namespace

QFont WindowFont(qreal devicePixelRatio) {
    // The bitmap face has no outlines: through a scaled painter Qt draws its 100 % glyphs
    // unscaled at scaled positions. Its other strikes, the 10 and 12 point faces of 16 and 20
    // pixels, are no way out: their capitals are 10 and 12 pixels tall where 125 % and 150 % ask
    // for 11 and 13.5, and Qt's scaled drawing never picks them. So the bitmap face serves only
    // where the window's pixels are the screen's.
    const EmbeddedFaces& faces = Faces();
    const bool oneToOne = qFuzzyCompare(devicePixelRatio, 1.0);
    const QString family = oneToOne && !faces.bitmap.isEmpty() ? faces.bitmap : faces.outline;
    QFont font =
        family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    if (family.isEmpty()) {
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPixelSize(kFontPixelHeight);
    return font;
}

void FollowDisplayScale(QWidget& window) {
    const QFont font = WindowFont(window.devicePixelRatioF());
    if (QApplication::font() != font) {
        QApplication::setFont(font);
    }
    // Qt hands a new application font to the widgets that exist only once its event loop runs,
    // so the window takes it itself.
    if (window.font() != font) {
        window.setFont(font);
    }
}

} // namespace platform
