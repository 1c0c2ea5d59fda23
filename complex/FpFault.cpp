#include "complex/FpFault.h"

const char* EMathFault::what() const noexcept { return "Overflow | Division by zero"; }

namespace fpfault {

thread_local bool testsDeferred = false;

void Raise() {
    Clear();
    throw EMathFault();
}

}  // namespace fpfault
