#include <exception>
#include <string>

#include "cli/CliMain.h"
#include "cli/OutputBuffer.h"

int main(int argc, char** argv) {
    try {
        return RunCli(argc, argv);
    } catch (const std::exception& failure) {
        // Only exhausted memory can get here; the engine reports everything else
        // as a status.
        WriteAll(2, std::string("brevanto-cli: ") + failure.what() + "\n");
        return 1;
    }
}
