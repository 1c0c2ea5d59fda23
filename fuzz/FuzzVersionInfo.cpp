// Arbitrary files through the version reader, as if they were the program's
// executable: the reader must never read outside the bytes it is given, and a
// value it finds must lie inside them.
#include <cstddef>
#include <cstdint>
#include <span>

#include "version/VersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> image(data, size);
    const auto inside = [&image](std::string_view value) {
        const auto* first = reinterpret_cast<const unsigned char*>(value.data());
        return first >= image.data() && first + value.size() <= image.data() + image.size();
    };
    if (const auto section = FindVersionSection(image)) {
        if (section->data() < image.data() ||
            section->data() + section->size() > image.data() + image.size())
            __builtin_trap();
    }
    if (const auto value = FindVersionValue(image, kProductVersionKey)) {
        if (!inside(*value)) __builtin_trap();
    }
    // The whole input read as a block, too.
    if (const auto value = FindBlockValue(image, kProductVersionKey)) {
        if (!inside(*value)) __builtin_trap();
    }
    return 0;
}
