#include "ui/EngineText.h"

std::string ToEngineText(const QString& text) { return text.toLatin1().toStdString(); }

QString FromEngineText(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string DecimalSymbolForEngine(const QString& decimalPoint) {
    if (decimalPoint.isEmpty() || decimalPoint.front().unicode() > 0xFF) return {};
    return ToEngineText(decimalPoint.left(1));
}
