// The rules of the controls that are the same on every back end, written once, on plain values,
// one header a concern under platform/rules/: keys and characters (keys.h), captions
// (captions.h), presses (presses.h), the focus (focus.h), the spin field (spin.h), the listing
// and the hint (listing.h), and the platform's own words (words.h). A back end measures, draws
// and delivers events; these decide. The form and its controls (forms.h, controls.h) and the
// input rules (input.h) stand on these; nothing here knows them.
#pragma once

#include "platform/rules/captions.h"
#include "platform/rules/focus.h"
#include "platform/rules/keys.h"
#include "platform/rules/listing.h"
#include "platform/rules/presses.h"
#include "platform/rules/spin.h"
#include "platform/rules/words.h"
