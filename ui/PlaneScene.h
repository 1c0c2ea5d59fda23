#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "ui/PlaneScale.h"

struct TResultDisplay;

// One result as the complex-plane picture shows it: the value and the texts
// that the main window showed for it.
struct TPlanePoint {
    QString expression;  // as typed
    long double re = 0.0L;
    long double im = 0.0L;
    QString valueText;         // "3 + 4i": the number texts of both parts and the unit letter
    QString modulusText;       // number text of the modulus
    QString degreesText;       // number text of the argument in degrees, with the degree sign
    double argumentRad = 0.0;  // for drawing the arc
};

// The result of a successful display as a point; the unit letter is the one in
// use now (ImagUnitChar). display.hasResult must be true.
TPlanePoint PointFromDisplay(const QString& expression, const TResultDisplay& display);

// The points of the picture: the latest result and up to kEarlierPoints results
// before it, the oldest dropped first.
class TPlaneScene {
public:
    static constexpr int kEarlierPoints = 20;

    // Makes point the current one; the previous current point becomes the
    // newest earlier point.
    void Add(TPlanePoint point);

    const std::optional<TPlanePoint>& Current() const { return current_; }
    // Oldest first.
    const std::deque<TPlanePoint>& Earlier() const { return earlier_; }

    // The scale that fits every point of the scene (FitPlaneScale of the largest
    // absolute coordinate); the unit-circle view when the scene is empty.
    TPlaneScale Scale() const;

private:
    std::optional<TPlanePoint> current_;
    std::deque<TPlanePoint> earlier_;
};
