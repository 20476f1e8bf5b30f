// The soak test, written once against the neutral test driver: a seeded random player against
// the real main window, one fresh window per game, with the wizard's rules checked after every
// event. Each back end's main prepares its toolkit and calls Main.
//   ROVIDEX_SOAK_EVENTS  how many events (default 20000)
//   ROVIDEX_SOAK_SEED    the player's seed (default a fixed one); "random" draws a new one
// A test case's own count and seed (ROVIDEX_SOAK_CASE_EVENTS, ROVIDEX_SOAK_CASE_SEED, which
// CTest sets) stand where those two are not set. Its first line names the seed and the count to
// replay the run with; on a failure it prints the last events and the replay of the run up to
// the failing one. Its last line says it passed: the program's immediate end (an internal
// error) exits with 0 too.
#pragma once

#include <string>

namespace soak {

// Runs the soak with the back end's driver; the process's exit code.
int Main();

// Reports a failure that ends the process at once, such as a crash, with the events that led
// to it. Safe to call before the soak runs.
void ReportAbruptEnd(const std::string& what);

} // namespace soak
