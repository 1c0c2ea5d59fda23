#include "CompiledLocale.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

const char* CompiledLocaleFolder() { return BREVANTO_TEST_LOCALE_DIR; }

bool CompileLocale(const std::string& source, const std::string& charmap) {
    namespace fs = std::filesystem;
    const fs::path folder = CompiledLocaleFolder();
    const std::string name = source + "." + charmap;
    const fs::path locale = folder / name;
    std::error_code error;
    if (fs::exists(locale, error)) return true;
    fs::create_directories(folder, error);
    // Compiled under a name of its own and renamed, so that tests running at
    // the same time never see half a locale.
    const std::string pattern = (folder / "partial-XXXXXX").string();
    std::vector<char> partial(pattern.begin(), pattern.end());
    partial.push_back('\0');
    if (mkdtemp(partial.data()) == nullptr) return false;
    const std::string command = "localedef -i " + source + " -f " + charmap + " '" +
                                partial.data() + "/" + name + "' >/dev/null 2>&1";
    // localedef may report warnings with a non-zero status and still build it.
    (void)std::system(command.c_str());
    fs::rename(fs::path(partial.data()) / name, locale, error);
    fs::remove_all(partial.data(), error);
    return fs::exists(locale, error);
}
