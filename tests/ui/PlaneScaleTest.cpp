// The geometry of the complex-plane picture: tick steps, the fitted scale with
// its switch to powers of ten at the ends of the range, and the pixel mapping.

#include <QTest>
#include <cmath>

#include "ui/plane/PlaneScale.h"

// Checks the arithmetic that turns the size of a scene into axes and pixels, without any window.
// The largest coordinate goes into FitPlaneScale, which gives a half extent, a tick step and a
// power of ten; ScaledCoordinate brings values to that scale, and MapPlane lays the scale over a
// pixel rectangle. A test with rows reads them from the function of the same name ending in _data,
// so the column names and types there must match its QFETCH lines. The tests share no state.
class PlaneScaleTest : public QObject {
    Q_OBJECT

private slots:
    void niceStepIsTheNextOneTwoOrFive_data() {
        QTest::addColumn<double>("rough");
        QTest::addColumn<double>("step");
        QTest::newRow("exactly one") << 1.0 << 1.0;
        QTest::newRow("just above one") << 1.01 << 2.0;
        QTest::newRow("exactly two") << 2.0 << 2.0;
        QTest::newRow("between two and five") << 3.0 << 5.0;
        // Past 5 the step rolls over into the next decade: 7 gives 10, not 5.
        QTest::newRow("above five") << 7.0 << 10.0;
        // 0.2875 is 2.875 tenths, and the next of 1, 2 and 5 above 2.875 is 5, so the step is 0.5.
        QTest::newRow("a tenth of a pattern") << 0.2875 << 0.5;
        QTest::newRow("thousandths") << 0.0012 << 0.002;
        QTest::newRow("large") << 230000.0 << 500000.0;
        // 0.3 / 3 is 0.09999999999999999 in double: still one tenth.
        QTest::newRow("rounding below a power") << 0.3 / 3.0 << 0.1;
    }
    void niceStepIsTheNextOneTwoOrFive() {
        QFETCH(double, rough);
        QFETCH(double, step);
        QCOMPARE(NiceStep(rough), step);
    }

    void fitChoosesPlainOrPowerOfTenAxes_data() {
        QTest::addColumn<long double>("largest");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<double>("halfExtent");
        QTest::addColumn<double>("tickStep");
        // Zero has no leading power of ten, so an empty scene gets the same axes as a largest
        // value of 1.
        QTest::newRow("empty scene") << 0.0L << 0 << 1.5 << 0.5;
        QTest::newRow("one") << 1.0L << 0 << 1.5 << 0.5;
        QTest::newRow("3+4i") << 4.0L << 0 << 6.0 << 2.0;
        QTest::newRow("upper end of plain") << 1e6L << 0 << 1.5e6 << 5e5;
        QTest::newRow("lower end of plain") << 1e-6L << 0 << 1.5e-6 << 5e-7;
        QTest::newRow("just above plain") << 2e6L << 6 << 3.0 << 1.0;
        // 9e-7 is 9 x 10^-7, so the axes show 9 with exponent -7, and the edge lies at 15, three
        // steps of 5.
        QTest::newRow("just below plain") << 9e-7L << -7 << 15.0 << 5.0;
        QTest::newRow("1e300") << 1e300L << 300 << 1.5 << 0.5;
        QTest::newRow("1e-300") << 1e-300L << -300 << 1.5 << 0.5;
        QTest::newRow("largest extended") << 1.18e4932L << 4932 << 1.5 << 0.5;
        QTest::newRow("smallest denormal") << 3.6451995318824746025e-4951L << -4951 << 6.0 << 2.0;
    }
    void fitChoosesPlainOrPowerOfTenAxes() {
        QFETCH(long double, largest);
        QFETCH(int, exponent);
        QFETCH(double, halfExtent);
        QFETCH(double, tickStep);
        const TPlaneScale scale = FitPlaneScale(largest);
        QCOMPARE(scale.exponent, exponent);
        // qFuzzyCompare is relative, so it suits 1.5e-6 and 1.5e6 alike; it would not work for an
        // expected value of zero.
        QVERIFY(qFuzzyCompare(scale.halfExtent, halfExtent));
        QVERIFY(qFuzzyCompare(scale.tickStep, tickStep));
        // The largest coordinate lies inside, and the edge is a whole number of
        // steps, two to four of them.
        QVERIFY(ScaledCoordinate(largest, scale) < scale.halfExtent);
        const double steps = scale.halfExtent / scale.tickStep;
        QVERIFY(std::abs(steps - std::round(steps)) < 1e-9);
        QVERIFY(steps >= 2.0 && steps <= 4.0);
    }

    void scalingByPowersOfTenSpansTheExtendedRange_data() {
        QTest::addColumn<long double>("value");
        QTest::addColumn<int>("power");
        QTest::addColumn<long double>("expected");
        QTest::newRow("plain") << 3.0L << 2 << 300.0L;
        QTest::newRow("down") << 5e300L << -300 << 5.0L;
        QTest::newRow("largest to one") << 1e4932L << -4932 << 1.0L;
        // The factor 10^4940 is itself above the largest extended value, about 1.19e4932, so a
        // single multiplication by it would give infinity.
        QTest::newRow("denormal to one") << 1e-4940L << 4940 << 1.0L;
    }
    void scalingByPowersOfTenSpansTheExtendedRange() {
        QFETCH(long double, value);
        QFETCH(int, power);
        QFETCH(long double, expected);
        const long double scaled = ScaleByPowerOfTen(value, power);
        // A denormal start keeps only about 34 bits; the picture needs far fewer.
        QVERIFY2(std::fabs(scaled - expected) <= expected * 1e-4L,
                 qPrintable(QString::number(static_cast<double>(scaled))));
    }

    void scaledCoordinatesStayWithinDouble() {
        const TPlaneScale tiny = FitPlaneScale(1e-4000L);
        // In units of 1e-4000 the value 1 becomes 1e4000, far beyond double; the result is held at
        // 1e300, with the sign kept, instead of turning infinite.
        QCOMPARE(ScaledCoordinate(1.0L, tiny), 1e300);
        QCOMPARE(ScaledCoordinate(-1e4000L, tiny), -1e300);
        // The opposite case, 1e-8000, is too small for either type and must come out as exactly
        // zero.
        QCOMPARE(ScaledCoordinate(1e-4000L, FitPlaneScale(1e4000L)), 0.0);
    }

    void mappingPutsTheOriginInTheMiddle() {
        TPlaneScale scale;
        scale.halfExtent = 1.5;
        // A wide area: the shorter side (300) holds three units.
        const TPlaneMapping map = MapPlane(scale, 10.0, 20.0, 400.0, 300.0);
        QCOMPARE(map.origin.x, 210.0);
        QCOMPARE(map.origin.y, 170.0);
        // 300 pixels over twice the half extent, 2 x 1.5, gives 100 pixels per unit.
        QCOMPARE(map.pixelsPerUnit, 100.0);
        const TPixelPoint point = map.ToPixel(1.0, -1.0);
        QCOMPARE(point.x, 310.0);
        // Pixel rows grow downwards while the imaginary axis points up, so -1 lands 100 pixels
        // below the origin: 170 + 100 = 270.
        QCOMPARE(point.y, 270.0);
        QCOMPARE(map.ReAt(point.x), 1.0);
        QCOMPARE(map.ImAt(point.y), -1.0);
        // A collapsed area does not divide by zero.
        QCOMPARE(MapPlane(scale, 0.0, 0.0, 0.0, 100.0).pixelsPerUnit, 1.0);
    }
};

QTEST_APPLESS_MAIN(PlaneScaleTest)
#include "PlaneScaleTest.moc"
