// TButton: a button. Its keys go through the input rules (platform/input.h); every click and
// tap reaches it as the gesture the browser saw, for TButton::Press to judge.
#include "platform/back_end.h"
#include "platform/controls.h"
#include "platform/rules.h"
#include "platform/web/keys.h"
#include "platform/web/native.h"

#include <emscripten.h>
#include <optional>

namespace platform {
namespace web {
namespace {

// The page's one series of taps: a double tap may press a button that the first tap's page put
// in another's place.
ClickSeries& Taps() {
    static ClickSeries series;
    return series;
}

void Attach(TButton& button) {
    button.AttachNative(std::make_unique<TControl::Native>(button, TControl::Native::Kind::Button));
}

void ApplyCaption(TButton& button) {
    ShowCaption(button, button.Caption(), true);
}

} // namespace
} // namespace web

const ButtonFunctions kButtonFunctions{
    .attach = web::Attach,
    .applyCaption = web::ApplyCaption,
};

} // namespace platform

using namespace platform;

extern "C" {

// A click on the button: clickCount is the click's detail, the pointer's count of quick clicks
// (a double tap's second tap counts 2 as well where the browser counts taps), or 0 when a key
// made it (Enter, Space), in which case repeat tells whether that key's press was the keyboard's
// automatic repeat. Some browsers give every tap the count 1, so a tap (tapped) comes with its
// time (milliseconds on the page's clock) and place (the page's pixels), and the neutral series
// counts the taps from those.
EMSCRIPTEN_KEEPALIVE void rovidex_click(int element, int clickCount, int repeat, int tapped,
                                        double timeMs, double x, double y) {
    const int count = tapped != 0 ? web::Taps().Count(clickCount, timeMs, x, y) : clickCount;
    if (auto* button = dynamic_cast<TButton*>(web::ControlOf(element))) {
        button->Press(count == 0 ? Gesture::Key(repeat != 0) : Gesture::Click(count));
    }
}

// A touch that lands on no button: the taps' series ends there.
EMSCRIPTEN_KEEPALIVE void rovidex_tap_elsewhere() {
    web::Taps().End();
}

// Whether a pointer's press with this count may take the focus: one whose click will press
// nothing (a double-click's second) leaves it where the first click's page put it.
EMSCRIPTEN_KEEPALIVE int rovidex_press_takes_focus(int clickCount) {
    return GesturePresses(Gesture::Click(clickCount)) ? 1 : 0;
}

} // extern "C"
