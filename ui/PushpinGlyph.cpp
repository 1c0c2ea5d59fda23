#include "ui/PushpinGlyph.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

// The pin is drawn on a grid of 16 by 16 units and scaled to the requested size, so
// one drawing serves every size.

namespace {

constexpr qreal kGrid = 16.0;

struct PinColours {
    QColor needle;
    QColor outline;
    QColor body;
    QColor shine;
};

const PinColours kRedPin{QColor(96, 96, 96), QColor(96, 0, 0), QColor(208, 16, 16),
                         QColor(255, 150, 150)};
const PinColours kGreyPin{QColor(150, 150, 150), QColor(128, 128, 128), QColor(192, 192, 192),
                          QColor(224, 224, 224)};

// The pin lying on its side, point to the left: needle, base plate, grip and head.
// `shift` moves the whole pin; `needleStart` is where the point is.
void DrawSideView(QPainter& painter, const PinColours& colours, QPointF shift, qreal needleStart) {
    painter.save();
    painter.translate(shift);

    painter.setPen(QPen(colours.needle, 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(needleStart, 8.0), QPointF(6.0, 8.0));

    painter.setPen(QPen(colours.outline, 0.8));
    painter.setBrush(colours.body);
    painter.drawRect(QRectF(5.8, 3.5, 1.6, 9.0));                     // base plate
    painter.drawRect(QRectF(7.4, 5.8, 3.8, 4.4));                     // grip
    painter.drawRoundedRect(QRectF(11.2, 2.5, 2.8, 11.0), 0.8, 0.8);  // head

    painter.setPen(QPen(colours.shine, 0.8));
    painter.drawLine(QPointF(7.9, 6.6), QPointF(10.7, 6.6));
    painter.drawLine(QPointF(11.9, 3.4), QPointF(11.9, 12.0));
    painter.restore();
}

// The pin seen from above its head, stuck into the window: a shadow, the round head
// and, in its middle, the end of the grip.
void DrawHeadOn(QPainter& painter) {
    const QPointF centre(7.5, 7.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 90));
    painter.drawEllipse(centre + QPointF(1.2, 1.2), 6.0, 6.0);

    QRadialGradient head(centre + QPointF(-2.0, -2.0), 8.0);
    head.setColorAt(0.0, kRedPin.shine);
    head.setColorAt(0.5, kRedPin.body);
    head.setColorAt(1.0, kRedPin.outline);
    painter.setPen(QPen(kRedPin.outline, 0.8));
    painter.setBrush(head);
    painter.drawEllipse(centre, 6.0, 6.0);

    painter.setBrush(kRedPin.body.darker(130));
    painter.drawEllipse(centre, 2.6, 2.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRedPin.shine);
    painter.drawEllipse(centre + QPointF(-0.9, -0.9), 0.8, 0.8);
}

}  // namespace

QPixmap PushpinPixmap(PushpinState state, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);

    switch (state) {
        case PushpinState::Up:
            DrawSideView(painter, kRedPin, QPointF(0.0, 0.0), 1.0);
            break;
        case PushpinState::Disabled:
            // An embossed grey pin: a white copy below right, the grey pin on top.
            DrawSideView(painter, PinColours{Qt::white, Qt::white, Qt::white, Qt::white},
                         QPointF(0.7, 0.7), 1.0);
            DrawSideView(painter, kGreyPin, QPointF(0.0, 0.0), 1.0);
            break;
        case PushpinState::Pressed:
            // Pushed towards the point and down a little: the needle has gone in.
            DrawSideView(painter, kRedPin, QPointF(-1.5, 0.5), 3.5);
            break;
        case PushpinState::Down:
            DrawHeadOn(painter);
            break;
    }
    return pixmap;
}

QIcon PushpinIcon(int size, bool pressed) {
    QIcon icon;
    const QPixmap side = PushpinPixmap(pressed ? PushpinState::Pressed : PushpinState::Up, size);
    const QPixmap pinned = PushpinPixmap(PushpinState::Down, size);
    const QPixmap greyed = PushpinPixmap(PushpinState::Disabled, size);
    icon.addPixmap(side, QIcon::Normal, QIcon::Off);
    icon.addPixmap(PushpinPixmap(PushpinState::Pressed, size), QIcon::Active, QIcon::Off);
    icon.addPixmap(pinned, QIcon::Normal, QIcon::On);
    icon.addPixmap(pinned, QIcon::Active, QIcon::On);
    icon.addPixmap(greyed, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(greyed, QIcon::Disabled, QIcon::On);
    return icon;
}
