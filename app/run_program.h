#pragma once

#include "random_source.h"

// The program's run, once the application exists: the scale fitted to the
// screen, the window made on the given random source and clock and shown,
// and the event loop until the program ends. The program runs it on the
// system's randomness and clock; tests on scripted ones.
int RunProgram(drill::RandomSource& random, const drill::Clock& clock);
