// What the wizard must show, told from what a player sees of it: the rules a soak test checks
// after every event. Written from the wizard's rules, not from its code, and free of any
// toolkit so that every back end's soak can use it.
#pragma once

#include "engine/state.h"
#include "wizard_oracle.h"

#include <string>
#include <string_view>
#include <vector>

namespace soak {

// Up to six digits 0 to 5: all a number field may ever hold.
bool IsNumberFieldText(std::string_view text);

// Which page a step shows, and what the listing says, as every play-through knows them.
using testing_support::ButtonOfStep;
using testing_support::IsPageStep;
using testing_support::IsPressButtonStep;
using testing_support::IsRestoreStep;
using testing_support::ListingFault;

// Whether Next must be enabled, as the page that is shown and the key-up rules give it.
// The rule for the changed number runs on a key release in its field or when the player
// changes its text; until then after a press-button page was put up, Next is disabled.
class NextRule {
public:
    // The page was put up (again): a change of step, or a refused identification.
    void PageApplied() { changedNumberRuleRan = false; }
    void ChangedNumberRuleRan() { changedNumberRuleRan = true; }

    // False on the last page, where Next is hidden and nothing is expected of it.
    bool Applies(int step) const;
    bool Expected(int step, const std::string& start, const std::string& target,
                  const std::string& changed) const;

private:
    bool changedNumberRuleRan = false;
};

// The board after one press of a button that performs operation op, from start.
std::string BoardAfterOperation(const std::string& start, int op);

} // namespace soak
