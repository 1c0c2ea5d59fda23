/*
 * Builds fonts from family lists in order of preference, sized in pixels so that their height does
 * not follow the screen's DPI.
 */
#include "ui/WindowFonts.h"

#include <QStringList>

namespace {

QFont PixelFont(const QStringList& families, int pixelSize, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont ArialFont(int pixelSize, bool bold) {
    return PixelFont({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}, pixelSize, bold);
}

QFont CourierFont(int pixelSize) {
    QFont font = PixelFont({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New")},
                           pixelSize, false);
    // Steers Qt towards a fixed-pitch substitute when neither family is installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}
