// The main window as every window test and the soak start it, and its solution listing as
// they read it.
#pragma once

#include "driver.h"
#include "wizard/main_window.h"

#include <string>
#include <vector>

namespace testing_support {

// Creates the window as the program does and waits until it is shown and active.
inline void StartWindow(WindowDriver& driver, wizard::TForm1& form) {
    form.DoCreate();
    driver.Started(form);
}

// The lines of the solution listing, in the program's code page.
inline std::vector<std::string> ListingLines(wizard::TForm1& form) {
    std::vector<std::string> lines;
    for (int i = 0; i < form.ListBox1->Items().Count(); ++i) {
        lines.push_back(form.ListBox1->Items()[i]);
    }
    return lines;
}

} // namespace testing_support
