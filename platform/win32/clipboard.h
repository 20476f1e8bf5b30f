// Windows' clipboard, written as Unicode text.
#pragma once

#include <string>
#include <windows.h>

namespace platform::win32 {

// Puts the text on the clipboard, replacing what it held, on behalf of the window owner.
void PutOnClipboard(HWND owner, const std::wstring& text);

} // namespace platform::win32
