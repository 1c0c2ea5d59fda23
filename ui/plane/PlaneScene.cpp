/*
 * Turns results into points and keeps the latest one apart from a bounded queue of earlier ones.
 * Add and DropCurrent both move the current point to the back of the queue and drop from the
 * front, so the queue stays ordered from oldest to newest. Scale relies on that order when there
 * is no current point.
 */
#include "ui/plane/PlaneScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    // An imaginary text of "-4" becomes " - " and "4", which gives "3 - 4i" for a real text of
    // "3".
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
        current_->otherValues.clear();  // an earlier result is drawn as its value alone
        earlier_.push_back(std::move(*current_));
        if (earlier_.size() > static_cast<std::size_t>(kEarlierPoints)) earlier_.pop_front();
    }
    current_ = std::move(point);
}

void TPlaneScene::DropCurrent() {
    if (!current_) return;
    current_->otherValues.clear();
    earlier_.push_back(std::move(*current_));
    if (earlier_.size() > static_cast<std::size_t>(kEarlierPoints)) earlier_.pop_front();
    // Moving from the point leaves the optional engaged, so without the reset an emptied point
    // would still count as current.
    current_.reset();
}

void TPlaneScene::Clear() {
    current_.reset();
    earlier_.clear();
}

namespace {

// Includes the other values, so that a whole set of roots fits. Earlier points have lost theirs by
// the time they are queued and count with their own value alone.
long double LargestCoordinate(const TPlanePoint& point) {
    long double largest = std::max(std::fabs(point.re), std::fabs(point.im));
    for (const TPlanePoint::TOtherValue& other : point.otherValues)
        largest = std::max({largest, std::fabs(other.re), std::fabs(other.im)});
    return largest;
}

}  // namespace

TPlaneScale TPlaneScene::Scale() const {
    const TPlanePoint* reference = current_ ? &*current_ : nullptr;
    if (reference == nullptr && !earlier_.empty()) reference = &earlier_.back();
    if (reference == nullptr) return FitPlaneScale(0.0L);
    // A zero reference shows the unit circle, and the earlier points near it.
    const long double referenceLargest = LargestCoordinate(*reference);
    const long double base = referenceLargest > 0.0L ? referenceLargest : 1.0L;
    // Dividing first keeps the product from overflowing; an infinite limit then admits every
    // finite point. For 3 + 4i the limit is 4000, so an earlier 2500 widens the scale and 5000
    // does not.
    const long double limit = base > std::numeric_limits<long double>::max() / kFitFactor
                                  ? std::numeric_limits<long double>::infinity()
                                  : base * kFitFactor;
    // Starts from the reference itself, not from base, so that a lone zero still reaches
    // FitPlaneScale as zero.
    long double largest = referenceLargest;
    for (const TPlanePoint& point : earlier_) {
        const long double coordinate = LargestCoordinate(point);
        if (coordinate <= limit) largest = std::max(largest, coordinate);
    }
    return FitPlaneScale(largest);
}
