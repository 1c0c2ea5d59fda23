#pragma once

#include "component/TFreeOstrelin.h"

// The one parser component of the benchmark program. Only one component may be
// alive at a time, so every benchmark that needs one takes this one; it lives
// until the program ends.
inline TFreeOstrelin& BenchComponent() {
    static TFreeOstrelin component;
    return component;
}
