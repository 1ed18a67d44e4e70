// The entry AFL++'s driver calls for each input: a fault found by the check ends the run as a crash,
// so AFL++ keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault = fuzz::checkInput({reinterpret_cast<const char*>(data), size});
    if (!fault.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
