/*
 * Runs the prompt: each typed line is parsed into a session action, and expressions go to the
 * evaluation loop while commands are answered or change settings here. Results and answers share
 * one output buffer, so they appear in the order asked. The unit lives in the loop, notation and
 * digits in the global DisplayOptions. Leaving the loop by any route leads to the same checks at
 * the end, which choose the exit status.
 */
#include "cli/TerminalSession.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "cli/CompletionNames.h"
#include "cli/EditLibrary.h"
#include "cli/EvaluationLoop.h"
#include "cli/HistoryFile.h"
#include "cli/LineEditor.h"
#include "cli/OutputBuffer.h"
#include "cli/SessionCommand.h"
#include "cli/TextCodec.h"
#include "component/DisplayOptions.h"

namespace {

constexpr const char* kPrompt = "> ";

// Writes the session's own text (help, command answers); false when the output failed.
bool Say(TOutputBuffer& output, std::string_view text) {
    output.Text().append(text);
    // The editor is not given this buffer, so text left in it could appear after the next prompt.
    output.Flush();
    return !output.Failed();
}

}  // namespace

bool TerminalShowsColour(const char* noColor, const char* term) noexcept {
    // Any non-empty value counts, so NO_COLOR=0 also turns colour off.
    if (noColor != nullptr && noColor[0] != '\0') return false;
    return term != nullptr && term[0] != '\0' && std::strcmp(term, "dumb") != 0;
}

std::optional<int> RunTerminalSession(const TCommandLine& line) {
    std::string loadError;
    // Comes before any use of standard input or output, so a failure leaves both untouched for the
    // caller.
    const TEditLibrary* library = LoadEditLibrary(loadError);
    if (library == nullptr) {
        WriteAll(STDERR_FILENO, "brevanto-cli: no prompt and line editing: " + loadError + "\n");
        return std::nullopt;
    }
    TOutputBuffer output(STDOUT_FILENO);
    TEvaluationLoop loop(line, TTextCodec::ForCurrentLocale(), output, true);
    if (TerminalShowsColour(std::getenv("NO_COLOR"), std::getenv("TERM")))
        loop.SetErrorMarkup(kTerminalErrorMarkup);
    // The names are gathered when the callback runs, so they follow later changes of unit and user
    // names. It refers to loop, which must therefore be declared before the editor and outlive it.
    TLineEditor editor(
        *library, [&loop] { return CompletionNames(loop.Unit(), loop.UserNames()); },
        HistoryFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME")));

    bool running = true;
    // The results of Say are ignored below; a failed write is noticed here.
    while (running && !output.Failed()) {
        const std::optional<std::string> typed = editor.ReadLine(kPrompt);
        if (!typed) {
            // Ctrl+D leaves the cursor after the prompt; the shell's prompt
            // starts on a line of its own.
            Say(output, "\n");
            break;
        }
        const TSessionCommand command = ParseSessionCommand(*typed);
        // Remembered before it is carried out, so mistakes and "quit" enter the history too.
        if (command.action != TSessionAction::Blank) editor.Remember(*typed);
        switch (command.action) {
            case TSessionAction::Blank:
                break;
            case TSessionAction::Expression:
                running = loop.Evaluate(*typed);
                break;
            case TSessionAction::Help:
                Say(output, SessionHelpText());
                break;
            case TSessionAction::Quit:
                running = false;
                break;
            case TSessionAction::ShowUnit:
                Say(output, std::string("unit ") + loop.Unit() + "\n");
                break;
            case TSessionAction::SetUnit:
                loop.SetUnit(command.unit);
                break;
            case TSessionAction::ShowNotation:
                Say(output,
                    "notation " + std::string(NotationName(DisplayOptions.notation)) + "\n");
                break;
            case TSessionAction::SetNotation:
                DisplayOptions.notation = command.notation;
                break;
            case TSessionAction::ShowDigits:
                Say(output, "digits " + std::to_string(DisplayOptions.digits) + "\n");
                break;
            case TSessionAction::SetDigits:
                DisplayOptions.digits = command.digits;
                break;
            case TSessionAction::Mistake:
                Say(output, command.mistake + "\n");
                break;
        }
    }

    // Tested first, so that a run with both failures prints one message.
    if (loop.OutOfMemory()) {
        WriteAll(STDERR_FILENO, "brevanto-cli: out of memory\n");
        return 1;
    }
    if (output.Failed()) {
        WriteAll(STDERR_FILENO, "brevanto-cli: cannot write the output: " +
                                    std::string(std::strerror(output.Error())) + "\n");
        return 1;
    }
    return 0;
}
