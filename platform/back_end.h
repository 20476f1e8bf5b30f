// What a back end provides: one table of functions for each concern, which the back end fills
// in the file of that concern (platform/<name>/forms.cpp fills kFormFunctions, label.cpp
// kLabelFunctions, and so on), beside the functions it names. Every entry is Required, which
// has no default: a table that leaves an entry out does not compile, and a table left out
// altogether fails the link of every program, which uses each one.
//
// Each table is declared at the end of the neutral header whose objects call it, so that no
// layer of platform/ reaches up to a higher one: kApplicationFunctions in application.h,
// kFormFunctions in forms.h, kDialogFunctions in dialogs.h, kControlFunctions, one table per
// kind of control and kClipboardFunctions in controls.h, kInputServices in input.h. Each entry
// says what the program relies on. The neutral setter has stored its value, readable through
// the public getter, before it calls the entry that shows it. Each `attach` makes the native
// object, hands it to the neutral one (AttachNative) and does whatever else its making needs;
// `release` destroys it, after everything on it is gone. Only the back ends and their test
// drivers include this.
#pragma once

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/input.h"
#include "platform/required.h"

namespace platform {

// The release of a native object that its own destructor takes apart: a table's `release`
// names DeleteNative<TForm::Native> and the like, made where the back end's type is complete.
template <class Native> void DeleteNative(Native* made) {
    delete made;
}

} // namespace platform
