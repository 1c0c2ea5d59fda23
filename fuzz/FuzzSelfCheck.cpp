// A target that fails on its first input, for scripts/fuzz.sh --self-check:
// proves that the fuzz stage reports each kind of finding. BREVANTO_SELF_CHECK
// picks the kind: crash (a trap), leak (memory never freed), timeout (an input
// that never finishes) or undefined (a signed overflow that UBSan reports).
// Never part of a normal fuzz run.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Kept out of the optimiser's sight, so the overflow happens at run time.
volatile int largeValue = INT_MAX;
void* volatile leaked = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)data;
    (void)size;
    const char* way = std::getenv("BREVANTO_SELF_CHECK");
    if (way == nullptr || std::strcmp(way, "crash") == 0) __builtin_trap();
    if (std::strcmp(way, "leak") == 0) {
        leaked = std::malloc(4096);
        leaked = nullptr;
    } else if (std::strcmp(way, "timeout") == 0) {
        for (;;) ::pause();
    } else if (std::strcmp(way, "undefined") == 0) {
        const int value = largeValue;
        largeValue = value + 1;
    } else {
        __builtin_trap();
    }
    return 0;
}
