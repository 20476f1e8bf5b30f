// The program's window font at each display scale: the embedded bitmap face where the screen
// shows the window's pixels one to one, an embedded outline face of the same design family
// where Qt scales the window, so that text grows with the window instead of spreading apart.
#pragma once

#include <QFont>

class QWidget;

namespace platform {

// The font for windows drawn at the given device pixel ratio: 11-pixel characters (8 point at
// 96 dpi) in the bitmap face at exactly 1, in the outline face at any other ratio. A face that
// was not embedded gives way to the other one, and to the system's sans font when neither was.
QFont WindowFont(qreal devicePixelRatio);

// Gives the window the window font for the scale of the screen it is on, and makes that the
// application's font, which the message boxes and hints shown over the window take.
void FollowDisplayScale(QWidget& window);

} // namespace platform
