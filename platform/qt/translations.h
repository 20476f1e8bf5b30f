// Qt's own texts (the fields' context menus, the standard buttons of its dialogs) in the
// desktop's language. The program's own texts are Hungarian whatever the desktop says.
#pragma once

#include "platform/rules.h"

namespace platform {

// Loads the translations that Qt ships for the language of the default locale (the desktop's,
// unless a program set another), when they are installed. Without them Qt's texts stay
// English.
void InstallToolkitTranslations();

// The language of the platform's own words: the one Qt's translations are chosen for.
Language ToolkitLanguage();

} // namespace platform
