#include "ui/WindowArrangement.h"

#include <algorithm>
#include <array>

namespace {

// The top-left corner that keeps a frame of this size inside the area, moved as
// little as possible; the area's top-left corner when the frame is larger.
QPoint KeepInside(QPoint topLeft, const QSize& frameSize, const QRect& area) {
    const int maxLeft = std::max(area.left(), area.right() + 1 - frameSize.width());
    const int maxTop = std::max(area.top(), area.bottom() + 1 - frameSize.height());
    return {std::clamp(topLeft.x(), area.left(), maxLeft),
            std::clamp(topLeft.y(), area.top(), maxTop)};
}

long long CoveredArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QPoint PlaceBeside(const QRect& anchor, const QSize& frameSize, const QRect& area,
                   const QRect& keepClear) {
    const std::array<QPoint, 4> sides{
        QPoint(anchor.right() + 1, anchor.top()),
        QPoint(anchor.left() - frameSize.width(), anchor.top()),
        QPoint(anchor.left(), anchor.bottom() + 1),
        QPoint(anchor.left(), anchor.top() - frameSize.height()),
    };
    QPoint best;
    // Covering keepClear counts more than covering any amount of the rest.
    long long bestCost = -1;
    for (const QPoint& side : sides) {
        const QPoint place = KeepInside(side, frameSize, area);
        const QRect frame(place, frameSize);
        const long long overKeepClear = CoveredArea(frame, keepClear) > 0 ? 1 : 0;
        const long long cost = overKeepClear * (1LL << 50) + CoveredArea(frame, anchor);
        if (bestCost < 0 || cost < bestCost) {
            best = place;
            bestCost = cost;
        }
    }
    return best;
}
