/*
 * Converts between the window's UTF-16 text and the engine's 8-bit text, and prepares hints and
 * the decimal symbol for either side. The mapping in EngineCharFor serves both the conversion and
 * the search for unreadable characters, so a sign added there is converted and accepted alike.
 */
#include "ui/EngineText.h"

#include "parser/CodeArray.h"

namespace {

constexpr char16_t kMinusSign = 0x2212;
// The angle sign and the double bar, read as the engine's marks for them
// (parser/CodeArray.h).
constexpr char16_t kAngleSign = 0x2220;
constexpr char16_t kDoubleBar = 0x2016;

// The Latin-1 character the engine reads for a unit above U+00FF, or 0.
char EngineCharFor(QChar c) {
    if (c == kMinusSign) return '-';
    if (c == kAngleSign) return AngleChar;
    if (c == kDoubleBar) return ParallelChar;
    return 0;
}

}  // namespace

// Overwrites the '?' of a mapped sign in place, which keeps offsets equal: 5, U+2212, 3 first
// becomes "5?3", then "5-3".
std::string ToEngineText(const QString& text) {
    std::string latin1 = text.toLatin1().toStdString();
    // toLatin1 writes '?' for every unit above U+00FF, one char per unit.
    for (qsizetype at = 0; at < text.size(); ++at)
        if (const char c = EngineCharFor(text[at]); c != 0)
            latin1[static_cast<std::size_t>(at)] = c;
    return latin1;
}

QString FromEngineText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TUnreadableCharacter FirstUnreadableCharacter(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c.unicode() <= 0xFF || EngineCharFor(c) != 0) continue;
        // A surrogate pair is reported whole: U+1F600 gives length 2, while a lone surrogate gives
        // length 1 and its own code.
        const bool pair =
            c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t codePoint = pair ? QChar::surrogateToUcs4(c, text[at + 1]) : c.unicode();
        const QString typed = text.mid(at, length);
        const QString code = QStringLiteral("U+%1")
                                 .arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0'))
                                 .toUpper();
        return {at, length,
                QStringLiteral("'") + typed + QStringLiteral("' (") + code +
                    QStringLiteral(") cannot be read in an expression: remove it")};
    }
    return {};
}

QString HintForTheWindow(const std::string& hint) {
    QString text = FromEngineText(hint);
    const QString opening = QStringLiteral(" (brevanto-cli:");
    const qsizetype start = text.indexOf(opening);
    if (start < 0) return text;
    const qsizetype end = text.indexOf(QLatin1Char(')'), start);
    // Without a closing bracket the cut runs to the end of the hint; with one, the + 1 takes the
    // bracket too.
    return text.remove(start, end < 0 ? text.size() - start : end - start + 1);
}

std::string DecimalSymbolForEngine(const QString& decimalPoint) {
    // Checked before converting, since ToEngineText could turn such a symbol into '?' instead of
    // leaving the result empty.
    if (decimalPoint.isEmpty() || decimalPoint.front().unicode() > 0xFF) return {};
    return ToEngineText(decimalPoint.left(1));
}
