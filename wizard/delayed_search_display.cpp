#include "wizard/delayed_search_display.h"

#include <utility>

namespace wizard {

DelayedSearchDisplay::DelayedSearchDisplay(engine::SearchDisplay& shownOn, Clock now)
    : window(shownOn), clock(std::move(now)) {}

void DelayedSearchDisplay::EnterSearchingAppearance() {
    searchBegan = clock();
    shown = false;
}

void DelayedSearchDisplay::ShowProgressCaption(const rtl::AnsiString& caption) {
    // Captions before the delay are dropped: each one replaces the last, so the latest is all
    // the window would have shown.
    if (!shown && clock() - searchBegan >= kDelay) {
        shown = true;
        window.EnterSearchingAppearance();
    }
    if (shown) {
        window.ShowProgressCaption(caption);
    }
}

void DelayedSearchDisplay::RestoreNormalAppearance() {
    // Only what was put on the window is taken back.
    if (shown) {
        window.RestoreNormalAppearance();
    }
    shown = false;
}

} // namespace wizard
