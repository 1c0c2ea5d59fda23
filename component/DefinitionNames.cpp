/*
 * Decides whether a user may give a definition a certain name, and suggests a known name for one
 * that was mistyped. Comparisons run on the key from NameKey, while the hints and the suggestion
 * keep the spelling they were given. NameRefusal returns the first reason that applies, going from
 * fixed words through the built-in functions to spellings that read as numbers. No state is kept
 * between calls.
 */
#include "component/DefinitionNames.h"

#include <algorithm>
#include <vector>

#include "parser/FunctionTable.h"
#include "parser/NameBinding.h"
#include "parser/NumberReader.h"

std::string NameKey(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

namespace {

// A built-in function's name without its "(", or "".
std::string_view BuiltInName(int code) {
    // A name of one character or none would leave nothing once its bracket is cut, so it gives "",
    // which the caller skips.
    const std::string_view name = FunctionName(code);
    return name.size() > 1 ? name.substr(0, name.size() - 1) : std::string_view();
}

// Tries both decimal separators, so the verdict on a name does not depend on the separator in
// force.
bool ReadsAsNumber(std::string_view text) {
    long double value = 0;
    return ReadNumber(text, '.', value) || ReadNumber(text, ',', value);
}

std::string Quoted(std::string_view name) { return "'" + std::string(name) + "'"; }

}  // namespace

std::string NameRefusal(std::string_view name, bool function) {
    if (!IsNameText(name)) return "a name is a letter followed by letters, digits and _";
    const std::string key = NameKey(name);
    if (key == "ANS") return "ans is the last result and cannot be defined";
    if (key == "PI" || key == "E" || key == "C")
        return Quoted(name) + " is a constant and cannot be redefined";
    if (key == "I" || key == "J") return Quoted(name) + " is the imaginary unit";
    for (int code = 1; code <= FunctionCount; ++code) {
        const std::string_view builtIn = BuiltInName(code);
        if (builtIn.empty()) continue;
        if (key == builtIn) return Quoted(name) + " is a built-in function";
        // "asin" has the key ASIN: four letters against SIN's three, so the comparison starts at
        // index 1 and matches.
        if (function && key.size() > builtIn.size() &&
            key.compare(key.size() - builtIn.size(), builtIn.size(), builtIn) == 0)
            return Quoted(name) + " ends in the function name " + Quoted(builtIn) +
                   ", which would be read first";
    }
    if ((key[0] == 'I' || key[0] == 'J') && ReadsAsNumber(std::string_view(key).substr(1)))
        return Quoted(name) + " reads as a number";
    for (std::size_t k = 1; k < key.size(); ++k)
        if (key[k] == 'E' && key[k - 1] >= '0' && key[k - 1] <= '9')
            return "in " + Quoted(name) + " the e after a digit reads as an exponent";
    return "";
}

std::string CloseName(std::string_view unknown, std::string_view known) {
    const std::string target = NameKey(unknown);
    std::string best;
    // One more than the two edits allowed, so the first match must already be within the limit; on
    // a tie the earlier name stays.
    std::size_t bestDistance = 3;
    std::vector<std::size_t> row, previous;
    std::size_t from = 0;
    while (from < known.size()) {
        std::size_t to = known.find('\n', from);
        if (to == std::string_view::npos) to = known.size();
        const std::string_view name = known.substr(from, to - from);
        const std::string key = NameKey(name);
        // Edit distance, one row at a time.
        previous.resize(key.size() + 1);
        row.resize(key.size() + 1);
        for (std::size_t j = 0; j <= key.size(); ++j) previous[j] = j;
        for (std::size_t i = 1; i <= target.size(); ++i) {
            row[0] = i;
            for (std::size_t j = 1; j <= key.size(); ++j)
                row[j] = std::min({previous[j] + 1, row[j - 1] + 1,
                                   previous[j - 1] + (target[i - 1] == key[j - 1] ? 0 : 1)});
            std::swap(row, previous);
        }
        // The last swap left the finished row in `previous`; with an empty target it is still the
        // starting row, key.size() insertions.
        const std::size_t distance = previous[key.size()];
        // The second test stops short names from matching by replacing every letter: a two-letter
        // key allows one edit, not two.
        if (distance < bestDistance && distance < std::max<std::size_t>(key.size(), 2)) {
            bestDistance = distance;
            best = name;
        }
        from = to + 1;
    }
    return best;
}
