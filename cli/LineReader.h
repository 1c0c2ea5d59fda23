#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Receives each line, without its line end; returns false to stop reading.
using TLineHandler = std::function<bool(std::string_view line)>;

// Splits a byte stream, fed in pieces of any size, into lines. A line ends at
// "\n", at "\r\n" and at a lone "\r"; a last line without an end counts too. A
// UTF-8 byte order mark (EF BB BF) at the very start of the stream is dropped.
// Every other byte, NUL and invalid UTF-8 included, belongs to its line. The
// result does not depend on where the pieces are cut.
class TLineSplitter {
public:
    // Hands each line that the piece completes to onLine, stopping early when it
    // returns false. Returns false when onLine asked to stop or when the
    // unfinished line outgrew the memory (then OutOfMemory() is true and the
    // splitter takes nothing more).
    bool Feed(std::string_view piece, const TLineHandler& onLine);
    // The end of the stream: hands on the unfinished last line, if any. Returns
    // what onLine returned, or true when there was no such line.
    bool Finish(const TLineHandler& onLine);

    bool OutOfMemory() const noexcept { return outOfMemory_; }
    // The number of lines handed on so far.
    std::size_t LineCount() const noexcept { return lineCount_; }

private:
    bool Append(std::string_view bytes);
    bool EndLine(const TLineHandler& onLine);

    std::string line_;            // the line so far; keeps its capacity
    std::size_t bomMatched_ = 0;  // bytes of the byte order mark seen at the start
    bool atStart_ = true;         // still deciding whether the stream starts with it
    bool afterCr_ = false;        // the last line ended at "\r": skip one "\n"
    bool outOfMemory_ = false;
    std::size_t lineCount_ = 0;
};

// How reading a whole stream ended.
struct TReadOutcome {
    int error = 0;             // 0: end of input or stopped; else errno of the failed read
    bool outOfMemory = false;  // a line too long for the memory (error is ENOMEM)
    std::size_t lines = 0;     // lines handed on
};

// Reads fd to its end with read(2) and hands each line to onLine (see
// TLineSplitter). A failed read ends it with that read's errno: a directory
// (EISDIR), a closed descriptor (EBADF), a non-blocking descriptor with nothing
// to read (EAGAIN). EINTR is retried, unless stopRequested is given and returns
// true: then reading ends there, the unfinished line dropped, as when onLine
// asks to stop.
TReadOutcome ReadLines(int fd, const TLineHandler& onLine, bool (*stopRequested)() = nullptr);
