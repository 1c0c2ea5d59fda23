/*
 * Backs the inline checks with a per-thread switch and a throw that leaves no fault flag set.
 */
#include "complex/FpFault.h"

const char* EMathFault::what() const noexcept { return "Overflow | Division by zero"; }

namespace fpfault {

thread_local bool testsDeferred __attribute__((tls_model("initial-exec"))) = false;

void Raise() {
    Clear();
    throw EMathFault();
}

}  // namespace fpfault
