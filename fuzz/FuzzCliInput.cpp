// Arbitrary bytes through brevanto-cli's input side: lines, decoding,
// evaluation and the written results. The first byte picks the mode: bit 0
// --tsv, bit 1 UTF-8 (else Latin-1), bit 2 the unit letter j, and bits 3-7 the
// size of the pieces the rest is fed in (1 to 32 bytes). Checks: the lines do
// not depend on the pieces and match a plain reference splitter (LF, CR LF and
// lone CR end a line, a leading byte order mark goes); no line holds a line
// end; every line gets exactly one result, one line under --tsv and one or
// four otherwise, well-formed; UTF-8 output is valid UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/EvaluationLoop.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "cli/TextCodec.h"

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// The lines as the rules say, in the plainest way: the whole input at once.
std::vector<std::string> ReferenceLines(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c == '\n' || c == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
        } else {
            line.push_back(c);
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

bool IsValidUtf8(std::string_view text) {
    // Copying well-formed text changes nothing; every byte that begins no UTF-8
    // sequence would become "?".
    std::string again;
    TTextCodec::AppendWellFormed(again, text);
    return again == text;
}

std::size_t CountLines(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) count += c == '\n' ? 1 : 0;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t pieceSize = 1 + (mode >> 3);

    TCommandLine line;
    line.tsv = (mode & 1) != 0;
    line.unit = (mode & 4) != 0 ? 'j' : 'i';
    const bool utf8 = (mode & 2) != 0;
    // Nothing reaches the descriptor: one line's results never fill a block, and
    // the text is taken out after each line.
    TOutputBuffer output(-1);
    TEvaluationLoop loop(line, TTextCodec(utf8), output, false);

    std::vector<std::string> lines;
    const TLineHandler evaluate = [&](std::string_view text) {
        Require(text.find_first_of("\r\n") == std::string_view::npos);
        lines.emplace_back(text);
        output.Text().clear();
        Require(loop.Evaluate(text));
        const std::string& written = output.Text();
        Require(!written.empty() && written.back() == '\n');
        const std::size_t count = CountLines(written);
        // A value taken on a branch cut is followed by a note line.
        const bool noted = written.find("\nNote: ") != std::string::npos;
        Require(line.tsv ? count == 1 : (count == 1 || count == (noted ? 5u : 4u)));
        if (line.tsv) {
            // A result has eight fields, a failure its status and message.
            const auto tabs = std::count(written.begin(), written.end(), '\t');
            Require(written.starts_with("0\t") ? tabs == 7 : tabs == 1);
        }
        if (utf8) Require(IsValidUtf8(written));
        return true;
    };

    TLineSplitter splitter;
    for (std::size_t at = 0; at < input.size(); at += pieceSize)
        Require(splitter.Feed(input.substr(at, pieceSize), evaluate));
    Require(splitter.Finish(evaluate));
    Require(!splitter.OutOfMemory());
    Require(lines == ReferenceLines(input));
    Require(splitter.LineCount() == lines.size());
    output.Text().clear();
    return 0;
}
