#pragma once

#include <string>

// The folder under the build tree that holds locales compiled for the tests
// (pass it as LOCPATH).
const char* CompiledLocaleFolder();

// Compiles the locale "<source>.<charmap>" into CompiledLocaleFolder() (the
// system need not have it installed) unless it is there; true when it is there.
bool CompileLocale(const std::string& source, const std::string& charmap);
