#include "cli/TextCodec.h"

#include <langinfo.h>
#include <strings.h>

#include <cstdint>

TTextCodec TTextCodec::ForCurrentLocale() noexcept {
    const char* codeset = nl_langinfo(CODESET);
    const bool utf8 = codeset != nullptr &&
                      (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
    return TTextCodec(utf8);
}

namespace {

bool IsContinuation(unsigned char byte) noexcept { return (byte & 0xC0U) == 0x80U; }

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

}  // namespace

void TTextCodec::Decode(std::string_view text, std::string& latin1) const {
    latin1.clear();
    if (!utf8_) {
        latin1.assign(text);
        return;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            latin1.push_back(text[at++]);
            continue;
        }
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeOne(text, at, codePoint);
        if (length == 0) {
            latin1.push_back('?');
            ++at;
            continue;
        }
        latin1.push_back(codePoint <= 0xFF ? static_cast<char>(codePoint) : '?');
        at += length;
    }
}

void TTextCodec::AppendEncoded(std::string& out, std::string_view latin1) const {
    if (!utf8_) {
        out.append(latin1);
        return;
    }
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out.push_back(c);
        } else {
            out.push_back(static_cast<char>(0xC0U | (byte >> 6)));
            out.push_back(static_cast<char>(0x80U | (byte & 0x3FU)));
        }
    }
}
