// Where text was drawn in a picture of a control, in device pixels.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace testing_support {

struct Ink {
    QRect box;                 // bounding box of the ink; empty when there is none
    int widestGap = 0;         // widest run of columns without ink between the first and the last
    std::vector<bool> columns; // for each column of the box, whether it holds ink
};

// Black text's core: frames, bevels, the focus frame's highlight and disabled text are lighter.
inline constexpr int kDarkInk = 100;
// Any pixel that text darkened visibly (by about a tenth) on the window's light grey; for text
// on a label, which draws nothing else.
inline constexpr int kAnyInk = 220;

// The pixels darker than darkest.
inline Ink InkOf(const QImage& picture, int darkest = kDarkInk) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    Ink ink;
    std::vector<bool> columns;
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        bool inkInColumn = false;
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < darkest) {
                inkInColumn = true;
                ink.box |= QRect(x, y, 1, 1);
            }
        }
        columns.push_back(inkInColumn);
        if (inkInColumn) {
            if (ink.box.left() < x) {
                ink.widestGap = std::max(ink.widestGap, gap);
            }
            gap = 0;
        } else {
            ++gap;
        }
    }
    if (!ink.box.isEmpty()) {
        ink.columns.assign(columns.begin() + ink.box.left(), columns.begin() + ink.box.right() + 1);
    }
    return ink;
}

// A framed control's ink inside its frame, a label's inside its margin (where the hint's box
// draws its border).
inline Ink InkOf(QWidget* control) {
    QRect area = control->rect();
    if (const auto* frame = qobject_cast<QFrame*>(control)) {
        const int border = frame->frameWidth();
        area.adjust(border, border, -border, -border);
    }
    if (const auto* label = qobject_cast<QLabel*>(control)) {
        const int margin = label->margin();
        area.adjust(margin, margin, -margin, -margin);
    }
    return InkOf(control->grab(area).toImage());
}

} // namespace testing_support
