// Connecting to the desktop's window system at start-up, and a plain word to the player when
// there is none to show the window on.
#pragma once

#include <QApplication>
#include <memory>

namespace platform {

// Starts Qt on the desktop's window system. When the window cannot be shown there (no display
// set, a display that cannot be reached, a window system plugin that cannot start), writes one
// line to standard error that says so and why, and ends the program with exit code 1.
std::unique_ptr<QApplication> ConnectToWindowSystem(int& argc, char** argv);

} // namespace platform
