#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a window of the given frame size goes beside the anchor window's frame
// on a screen's available area: right of the anchor, else left, else below,
// else above, the first of these that covers none of the anchor. Where no side
// has room, the place (each of the four pushed back into the area) that stays
// off keepClear (a part of the anchor that must stay in view, such as its input
// line; may be empty) and covers the least of the anchor; on a tie the earlier one in that order.
// The result is the new frame's top-left corner; a window larger than the area is put at the area's
// top-left corner.
QPoint PlaceBeside(const QRect& anchor, const QSize& frameSize, const QRect& area,
                   const QRect& keepClear = QRect());
