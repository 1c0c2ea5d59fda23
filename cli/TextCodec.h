#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Converts between the locale's character encoding and the 8-bit Latin-1 texts
// of the engine (each char is the code point U+0000 to U+00FF).
class TTextCodec {
public:
    enum class TEncoding {
        Utf8,    // UTF-8, also for a locale that names no character set of its own
        Latin1,  // every byte is the character of that code
        Locale,  // any other character set, through the C library's conversions
    };

    explicit TTextCodec(TEncoding encoding) noexcept : encoding_(encoding) {}
    explicit TTextCodec(bool utf8) noexcept
        : encoding_(utf8 ? TEncoding::Utf8 : TEncoding::Latin1) {}

    // The encoding for a codeset name as nl_langinfo(CODESET) gives it. UTF-8
    // for "UTF-8" and for the plain ASCII of the C and POSIX locales, which have
    // no character set for anything beyond ASCII (so the degree sign is never
    // a lone byte 0xB0, which is neither ASCII nor UTF-8); Latin1 for
    // ISO-8859-1; Locale for every other name (KOI8-R, ISO-8859-5, EUC-JP, ...).
    static TEncoding EncodingOfCodeset(std::string_view codeset) noexcept;

    // The codec of the current C locale; call it after setlocale.
    static TTextCodec ForCurrentLocale() noexcept;

    bool IsUtf8() const noexcept { return encoding_ == TEncoding::Utf8; }

    // latin1 := text decoded. From UTF-8, a code point up to 255 becomes that
    // byte, the minus sign U+2212 "-", and every other code point one "?", as
    // the window's edit text does;
    // an invalid byte (a stray continuation byte, a cut, overlong or surrogate
    // sequence, a lead byte above F4) becomes "?" on its own. Latin1 copies the
    // bytes. Locale decodes with the current C locale, with the same rules for
    // characters beyond 255 and invalid bytes. Reuses the capacity of latin1.
    void Decode(std::string_view text, std::string& latin1) const;

    // The first character of a UTF-8 text that Decode turns into "?" although
    // it is not one: where it lands in the decoded text, its bytes as typed and
    // its code point (that of the byte itself for a byte that begins no UTF-8
    // sequence). Found only under Utf8; false when there is none.
    struct TUnreadable {
        std::size_t at = 0;
        std::string_view typed;
        std::uint32_t codePoint = 0;
        bool invalid = false;  // a byte that is no UTF-8
    };
    bool FindUnreadable(std::string_view text, TUnreadable& found) const noexcept;

    // Appends a UTF-8 text to out as it stands, but each byte that begins no
    // UTF-8 sequence as "?", so that out stays valid UTF-8.
    static void AppendWellFormed(std::string& out, std::string_view text);

    // Appends latin1 to out in the encoding: bytes from 128 on as two UTF-8
    // bytes under Utf8, unchanged under Latin1, and under Locale as the current
    // C locale writes that character, or "?" where its character set lacks it.
    void AppendEncoded(std::string& out, std::string_view latin1) const;

private:
    void DecodeWithLocale(std::string_view text, std::string& latin1) const;
    void AppendWithLocale(std::string& out, std::string_view latin1) const;

    TEncoding encoding_;
};
