// What the press-sequence search needs of the window it runs in: a searching appearance that
// shows the progress in the caption, and the way back to the normal appearance. The window
// implements it; tests use a recording double.
#pragma once

#include "rtl/sysutils.h"

namespace engine {

class SearchDisplay {
public:
    virtual ~SearchDisplay() = default;

    // Minimised, kept on top of other windows, the system menu as the only border icon.
    virtual void EnterSearchingAppearance() = 0;
    // The progress in the window's caption. Not named after the form's own SetCaption, which
    // the window would otherwise hide by implementing this.
    virtual void ShowProgressCaption(const rtl::AnsiString& caption) = 0;
    // The window's usual appearance as it was made, its title back in the caption.
    virtual void RestoreNormalAppearance() = 0;
};

} // namespace engine
