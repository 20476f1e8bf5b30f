// The button map under which each button does its own transformation: button i does
// transformation i. The map that needs no identifying, for tests that are about something else.
#pragma once

#include "engine/board.h"

namespace testing_support {

inline constexpr engine::ButtonMap kIdentity = {1, 2, 3, 4, 5, 6};

} // namespace testing_support
