// What a fuzz target holds: one check of one input. The check returns the fault it found (empty
// when the input was handled soundly); a crash or a sanitizer report is a fault of its own. The same
// check runs under AFL++ (afl_driver.cpp) and, for every input kept under fuzz/<target>/, as an
// ordinary test (replay_test.cpp).
#pragma once
#include <string>
#include <string_view>

namespace fuzz {
std::string checkInput(std::string_view data);
}  // namespace fuzz
