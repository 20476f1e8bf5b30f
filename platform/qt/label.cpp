// TLabel: a QLabel that draws a caption wider than the label narrowed to fit, never cut off.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/qt/native.h"
#include "platform/qt/text.h"
#include "platform/rules.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace platform {
namespace qt {
namespace {

bool IsOutlineFont(const QFont& font) {
    const QFontInfo face(font);
    return QFontDatabase::isSmoothlyScalable(face.family(), face.styleName());
}

// The text a label shows: a label with a focus control shows its ampersand as the
// accelerator's underline, not as text.
QString ShownText(const QLabel& label) {
    if (label.buddy() == nullptr) {
        return label.text();
    }
    return ToQString(WithoutAccelerator(FromQString(label.text())));
}

class LabelWidget : public QLabel {
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    double HorizontalScale() const {
        return NarrowingFactor(QFontMetricsF(font()).horizontalAdvance(ShownText(*this)),
                               contentsRect().width());
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const double scale = HorizontalScale();
        if (scale >= 1.0) {
            QLabel::paintEvent(event);
            return;
        }
        const QRect area = contentsRect();
        const int flags = static_cast<int>(alignment() & ~Qt::AlignHorizontal_Mask) |
                          static_cast<int>(Qt::AlignLeft);
        if (IsOutlineFont(font())) {
            // An outline face is drawn narrowed glyph by glyph, as sharp as at its natural
            // width.
            const qreal naturalWidth = QFontMetricsF(font()).horizontalAdvance(ShownText(*this));
            QPainter painter(this);
            painter.translate(area.topLeft());
            painter.scale(scale, 1.0);
            style()->drawItemText(
                &painter, QRect(0, 0, static_cast<int>(std::ceil(naturalWidth)) + 1, area.height()),
                flags, palette(), isEnabled(), text(), foregroundRole());
            return;
        }
        // A bitmap face is drawn at its natural width and the picture narrowed, rather than the
        // text drawn through a scaled painter: Qt cannot scale its glyphs, and leaks those it
        // loads for a scaled painter.
        const qreal ratio = devicePixelRatioF();
        const int naturalWidth = fontMetrics().horizontalAdvance(ShownText(*this)) + 1;
        QPixmap line(QSize(static_cast<int>(std::ceil(naturalWidth * ratio)),
                           static_cast<int>(std::ceil(area.height() * ratio))));
        line.setDevicePixelRatio(ratio);
        line.fill(Qt::transparent);
        {
            QPainter linePainter(&line);
            linePainter.setFont(font());
            style()->drawItemText(&linePainter, QRect(0, 0, naturalWidth, area.height()), flags,
                                  palette(), isEnabled(), text(), foregroundRole());
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(area.topLeft(), QSize(area.width(), area.height())), line);
    }
};

void Attach(TLabel& label) {
    label.AttachNative(MakeNative(label, new LabelWidget(WidgetOf(label.Owner()))));
}

void ApplyCaption(TLabel& label) {
    As<LabelWidget>(label).setText(ToQString(label.Caption()));
}

void SetAlignment(TLabel& label, TAlignment alignment) {
    const Qt::Alignment horizontal =
        alignment == TAlignment::taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    As<LabelWidget>(label).setAlignment(horizontal | Qt::AlignTop);
}

void ApplyFocusControl(TLabel& label) {
    As<LabelWidget>(label).setBuddy(WidgetOf(*label.FocusControl()));
}

double HorizontalScale(const TLabel& label) {
    return As<LabelWidget>(label).HorizontalScale();
}

} // namespace
} // namespace qt

const LabelFunctions kLabelFunctions{
    .attach = qt::Attach,
    .applyCaption = qt::ApplyCaption,
    .setAlignment = qt::SetAlignment,
    .applyFocusControl = qt::ApplyFocusControl,
    .horizontalScale = qt::HorizontalScale,
};

} // namespace platform
