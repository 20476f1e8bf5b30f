// A search display that writes down what the search does to the window, for tests.
#pragma once

#include "engine/search_display.h"

#include <string>
#include <vector>

namespace testing_support {

class RecordingDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {
        events.push_back("enter");
        searching = true;
    }
    void ShowProgressCaption(const rtl::AnsiString& caption) override {
        events.push_back(caption);
        captions.push_back(caption);
    }
    void RestoreNormalAppearance() override {
        events.push_back("restore");
        searching = false;
    }

    // The percentage of the last progress caption, or -1 when none was written.
    int LastPercent() const {
        if (captions.empty()) {
            return -1;
        }
        const std::string& last = captions.back();
        const std::string prefix = "Progress: ";
        return std::stoi(last.substr(prefix.size(), last.size() - prefix.size() - 1));
    }

    std::vector<std::string> events;
    std::vector<std::string> captions;
    bool searching = false;
};

} // namespace testing_support
