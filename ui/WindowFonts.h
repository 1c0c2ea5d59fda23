#pragma once

#include <QFont>

// The windows' fonts by pixel height. Arial and Courier map to the
// metric-compatible Liberation Sans and Liberation Mono, so texts take the room
// that the layouts were made for.
QFont ArialFont(int pixelSize, bool bold = false);
QFont CourierFont(int pixelSize);
