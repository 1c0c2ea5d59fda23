#pragma once

#include <string>
#include <string_view>

// Converts between the locale's character encoding and the 8-bit Latin-1 texts
// of the engine. Two encodings are known: UTF-8, and "every byte is one
// character" for every other codeset (the C locale's ASCII among them).
class TTextCodec {
public:
    explicit TTextCodec(bool utf8) noexcept : utf8_(utf8) {}

    // The codec of the current C locale (nl_langinfo(CODESET)); call it after
    // setlocale.
    static TTextCodec ForCurrentLocale() noexcept;

    bool IsUtf8() const noexcept { return utf8_; }

    // latin1 := text decoded. From UTF-8, a code point up to 255 becomes that
    // byte and every other code point one "?", as the window's edit text does;
    // an invalid byte (a stray continuation byte, a cut, overlong or surrogate
    // sequence, a lead byte above F4) becomes "?" on its own. Otherwise the bytes
    // are copied. Reuses the capacity of latin1.
    void Decode(std::string_view text, std::string& latin1) const;

    // Appends latin1 to out in the locale's encoding: bytes from 128 on as two
    // UTF-8 bytes under UTF-8, unchanged otherwise.
    void AppendEncoded(std::string& out, std::string_view latin1) const;

private:
    bool utf8_;
};
