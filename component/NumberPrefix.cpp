#include "component/NumberPrefix.h"

#include "parser/OperandReader.h"
#include "parser/ProcessState.h"
#include "parser/StatusCodes.h"

namespace {

// As the number reader: exponent digits are taken while the exponent is below this.
constexpr long long kExponentDigitLimit = 500;
// Numbers whose first significant digit has this decimal order (1E4932 up to
// 9.99E4932) may or may not fit below the largest extended value, about
// 1.19E4932; below this order they always fit, above it never.
constexpr long long kTopOrder = 4932;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char UnitLetter() {
    return ImagUnitChar >= 'a' && ImagUnitChar <= 'z' ? static_cast<char>(ImagUnitChar - 'a' + 'A')
                                                      : ImagUnitChar;
}

// Where the parts of a number lie at the start of a text: an optional unit
// letter, integer digits, an optional separator and fraction digits, then an
// optional "E", "-" and exponent digits.
struct TNumberShape {
    std::size_t digitsStart = 0;  // 1 after a leading unit letter
    std::size_t integerEnd = 0;
    bool hasSeparator = false;
    std::size_t fractionEnd = 0;    // == integerEnd without a separator
    bool hasMantissa = false;       // a digit or the separator before any "E"
    std::size_t exponentStart = 0;  // first exponent digit; 0 without an "E"
    std::size_t end = 0;            // just past the last character of the number
};

// With `limitExponent` the exponent digits stop where the number reader stops
// taking them; without, all of them are taken, as a reader of the text would.
TNumberShape ScanNumber(std::string_view text, char separator, bool limitExponent) {
    TNumberShape shape;
    std::size_t at = !text.empty() && text[0] == UnitLetter() ? 1 : 0;
    shape.digitsStart = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    shape.integerEnd = at;
    if (at < text.size() && text[at] == separator) {
        shape.hasSeparator = true;
        ++at;
        while (at < text.size() && IsDigit(text[at])) ++at;
    }
    shape.fractionEnd = at;
    shape.hasMantissa = shape.hasSeparator || shape.integerEnd > shape.digitsStart;
    if (shape.hasMantissa && at < text.size() && text[at] == 'E') {
        ++at;
        if (at < text.size() && text[at] == '-') ++at;
        shape.exponentStart = at;
        long long exponent = 0;
        while (at < text.size() && IsDigit(text[at]) &&
               (!limitExponent || exponent < kExponentDigitLimit)) {
            if (exponent < kExponentDigitLimit) exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
    }
    shape.end = shape.hasMantissa ? at : 0;
    return shape;
}

// Answers, for the starts of one text, whether each reads as an operand.
class TPrefixReader {
public:
    TPrefixReader(std::string_view text, char separator)
        : text_(text), shape_(ScanNumber(text, separator, true)) {
        // The first significant digit, counted among the integer and fraction
        // digits side by side.
        std::size_t digit = 0;
        for (std::size_t at = shape_.digitsStart; at < shape_.fractionEnd; ++at) {
            if (at == shape_.integerEnd) continue;  // the separator
            if (text[at] != '0') {
                firstSignificant_ = static_cast<long long>(digit);
                break;
            }
            ++digit;
        }
    }

    std::size_t Longest() const {
        if (!shape_.hasMantissa) return 0;
        const long long integerCount =
            static_cast<long long>(shape_.integerEnd - shape_.digitsStart);
        const long long fractionCount = static_cast<long long>(
            shape_.fractionEnd - shape_.integerEnd - (shape_.hasSeparator ? 1 : 0));
        // Exponent starts, longest first. Leading zeros of the exponent leave
        // its value alone, so one remembered answer covers a run of them.
        if (shape_.exponentStart > 0) {
            const bool negative = text_[shape_.exponentStart - 1] == '-';
            std::size_t valueStart = shape_.exponentStart;
            while (valueStart < shape_.end && text_[valueStart] == '0') ++valueStart;
            bool remembered = false;
            long long rememberedExponent = 0;
            bool rememberedFits = false;
            for (std::size_t length = shape_.end; length > shape_.exponentStart; --length) {
                long long exponent = 0;
                for (std::size_t at = valueStart; at < length; ++at)
                    exponent = exponent * 10 + (text_[at] - '0');
                if (negative) exponent = -exponent;
                if (!remembered || exponent != rememberedExponent) {
                    remembered = true;
                    rememberedExponent = exponent;
                    rememberedFits = Fits(integerCount, fractionCount, exponent, length);
                }
                if (rememberedFits) return length;
            }
        }
        // Fraction starts share their order, and a longer one is never smaller:
        // the ones that fit come first, so a halving search finds the last.
        if (shape_.hasSeparator) {
            const std::size_t shortest = shape_.integerEnd + 1;
            const auto fits = [&](std::size_t length) {
                return Fits(integerCount, static_cast<long long>(length - shortest), 0, length);
            };
            if (fits(shape_.fractionEnd)) return shape_.fractionEnd;
            if (fits(shortest)) {
                std::size_t good = shortest;
                std::size_t bad = shape_.fractionEnd;
                while (bad - good > 1) {
                    const std::size_t middle = good + (bad - good) / 2;
                    (fits(middle) ? good : bad) = middle;
                }
                return good;
            }
        }
        for (std::size_t length = shape_.integerEnd; length > shape_.digitsStart; --length) {
            if (Fits(static_cast<long long>(length - shape_.digitsStart), 0, 0, length))
                return length;
        }
        return 0;
    }

private:
    // Whether the start of `length` characters, a number of that shape, is
    // inside the extended range; only at the top order is it read to know.
    bool Fits(long long integerCount, long long fractionCount, long long exponent,
              std::size_t length) const {
        if (firstSignificant_ < 0 || firstSignificant_ >= integerCount + fractionCount)
            return true;  // zero
        const long long order = integerCount - 1 - firstSignificant_ + exponent;
        if (order != kTopOrder) return order < kTopOrder;
        return ReadsAsOperand(text_.substr(0, length));
    }

    std::string_view text_;
    TNumberShape shape_;
    long long firstSignificant_ = -1;
};

}  // namespace

bool ReadsAsOperand(std::string_view text) {
    const bool valid = ExprValid;
    ExprValid = true;
    int status = errNone;
    TComplex value;
    ReadOperand(text, status, value);
    const bool read = ExprValid;
    ExprValid = valid;
    return read;
}

std::size_t NumberPrefix(std::string_view text, char separator) {
    return TPrefixReader(text, separator).Longest();
}

bool HasNumberSyntax(std::string_view text, char separator) {
    const TNumberShape shape = ScanNumber(text, separator, false);
    if (!shape.hasMantissa) return false;
    if (shape.end == text.size()) return true;
    return shape.digitsStart == 0 && shape.end + 1 == text.size() && text.back() == UnitLetter();
}
