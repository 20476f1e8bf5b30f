#include "platform/forms.h"

#include "platform/controls.h"


namespace platform {

TForm::OwnedControls::~OwnedControls() {
    // Reverse iterators rather than a reversed view: the page's standard library has no
    // views::reverse.
    for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
        delete *control;
    }
}

} // namespace platform
