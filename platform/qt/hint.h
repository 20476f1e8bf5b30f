// The form's hint as Qt shows it: the form's tooltip, which Qt also shows over the controls,
// since they have none of their own, with the hint's timing.
#pragma once

class QWidget;

namespace platform {

class TForm;

// A hint appears once the pointer has rested for kHintPauseMs, for every window of the
// application. Called once, when the look and feel is set up.
void InstallHintTiming();

// The window's hint stays up for kHintShownMs.
void PrepareHint(QWidget& window);

namespace qt {

// The form's Hint() as its window's tooltip: the form table's applyHint.
void ApplyHint(TForm& form);

} // namespace qt

} // namespace platform
