// The form's hint as the page shows it: a box of its own under the pointer, over the window
// and over every control on it, enabled or not, with the hint's timing.
#pragma once

#include "platform/forms.h"

namespace platform::web {

// A hint appears once the pointer has rested for kHintPauseMs and stays for kHintShownMs.
// Called once, when the page is set up.
void InstallHintTiming();

// Shows the form's hint (its stored Hint()) over the window and its controls.
void ApplyHint(TForm& form);

} // namespace platform::web
