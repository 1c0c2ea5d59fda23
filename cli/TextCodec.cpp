#include "cli/TextCodec.h"

#include "parser/CodeArray.h"

#include <langinfo.h>
#include <strings.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <cwchar>

namespace {

bool SameName(std::string_view name, const char* known) noexcept {
    return name.size() == std::char_traits<char>::length(known) &&
           strncasecmp(name.data(), known, name.size()) == 0;
}

}  // namespace

TTextCodec::TEncoding TTextCodec::EncodingOfCodeset(std::string_view codeset) noexcept {
    for (const char* name : {"UTF-8", "UTF8", "ANSI_X3.4-1968", "ASCII", "US-ASCII", ""})
        if (SameName(codeset, name)) return TEncoding::Utf8;
    for (const char* name : {"ISO-8859-1", "ISO8859-1", "ISO_8859-1"})
        if (SameName(codeset, name)) return TEncoding::Latin1;
    return TEncoding::Locale;
}

TTextCodec TTextCodec::ForCurrentLocale() noexcept {
    const char* codeset = nl_langinfo(CODESET);
    return TTextCodec(EncodingOfCodeset(codeset != nullptr ? codeset : ""));
}

namespace {

bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

// The index of the first byte from `at` on that is not ASCII, or the size.
// Eight bytes at a time while none of them has its top bit set: a result line
// is some hundred bytes of ASCII.
std::size_t AsciiRunEnd(std::string_view text, std::size_t at) noexcept {
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    while (text.size() - at >= sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & kTopBits) != 0) break;
        at += sizeof word;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
    return at;
}

// The length of the well-formed UTF-8 sequence at text[at], and its code point;
// 0 when the bytes there do not form one. The second byte's range excludes
// overlong forms, surrogates and code points above 10FFFF.
std::size_t DecodeOne(std::string_view text, std::size_t at, std::uint32_t& codePoint) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0FU;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07U;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3FU);
    }
    return length;
}

// The Latin-1 character the engine reads for a code point: the code point itself
// up to 255, "-" for the minus sign U+2212 (which typesetting and many web pages
// use for "-"), the engine's marks for the angle sign U+2220 and the double bar
// U+2016 (parser/CodeArray.h), "?" for every other one.
char Latin1For(std::uint32_t codePoint) noexcept {
    constexpr std::uint32_t kMinusSign = 0x2212;
    constexpr std::uint32_t kAngleSign = 0x2220;
    constexpr std::uint32_t kDoubleBar = 0x2016;
    if (codePoint <= 0xFF) return static_cast<char>(codePoint);
    if (codePoint == kAngleSign) return AngleChar;
    if (codePoint == kDoubleBar) return ParallelChar;
    return codePoint == kMinusSign ? '-' : '?';
}

// Walks a UTF-8 text: ascii(run) for each run of ASCII, and
// character(at, length, codePoint) for every other character, with length 0
// for a byte that begins no UTF-8 sequence. A character call that returns
// false ends the walk.
template <typename Ascii, typename Character>
void WalkUtf8(std::string_view text, Ascii ascii, Character character) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t asciiEnd = AsciiRunEnd(text, at);
        // ASCII runs, by far the most common text, are handled in one piece.
        ascii(text.substr(at, asciiEnd - at));
        at = asciiEnd;
        if (at == text.size()) break;
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, at, codePoint);
        if (!character(at, length, codePoint)) return;
        at += length == 0 ? 1 : length;
    }
}

}  // namespace

void TTextCodec::Decode(std::string_view text, std::string& latin1) const {
    latin1.clear();
    if (encoding_ == TEncoding::Latin1) {
        latin1.assign(text);
        return;
    }
    if (encoding_ == TEncoding::Locale) {
        DecodeWithLocale(text, latin1);
        return;
    }
    WalkUtf8(
        text, [&](std::string_view run) { latin1.append(run); },
        [&](std::size_t, std::size_t length, std::uint32_t codePoint) {
            latin1.push_back(length == 0 ? '?' : Latin1For(codePoint));
            return true;
        });
}

bool TTextCodec::FindUnreadable(std::string_view text, TUnreadable& found) const noexcept {
    if (encoding_ != TEncoding::Utf8) return false;
    std::size_t decoded = 0;
    bool seen = false;
    WalkUtf8(
        text, [&](std::string_view run) { decoded += run.size(); },
        [&](std::size_t at, std::size_t length, std::uint32_t codePoint) {
            if (length != 0 && Latin1For(codePoint) != '?') {
                ++decoded;
                return true;
            }
            found.at = decoded;
            found.typed = text.substr(at, length == 0 ? 1 : length);
            found.codePoint = length == 0 ? static_cast<unsigned char>(text[at]) : codePoint;
            found.invalid = length == 0;
            seen = true;
            return false;
        });
    return seen;
}

void TTextCodec::AppendWellFormed(std::string& out, std::string_view text) {
    WalkUtf8(
        text, [&](std::string_view run) { out.append(run); },
        [&](std::size_t at, std::size_t length, std::uint32_t) {
            if (length == 0)
                out.push_back('?');
            else
                out.append(text.substr(at, length));
            return true;
        });
}

void TTextCodec::AppendEncoded(std::string& out, std::string_view latin1) const {
    if (encoding_ == TEncoding::Latin1) {
        out.append(latin1);
        return;
    }
    if (encoding_ == TEncoding::Locale) {
        AppendWithLocale(out, latin1);
        return;
    }
    std::size_t at = 0;
    while (at < latin1.size()) {
        const std::size_t asciiEnd = AsciiRunEnd(latin1, at);
        out.append(latin1.substr(at, asciiEnd - at));
        at = asciiEnd;
        if (at == latin1.size()) break;
        const auto byte = static_cast<unsigned char>(latin1[at++]);
        out.push_back(static_cast<char>(0xC0U | (byte >> 6)));
        out.push_back(static_cast<char>(0x80U | (byte & 0x3FU)));
    }
}

void TTextCodec::DecodeWithLocale(std::string_view text, std::string& latin1) const {
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < text.size()) {
        wchar_t character = 0;
        const std::size_t length =
            std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
        if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2)) {
            // An invalid or cut sequence: one "?" for its first byte, then start afresh.
            latin1.push_back('?');
            state = std::mbstate_t{};
            ++at;
            continue;
        }
        latin1.push_back(Latin1For(static_cast<std::uint32_t>(character)));
        at += length == 0 ? 1 : length;  // 0: a NUL character, one byte
    }
}

void TTextCodec::AppendWithLocale(std::string& out, std::string_view latin1) const {
    std::mbstate_t state{};
    char bytes[MB_LEN_MAX];
    for (const char c : latin1) {
        // The C library's wide characters are Unicode code points.
        const auto character = static_cast<wchar_t>(static_cast<unsigned char>(c));
        const std::size_t length = std::wcrtomb(bytes, character, &state);
        if (length == static_cast<std::size_t>(-1)) {
            out.push_back('?');
            state = std::mbstate_t{};
            continue;
        }
        out.append(bytes, length);
    }
}
