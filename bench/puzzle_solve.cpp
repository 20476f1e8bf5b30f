// puzzle-solve MAP MAXPRESSES START TARGET
//
// Runs one press-sequence search from a fresh state and prints its outcome on one line, for
// checking the engine by hand or from scripts. MAP is six digits, the operation numbers of
// buttons 1 to 6; START and TARGET are texts as a number field would hold them.
#include "engine/search.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Keeps only the last caption's percentage.
class LastCaptionDisplay : public engine::SearchDisplay {
public:
    void EnterSearchingAppearance() override {}
    void ShowProgressCaption(const rtl::AnsiString& caption) override { lastCaption = caption; }
    void RestoreNormalAppearance() override {}

    int LastPercent() const {
        const std::string prefix = "Progress: ";
        if (lastCaption.size() <= prefix.size()) {
            return -1;
        }
        return std::stoi(lastCaption.substr(prefix.size()));
    }

private:
    std::string lastCaption;
};

int Usage() {
    std::fprintf(stderr, "usage: puzzle-solve MAP MAXPRESSES START TARGET\n"
                         "  MAP: six digits, the operation number of buttons 1 to 6\n"
                         "  MAXPRESSES: 0 to 255 (the search takes 3 to 9)\n");
    return 2;
}

bool ParseMap(const char* text, engine::ButtonMap& map) {
    if (std::strlen(text) != map.size()) {
        return false;
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        map[i] = static_cast<std::uint8_t>(text[i] - '0');
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    engine::ButtonMap map{};
    if (argc != 5 || !ParseMap(argv[1], map)) {
        return Usage();
    }
    std::int32_t maxPresses = 0;
    try {
        maxPresses = rtl::StrToInt(argv[2]);
    } catch (const rtl::EConvertError&) {
        return Usage();
    }
    if (maxPresses < 0 || maxPresses > 255) {
        return Usage();
    }

    engine::PuzzleState state;
    LastCaptionDisplay display;
    std::int32_t result = 0;
    try {
        result = engine::FindPressSequence(state, display, map,
                                           static_cast<std::uint8_t>(maxPresses), argv[3], argv[4]);
    } catch (const rtl::Exception& e) {
        std::fprintf(stderr, "%s\n", e.Message().c_str());
        return 2;
    }

    std::string presses;
    for (int p = 1; p <= engine::kMaxPressLimit; ++p) {
        presses += static_cast<char>('0' + state.Presses[p]);
    }
    std::printf("result=%d presscount=%d candidate=%d limit=%d presses=%s progress=%d\n", result,
                state.PressCount, state.Candidate, state.CandidateLimit, presses.c_str(),
                display.LastPercent());
    return 0;
}
