// Captions: what a caption's ampersand means, and how far an over-wide line is narrowed.
// Plain values only, as every rule under platform/rules/: a back end delivers events, these
// decide.
#pragma once

#include "rtl/sysutils.h"

#include <string_view>

namespace platform {

// ---- Captions ------------------------------------------------------------------------------

// A caption as it is shown and named: "&&" stands for one ampersand, a lone one goes.
rtl::AnsiString WithoutAccelerator(std::string_view caption);

// The caption's accelerator in upper case (the character after a lone ampersand), or 0.
char AcceleratorOf(std::string_view caption);

// Where the accelerator letter stands in the caption as shown (WithoutAccelerator), counted in
// characters from 0, or -1 when the caption has none: a back end that draws the underline
// itself puts it there.
int AcceleratorIndex(std::string_view caption);

// Whether the typed letter, in either case, is the caption's accelerator.
bool IsAcceleratorOf(std::string_view caption, char typed);

// The factor by which a line of the given natural width is narrowed horizontally to fit the
// width available: 1 when it fits, never 0.
double NarrowingFactor(double needed, double available);

} // namespace platform
