#include "complex/FpFault.h"

const char* EMathFault::what() const noexcept { return "Overflow | Division by zero"; }

namespace fpfault {

bool testsDeferred = false;

void Raise() {
    Clear();
    throw EMathFault();
}

}  // namespace fpfault
