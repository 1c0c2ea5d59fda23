/*
 * Turns displayed results into points of the complex-plane picture, keeps the current point apart
 * from a bounded queue of earlier ones, and derives one scale from both.
 */
#include "ui/PlaneScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "component/ResultDisplay.h"
#include "parser/ProcessState.h"
#include "ui/EngineText.h"

TPlanePoint PointFromDisplay(const QString& expression, const TResultDisplay& display) {
    TPlanePoint point;
    point.expression = expression;
    point.re = display.value.Re;
    point.im = display.value.Im;
    // The imaginary part's own sign becomes the operator: "3 - 4i", not "3 + -4i".
    QString im = FromEngineText(display.im);
    // The sign is read from the text rather than from point.im, so the operator agrees with the
    // digits shown.
    const bool negative = im.startsWith(QLatin1Char('-'));
    if (negative) im.remove(0, 1);
    point.valueText = FromEngineText(display.re) +
                      (negative ? QStringLiteral(" - ") : QStringLiteral(" + ")) + im +
                      QLatin1Char(ImagUnitChar);
    point.modulusText = FromEngineText(display.modulus);
    point.degreesText = FromEngineText(display.argumentDeg) + QChar(0xB0);
    point.argumentRad = static_cast<double>(display.value.Argument());
    return point;
}

void TPlaneScene::Add(TPlanePoint point) {
    if (current_) {
        earlier_.push_back(std::move(*current_));
        // Each call adds at most one point, so a single pop restores the limit: the 21st earlier
        // point pushes out the first.
        if (earlier_.size() > static_cast<std::size_t>(kEarlierPoints)) earlier_.pop_front();
    }
    current_ = std::move(point);
}

TPlaneScale TPlaneScene::Scale() const {
    long double largest = 0.0L;
    const auto widen = [&largest](const TPlanePoint& point) {
        // Both axes share one bound: 3 - 4i raises it to 4. A NaN coordinate leaves it unchanged,
        // because largest comes first and comparisons with NaN are false.
        largest = std::max({largest, std::fabs(point.re), std::fabs(point.im)});
    };
    if (current_) widen(*current_);
    for (const TPlanePoint& point : earlier_) widen(point);
    return FitPlaneScale(largest);
}
