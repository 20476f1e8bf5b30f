/*
 * Judges presses by click count and key repeat, and counts quick clicks by comparing each with the
 * one before.
 */
#include "platform/rules/presses.h"

#include <cmath>

namespace platform {

bool GesturePresses(const Gesture& gesture) {
    return gesture.clickCount <= 1 && !gesture.repeat;
}

int ClickSeries::Count(int reported, double timeMs, double x, double y) {
    const double after = timeMs - timeMs_;
    const bool continues = any_ && after >= 0 && after <= kDoubleClickMs &&
                           std::abs(x - x_) <= kDoubleClickSlop &&
                           std::abs(y - y_) <= kDoubleClickSlop;
    // A reported 2 stands even after a long pause; a reported 1 that continues a count of 2 gives
    // 3.
    count_ = reported > 1 ? reported : continues ? count_ + 1 : 1;
    any_ = true;
    timeMs_ = timeMs;
    x_ = x;
    y_ = y;
    return count_;
}

} // namespace platform
