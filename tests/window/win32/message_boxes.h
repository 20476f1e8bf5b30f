// The program's message boxes as a player meets them: found among the thread's windows, read
// and answered with OK.
#pragma once

#include "driver.h"

#include <vector>
#include <windows.h>

namespace testing_support {

// The message boxes of this thread that are shown now.
std::vector<HWND> ShownMessageBoxes();

// What a message box says, and whether it carries the error icon.
SeenMessage Describe(HWND box);

// Presses the box's OK button.
void AnswerOk(HWND box);

} // namespace testing_support
