#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "ui/plane/PlaneScale.h"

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
    // The other values of a multivalued result (the other roots, logarithms,
    // inverse-function branches), drawn as a set around the principal one.
    struct TOtherValue {
        long double re = 0.0L;
        long double im = 0.0L;
    };
    std::vector<TOtherValue> otherValues;
};

// The result of a successful display as a point; the unit letter is the one in
// use now (ImagUnitChar). display.hasResult must be true.
TPlanePoint PointFromDisplay(const QString& expression, const TResultDisplay& display);

// The points of the picture: the latest result and up to kEarlierPoints results
// before it, the oldest dropped first.
class TPlaneScene {
public:
    static constexpr int kEarlierPoints = 20;
    // Earlier points whose largest coordinate is at most this factor above the
    // reference point's share its scale; the others lie outside the picture.
    static constexpr long double kFitFactor = 1e3L;

    // Makes point the current one; the previous current point becomes the
    // newest earlier point.
    void Add(TPlanePoint point);
    // After a failed evaluation: the current point becomes the newest earlier
    // one and there is no current point until the next result.
    void DropCurrent();
    // Forgets every point.
    void Clear();

    const std::optional<TPlanePoint>& Current() const { return current_; }
    // Oldest first.
    const std::deque<TPlanePoint>& Earlier() const { return earlier_; }

    // The scale that fits the reference point (the current one, else the newest
    // earlier one) and every earlier point within kFitFactor of it: FitPlaneScale
    // of the largest absolute coordinate among them, so one far-off result does
    // not shrink the others to the origin. The unit-circle view when the scene
    // is empty.
    TPlaneScale Scale() const;

private:
    std::optional<TPlanePoint> current_;
    std::deque<TPlanePoint> earlier_;
};
