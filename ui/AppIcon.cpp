#include "ui/AppIcon.h"

// Placeholder until the drawn icon lands.
QPixmap ApplicationPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    return pixmap;
}

QIcon ApplicationIcon() { return QIcon(ApplicationPixmap(32)); }
