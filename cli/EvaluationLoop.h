#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/OutputBuffer.h"
#include "cli/ResultWriter.h"
#include "cli/TextCodec.h"
#include "component/HexFloat.h"
#include "component/ResultDisplay.h"
#include "component/TFreeOstrelin.h"

// One parser component and the reused texts of a whole run of brevanto-cli:
// a request allocates nothing once the strings have grown. Sets ImagUnitChar
// to the command line's letter (the component's constructor sets "i").
class TEvaluationLoop {
public:
    // flushEachLine: write each result at once instead of in large blocks.
    TEvaluationLoop(const TCommandLine& line, TTextCodec codec, TOutputBuffer& output,
                    bool flushEachLine);

    // Decodes text, evaluates it and appends its result to the output in the
    // form the command line asks for. Returns false when the run must stop: the
    // parse ran out of memory (nothing is written for that text) or the output
    // could not be written.
    bool Evaluate(std::string_view text);

    // The letter of the imaginary unit from the next text on ('i' or 'j').
    void SetUnit(char letter) noexcept;
    char Unit() const noexcept;
    // How failures are set off in the output (plain text unless set).
    void SetErrorMarkup(const TErrorMarkup& markup) noexcept { markup_ = markup; }
    // Reads a definitions file's text into the component (DefinitionsFile.h);
    // returns "" or what was skipped.
    std::string Load(std::string_view text);
    // "ans" and the names defined so far, functions with their opening
    // parenthesis ("f("), for completion at the prompt.
    std::vector<std::string> UserNames() const;

    // False once any text did not evaluate with status 0.
    bool AllEvaluated() const noexcept { return allEvaluated_; }
    bool OutOfMemory() const noexcept { return outOfMemory_; }

private:
    void AppendFunctionLine();

    bool tsv_;
    std::optional<TCopyFormat> format_;
    bool all_;
    bool flushEachLine_;
    TTextCodec codec_;
    THexFloatFormatter hex_;
    TFreeOstrelin parser_;
    TOutputBuffer& output_;
    TResultDisplay display_;
    TErrorMarkup markup_;
    std::string latin1_;
    bool allEvaluated_ = true;
    bool outOfMemory_ = false;
};
