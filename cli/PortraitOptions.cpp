/*
 * Turns the texts of the two portrait options into members of a TGridRegion. The region is cut at
 * its commas and read by ReadNumber, the size is cut at its "x" and read with from_chars. Both
 * functions store their values after the last check, so a refused text leaves the region as it
 * was.
 */
#include "cli/PortraitOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// A number of an option: the whole text is one finite decimal number, read in
// the C locale whatever the decimal separator of expressions.
bool ReadNumber(std::string_view text, long double& value) {
    // An empty text has to be refused here: strtold would stop at its end with the value 0 and
    // pass the test below.
    if (text.empty() || text.size() > 64) return false;
    // strtold needs a terminating NUL, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtold(copy.c_str(), &end);
    // The end test refuses "4abc", isfinite refuses "inf", "nan" and overflow, and the search
    // refuses " 4", whose leading blank strtold skips.
    return end == copy.c_str() + copy.size() && std::isfinite(value) &&
           copy.find_first_of(" \t") == std::string::npos;
}

}  // namespace

std::string ReadPortraitRegion(std::string_view text, TGridRegion& region) {
    const std::string quoted = "'" + std::string(text) + "'";
    long double numbers[4] = {0, 0, 0, 0};
    std::size_t start = 0;
    for (int n = 0; n < 4; ++n) {
        // The fourth number runs to the end of the text, so "1,2,3,4,5" leaves "4,5" for it, which
        // ReadNumber refuses.
        const std::size_t comma = n < 3 ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos ||
            !ReadNumber(text.substr(start, comma - start), numbers[n]))
            return "--region takes four numbers X0,X1,Y0,Y1, not " + quoted;
        start = comma + 1;
    }
    if (!(numbers[0] < numbers[1]) || !(numbers[2] < numbers[3]))
        return "--region needs X0 < X1 and Y0 < Y1, not " + quoted;
    region.x0 = numbers[0];
    region.x1 = numbers[1];
    region.y0 = numbers[2];
    region.y1 = numbers[3];
    return {};
}

std::string ReadPortraitSize(std::string_view text, TGridRegion& region) {
    const std::string wrong = "--size takes WIDTHxHEIGHT in pixels, each 1 to " +
                              std::to_string(kMaxPortraitSide) + ", not '" + std::string(text) +
                              "'";
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return wrong;
    int sides[2] = {0, 0};
    const std::string_view parts[2] = {text.substr(0, x), text.substr(x + 1)};
    for (int n = 0; n < 2; ++n) {
        const char* first = parts[n].data();
        const char* last = first + parts[n].size();
        // Reading stops at the first character that is no digit, so "800x600x2" leaves "x2" unread
        // in the second part and fails the end test. A number too large for int sets error.
        const auto [end, error] = std::from_chars(first, last, sides[n]);
        if (parts[n].empty() || error != std::errc() || end != last || sides[n] < 1 ||
            sides[n] > kMaxPortraitSide)
            return wrong;
    }
    // Two valid sides can still be too much together: 5000x5000 is exactly the limit, 20000x20000
    // is 16 times that.
    if (static_cast<long long>(sides[0]) * sides[1] > kMaxPortraitPixels)
        return "--size allows at most " + std::to_string(kMaxPortraitPixels) + " pixels, not '" +
               std::string(text) + "'";
    region.width = sides[0];
    region.height = sides[1];
    return {};
}
