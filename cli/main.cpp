#include <exception>
#include <new>
#include <string>

#include "cli/CliMain.h"
#include "cli/OutputBuffer.h"

int main(int argc, char** argv) {
    try {
        return RunCli(argc, argv);
    } catch (const std::bad_alloc&) {
        // The output buffer wrote the results so far while the stack unwound.
        WriteAll(2, "brevanto-cli: out of memory\n");
        return 1;
    } catch (const std::exception& failure) {
        // Only exhausted memory is expected here; the engine reports everything
        // else as a status.
        WriteAll(2, std::string("brevanto-cli: ") + failure.what() + "\n");
        return 1;
    }
}
