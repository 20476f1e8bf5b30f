// Pixel density: the layout is given in pixels of a 96 dpi screen and drawn at the density of
// the monitor the window is on. The per-monitor functions arrived with Windows 10; on older
// systems the screen's one density stands in.
#pragma once

#include <windows.h>

namespace platform::win32 {

inline constexpr UINT kDesignDpi = 96;

// The density the window is drawn at.
UINT DpiOf(HWND window);

// The density of the primary monitor, before a window exists.
UINT SystemDpi();

// A length of the 96 dpi layout at dpi, rounded to the nearest pixel.
int Scale(int designPixels, UINT dpi);

// The window rectangle whose client area is rect, for the window's style at dpi.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);

// A system metric (SM_CXSMICON, SM_CXVSCROLL, ...) at dpi.
int SystemMetricForDpi(int index, UINT dpi);

} // namespace platform::win32
