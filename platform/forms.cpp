#include "platform/forms.h"

#include "platform/controls.h"

#include <ranges>

namespace platform {

TForm::OwnedControls::~OwnedControls() {
    for (TControl* control : std::views::reverse(controls)) {
        delete control;
    }
}

} // namespace platform
