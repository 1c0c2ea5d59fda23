// Evaluates sin(3i+4) with the C++ interface and prints both parts.
#include <brevanto/TFreeOstrelin.h>

#include <cstdio>

int main() {
    TFreeOstrelin parser;
    parser.SetExpression("sin(3i+4)");
    const TComplex& value = parser.GetValue();
    if (parser.Status() != 0) {
        std::fprintf(stderr, "status %d at %d: %s\n", parser.Status(), parser.ErrorStart(),
                     parser.ErrorHint().c_str());
        return 1;
    }
    std::printf("sin(3i+4) = %.15Lg %+.15Lgi\n", value.Re, value.Im);
    return 0;
}
