#pragma once
// The runtime's process-wide state put back to how a fresh program finds it:
// the clock (time 0, no timers or delays), running tweens, the mixer, the
// pointer position and a drag under way, the boundary handler, the exit
// signal, the random source (a fixed seed, nothing injected), the log, the
// system services, and the class registry as the program had it before its
// first test (the classes, constants and setters a test adds go again).
//
// Every test program runs it before and after each test (a GoogleTest listener
// of this folder, linked into every test program), so a fixture resets only
// what is its own. A test that plays several cases in one body calls it
// between them.
namespace test_support {

void resetRuntime();

// Makes the test program run reset before and after each of its tests (a
// GoogleTest listener); returns true, for a static initialiser.
bool resetAroundEachTest(void (*reset)());

}  // namespace test_support
