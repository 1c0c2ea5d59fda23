/*
 * Opens libedit at run time and fills a table with the addresses of its functions and variables.
 * The static assertions compare the table's function types with libedit's own header, Load looks
 * up each symbol by name, and LoadEditLibrary keeps the one table for the process.
 */
#include "cli/EditLibrary.h"

#include <dlfcn.h>
#include <editline/readline.h>

#include <type_traits>

namespace {

// dlsym returns an untyped address, so a wrong signature would go unnoticed until the call; these
// checks turn it into a build error.
static_assert(std::is_same_v<decltype(TEditLibrary::readline), decltype(&::readline)>);
static_assert(std::is_same_v<decltype(TEditLibrary::initialize), decltype(&::rl_initialize)>);
static_assert(
    std::is_same_v<decltype(TEditLibrary::completionMatches), decltype(&::rl_completion_matches)>);
static_assert(std::is_same_v<decltype(TEditLibrary::addHistory), decltype(&::add_history)>);
static_assert(std::is_same_v<decltype(TEditLibrary::clearHistory), decltype(&::clear_history)>);
static_assert(std::is_same_v<decltype(TEditLibrary::stifleHistory), decltype(&::stifle_history)>);
static_assert(std::is_same_v<TEditLibrary::TCompletionFunction*, rl_completion_func_t*>);

// The run-time name of Debian's libedit2.
constexpr const char* kLibraryName = "libedit.so.2";

// T is deduced from the table's field. For a function the address found is the function itself,
// for a variable such as rl_readline_name it is a pointer to that variable, through which the
// caller sets it.
template <typename T>
bool Find(void* library, const char* name, T& part, std::string& error) {
    part = reinterpret_cast<T>(::dlsym(library, name));
    if (part != nullptr) return true;
    error = std::string(kLibraryName) + " has no " + name;
    return false;
}

bool Load(TEditLibrary& edit, std::string& error) {
    // RTLD_NOW resolves the library's undefined symbols here, so a missing dependency fails at
    // this point and not in the middle of a session. The handle is not closed, because the
    // addresses in the table are valid only while the library stays loaded.
    void* library = ::dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : kLibraryName;
        return false;
    }
    // The chain stops at the first symbol not found, so error names that one and the later fields
    // stay null.
    return Find(library, "readline", edit.readline, error) &&
           Find(library, "rl_initialize", edit.initialize, error) &&
           Find(library, "rl_completion_matches", edit.completionMatches, error) &&
           Find(library, "add_history", edit.addHistory, error) &&
           Find(library, "clear_history", edit.clearHistory, error) &&
           Find(library, "stifle_history", edit.stifleHistory, error) &&
           Find(library, "rl_readline_name", edit.readlineName, error) &&
           Find(library, "rl_basic_word_break_characters", edit.wordBreakCharacters, error) &&
           Find(library, "rl_attempted_completion_function", edit.attemptedCompletionFunction,
                error) &&
           Find(library, "rl_completion_append_character", edit.completionAppendCharacter, error) &&
           Find(library, "rl_attempted_completion_over", edit.attemptedCompletionOver, error);
}

}  // namespace

const TEditLibrary* LoadEditLibrary(std::string& error) {
    static TEditLibrary edit{};
    static std::string loadError;
    // The initializer runs on the first call only; a failure is remembered too, and later calls
    // return the same error without another attempt. loadError must be declared above, since Load
    // writes to it.
    static const bool loaded = Load(edit, loadError);
    error = loadError;
    return loaded ? &edit : nullptr;
}
