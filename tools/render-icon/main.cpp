// Renders the program's SVG icon as square PNG images, one for each size asked for. The build
// uses it to produce the icon theme's fixed sizes and the window's own icon, so the two are drawn
// by the same renderer. With --pixels it writes each image's bare pixels instead, which the Qt
// program embeds: QImage's premultiplied ARGB32 in the build machine's byte order, the rows from
// the top, nothing around them, which the program takes as they are, with no image reader.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 1024;

int Fail(const QString& message) {
    std::fprintf(stderr, "render-icon: %s\n", qPrintable(message));
    return 1;
}

QImage Render(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

bool WritePixels(const QImage& image, const QString& path) {
    QFile file(path);
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    return file.open(QIODevice::WriteOnly) &&
           file.write(reinterpret_cast<const char*>(image.constBits()), bytes) == bytes;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool pixels = argc > 1 && std::strcmp(argv[1], "--pixels") == 0;
    if (pixels) {
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: render-icon [--pixels] <icon.svg> <output-folder> <size>...\n"
                     "writes <output-folder>/<name>-<size>.png for each size, or with\n"
                     "--pixels <name>-<size>.argb32, the bare premultiplied ARGB32 pixels\n");
        return 2;
    }
    // A build step has no display; the SVG's digits still need the font machinery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QString input = QString::fromLocal8Bit(argv[1]);
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!output.mkpath(QStringLiteral("."))) {
        return Fail(QStringLiteral("cannot create the folder '%1'").arg(output.path()));
    }
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        return Fail(QStringLiteral("cannot read the SVG image '%1'").arg(input));
    }
    const QString name = QFileInfo(input).completeBaseName();

    for (int i = 3; i < argc; ++i) {
        const QString sizeText = QString::fromLocal8Bit(argv[i]);
        bool isNumber = false;
        const int size = sizeText.toInt(&isNumber);
        if (!isNumber || size < kMinSize || size > kMaxSize) {
            return Fail(QStringLiteral("a size must be a whole number from %1 to %2, not '%3'")
                            .arg(kMinSize)
                            .arg(kMaxSize)
                            .arg(sizeText));
        }
        const QString file = output.filePath(
            QStringLiteral("%1-%2.%3").arg(name).arg(size).arg(pixels ? "argb32" : "png"));
        const QImage image = Render(renderer, size);
        if (!(pixels ? WritePixels(image, file) : image.save(file, "PNG"))) {
            return Fail(QStringLiteral("cannot write '%1'").arg(file));
        }
    }
    return 0;
}
