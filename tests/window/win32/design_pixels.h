// What the tests read back from a window drawn at another density, in pixels of the 96 dpi
// layout, to hold it beside the layout's own sizes. The program itself only ever scales up.
#pragma once

#include "platform/win32/dpi.h"

#include <windows.h>

namespace testing_support {

inline int Unscale(int pixels, UINT dpi) {
    return MulDiv(pixels, static_cast<int>(platform::win32::kDesignDpi), static_cast<int>(dpi));
}

} // namespace testing_support
