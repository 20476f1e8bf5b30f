// The searching appearance only for a search that lasts: most searches end within
// microseconds, and minimising the window for them would make it blink on every Next.
#pragma once

#include "engine/search_display.h"

#include <chrono>
#include <functional>

namespace wizard {

// Passes a search's requests on to the window only once the search has run for kDelay: then
// the searching appearance with the latest progress caption, and every request after it. A
// search that ends sooner leaves the window as it was. No timer can fire while a search holds
// the thread, so the time is looked at whenever the search reports its progress.
class DelayedSearchDisplay final : public engine::SearchDisplay {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds kDelay{200};

    DelayedSearchDisplay(engine::SearchDisplay& shownOn, Clock now);

    void EnterSearchingAppearance() override;
    void ShowProgressCaption(const rtl::AnsiString& caption) override;
    void RestoreNormalAppearance() override;

private:
    engine::SearchDisplay& window;
    Clock clock;
    std::chrono::steady_clock::time_point searchBegan{};
    bool shown = false;
};

} // namespace wizard
