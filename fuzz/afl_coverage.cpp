// Edge coverage for AFL++ from GCC's own instrumentation. Debian's afl-g++-fast plugin refuses a GCC
// that was updated after the plugin was built, so the tree is compiled with
// -fsanitize-coverage=trace-pc instead: GCC calls this at every basic block, and it records the edge
// (previous block, this block) in AFL++'s shared map, as the plugin would. Offsets from this
// function keep the edges the same whatever address the program is loaded at.
#include <cstdint>

extern "C" {
extern unsigned char* __afl_area_ptr;  // AFL++'s runtime (afl-compiler-rt.o) maps it

namespace {
constexpr std::uintptr_t kMapMask = (1u << 16) - 1;  // AFL++'s default map of 64 KiB
thread_local std::uintptr_t previousBlock = 0;
}  // namespace

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
    auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) -
              reinterpret_cast<std::uintptr_t>(&__sanitizer_cov_trace_pc);
    std::uintptr_t block = ((pc >> 4) ^ (pc << 8)) & kMapMask;
    ++__afl_area_ptr[block ^ previousBlock];
    previousBlock = block >> 1;
}
}
