#pragma once
// Fixture for tests that drive the board screens: Italian stored, and one
// helper that does what a user does before tapping the screen's control.
#include <string>
#include <string_view>

#include "tests/support/platform_fixture.hpp"

namespace Orvanti::testing {

struct Slots {
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

inline std::string describe(const Slots& s) {
    return std::string(s.a) + " : " + s.b + " = " + s.c + " : " + s.d;
}

class SolveTest : public PlatformTest {
  protected:
    SolveTest() { platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}}; }

    // Opens `screen`, writes the entry slots as the keypad would have, and
    // taps `control`. Returns what the tap returned.
    bool enter_and_tap(std::string_view screen, const Slots& s, std::string_view control) {
        platform.start(screen);
        session().entry.set_entry_slots(s.a, s.b, s.c, s.d);
        return platform.tap(control).ok();
    }

    std::string entry_slots() {
        return session().entry.Esterno_sx_str + "|" + session().entry.Interno_sx_str + "|" +
               session().entry.Interno_dx_str + "|" + session().entry.Esterno_dx_str;
    }
};

}  // namespace Orvanti::testing
