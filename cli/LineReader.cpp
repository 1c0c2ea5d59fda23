/*
 * Turns the bytes of a descriptor into lines. ReadLines passes each block it reads to Feed, which
 * cuts it at line ends and hands finished lines to the handler through EndLine. A line that spans
 * blocks gathers in line_, while bomMatched_, atStart_ and afterCr_ carry a half-seen mark or
 * "\r\n" pair over the cut. Finish belongs after the last Feed, at the true end of input, because
 * it treats what is left as a complete line.
 */
#include "cli/LineReader.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <new>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool TLineSplitter::Append(std::string_view bytes) {
    if (bytes.empty()) return true;
    try {
        line_.append(bytes);
    } catch (const std::bad_alloc&) {
        // The line cannot be held; give its memory back for the error message.
        outOfMemory_ = true;
        std::string().swap(line_);
        return false;
    }
    return true;
}

bool TLineSplitter::EndLine(const TLineHandler& onLine) {
    // Counted before the call, so the line at which the handler asks to stop is included.
    ++lineCount_;
    const bool goOn = onLine(line_);
    // The handler's view points into line_, so it must not be kept after the call returns.
    line_.clear();
    return goOn;
}

bool TLineSplitter::Feed(std::string_view piece, const TLineHandler& onLine) {
    if (outOfMemory_) return false;
    std::size_t at = 0;
    if (atStart_) {
        // The mark may arrive cut over several pieces.
        while (at < piece.size() && bomMatched_ < kByteOrderMark.size() &&
               piece[at] == kByteOrderMark[bomMatched_]) {
            ++bomMatched_;
            ++at;
        }
        if (bomMatched_ == kByteOrderMark.size()) {
            atStart_ = false;
        } else if (at < piece.size()) {
            // No mark after all: the bytes matched so far are text of the first line.
            atStart_ = false;
            // The matched bytes may have come in an earlier piece, so they are taken from the
            // constant. With EF BB in one piece and "A" in the next, two bytes are put back and
            // the loop below goes on at "A".
            if (!Append(kByteOrderMark.substr(0, bomMatched_))) return false;
        } else {
            return true;
        }
    }
    while (at < piece.size()) {
        // For "a\r" followed by "\nb" the flag swallows the "\n", which would otherwise end a
        // second, empty line.
        if (afterCr_) {
            afterCr_ = false;
            if (piece[at] == '\n') {
                ++at;
                continue;
            }
        }
        std::size_t end = at;
        while (end < piece.size() && piece[end] != '\n' && piece[end] != '\r') ++end;
        if (!Append(piece.substr(at, end - at))) return false;
        if (end == piece.size()) return true;
        afterCr_ = piece[end] == '\r';
        at = end + 1;
        if (!EndLine(onLine)) return false;
    }
    return true;
}

bool TLineSplitter::Finish(const TLineHandler& onLine) {
    if (atStart_) {
        atStart_ = false;
        // A stream that stops inside the mark, such as EF BB alone, is text after all.
        if (!Append(kByteOrderMark.substr(0, bomMatched_))) return false;
    }
    if (outOfMemory_) return false;
    // Input that ends in a line end leaves nothing here, so no extra empty line is reported.
    if (line_.empty()) return true;
    return EndLine(onLine);
}

TReadOutcome ReadLines(int fd, const TLineHandler& onLine, bool (*stopRequested)()) {
    TReadOutcome outcome;
    TLineSplitter splitter;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                if (stopRequested != nullptr && stopRequested()) break;
                continue;
            }
            // The unfinished line is dropped: nobody knows how it would have ended.
            outcome.error = errno;
            break;
        }
        if (count == 0) {
            splitter.Finish(onLine);
            break;
        }
        if (!splitter.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(count)),
                           onLine))
            break;
    }
    // Feed returns false both for a handler that stops and for lack of memory; this tells them
    // apart.
    if (splitter.OutOfMemory()) {
        outcome.error = ENOMEM;
        outcome.outOfMemory = true;
    }
    outcome.lines = splitter.LineCount();
    return outcome;
}
