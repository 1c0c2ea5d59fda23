#include "complex/CarriedLogarithm.h"

#include <cmath>
#include <cstdint>

#include "complex/ExpOfPair.h"
#include "complex/ExtendedBits.h"
#include "complex/ExtendedConstants.h"
#include "complex/ExtendedToInt.h"
#include "complex/ModulusPair.h"
#include "complex/RealFunctions.h"

namespace {

// ln 2 split so that its high part times an exponent of up to 16 bits is exact.
constexpr long double kLn2High = 0xb.17217f7d1p-4L;
constexpr long double kLn2Low = 0xc.f79abc9e3b39804p-44L;

// ln(j/64) for j = 45 ... 91 (the table points of [0.707, 1.414)) and
// atan(j/64) for j = 0 ... 64, each as a pair hi + lo: hi rounded to extended,
// lo the remainder rounded (about 128 bits together; from libquadmath).
constexpr int kFirstLnPoint = 45;
constexpr ExtendedPair kLnPoints[] = {
    {-0xb.45641f4e350a0d3p-5L, -0x9.d5bae802f0cp-71L},
    {-0xa.9157039c51ebe71p-5L, 0xf.d36714d2f2cp-70L},
    {-0x9.e1293b9998c1daap-5L, -0xb.606bd5c4e75p-70L},
    {-0x9.34b1089a6dc93c2p-5L, 0x8.2913127eaacp-71L},
    {-0x8.8bc74113f23def2p-5L, 0xc.74be038d218p-70L},
    {-0xf.cc8e3659d9bcbedp-6L, 0xd.7cc833faf3ap-72L},
    {-0xe.881bf932af3dac1p-6L, 0xe.b6dedc72efp-72L},
    {-0xd.49f69e456cf1b79p-6L, -0xb.ea77a5c80ddp-71L},
    {-0xc.11e0b2a8d1e0ddcp-6L, 0xc.b39c2f9e05ap-71L},
    {-0xa.dfa035aa1ed8fdcp-6L, -0xa.4bb3f20818cp-73L},
    {-0x9.b2fe580ac80b17dp-6L, -0x8.234b7289595p-71L},
    {-0x8.8bc74113f23def2p-6L, 0xc.74be038d218p-71L},
    {-0xe.d393b1c2235128p-7L, -0xf.d38b9980c6p-73L},
    {-0xc.99af2eaca4c4571p-7L, 0xa.85704ccb6bcp-74L},
    {-0xa.6988ae903f562edp-7L, -0xf.a163c2165ecp-73L},
    {-0x8.42cc5acf1d03445p-7L, -0xf.f66fd40cdccp-74L},
    {-0xc.4a550a4fd9a19a9p-8L, 0x8.2d133ebb867p-73L},
    {-0x8.20aec4f3a222381p-8L, 0x8.c38a2b27776p-73L},
    {-0x8.102b2c49ac23a5p-9L, 0xd.c5efa463844p-74L},
    {0x0p+0L, 0x0p+0L},
    {0xf.e054587e01f1e7dp-10L, -0x9.2c59642a158p-78L},
    {0xf.c14d873c1980268p-9L, -0xe.07d87086ebp-75L},
    {0xb.ba2c7b196e7e232p-8L, -0xb.0d5e11b5a7dp-73L},
    {0xf.85186008b15330cp-8L, -0xc.da3a4453344p-75L},
    {0x9.a0ebcb0de8e8495p-7L, -0xc.f913df65d92p-73L},
    {0xb.78694572b5a5cdfp-7L, 0x9.3373da336c8p-73L},
    {0xd.49369d256ab1b28p-7L, 0xb.d22a9c3aa4cp-72L},
    {0xf.1383b7157972f4fp-7L, 0xa.87ffe1fe9e1p-72L},
    {0x8.6bbf3e68472cb35p-6L, -0x8.8e85bf3d517p-71L},
    {0x9.4aa97c0ffa91a6p-6L, 0xb.b8e203edf4ep-72L},
    {0xa.2695b665be8f33fp-6L, -0xc.26af0781e1fp-71L},
    {0xa.ff983853c9e9e44p-6L, -0xc.1df5f8dedc4p-71L},
    {0xb.d5c481086c848dfp-6L, 0xd.acb5a8182p-73L},
    {0xc.a92d4e7a2b5a3b2p-6L, 0x9.83a9c5c4b38p-74L},
    {0xd.79e4a7405ff96c6p-6L, 0xe.601937ccf5dp-71L},
    {0xe.47fbe3cd4d10d61p-6L, 0xb.b03de5ff734p-72L},
    {0xf.1383b7157972f4fp-6L, 0xa.87ffe1fe9e1p-71L},
    {0xf.dc8c36af1f1546bp-6L, -0xa.b993c86b2d3p-71L},
    {0x8.51927139c871afcp-5L, -0xc.085fe78ff3cp-70L},
    {0x8.b3ae55d5d30701dp-5L, -0xc.e0aa3be4748p-72L},
    {0x9.14a0fde7bcb2d12p-5L, 0xa.14f69d750ccp-72L},
    {0x9.74715d708e984e1p-5L, 0xc.c91a85081b4p-70L},
    {0x9.d3262ab4a2f4e39p-5L, 0xf.35cd740d08ep-70L},
    {0xa.30c5e10e2f613e8p-5L, 0xb.7b37b33c734p-70L},
    {0xa.8d56c396fc1684ep-5L, 0x9.3d60cfaaf18p-70L},
    {0xa.e8dedfac04e5284p-5L, 0xd.8e0f71ff845p-70L},
    {0xb.43640f4d8a57622p-5L, 0xa.f840538e1a4p-72L},
};
constexpr ExtendedPair kAtanPoints[] = {
    {0x0p+0L, 0x0p+0L},
    {0xf.ffaaadddb94d5bcp-10L, -0xc.39d4dff5044p-77L},
    {0xf.feaaddd4bb12542p-9L, 0xe.f3aeedbb519p-74L},
    {0xb.fdc0c2186d14fcfp-8L, 0x8.838435877d6p-74L},
    {0xf.faaddb967ef4e37p-8L, -0xd.361b48fc748p-74L},
    {0x9.facf873e2aceb59p-7L, -0xc.c75e881ee32p-72L},
    {0xb.f70c13017887461p-7L, -0xd.953030f661p-72L},
    {0xd.f1cf5f3783e1befp-7L, 0xe.3ca681661ccp-72L},
    {0xf.eadd4d5617b6e33p-7L, -0xd.da19d8305dep-73L},
    {0x8.f0fd7d821b93726p-6L, -0x8.5914dacf8bfp-71L},
    {0x9.eb77746331362c3p-6L, 0x8.ec33a4a06c2p-71L},
    {0xa.e4c08f1f6134efbp-6L, -0x9.5658021e7a4p-71L},
    {0xb.dcbda5e72d81134p-6L, 0xf.6169f103939p-71L},
    {0xc.d35474b643130e8p-6L, -0x9.fe184bcb722p-71L},
    {0xd.c86ba9493051023p-6L, -0x9.de5a3e34abp-74L},
    {0xe.bbeaef902b9b38dp-6L, -0xd.cbab2e9a085p-71L},
    {0xf.adbafc96406eb15p-6L, 0xd.b8f3debef44p-71L},
    {0x8.4ee2cbec31b12c6p-5L, -0xd.c6379a3cd5p-71L},
    {0x8.c5fad185f8bc131p-5L, -0xd.6e2dd3901ep-71L},
    {0x9.3c1b902bf7a2df1p-5L, 0xc.8b2480dfc2p-74L},
    {0x9.b13b9b83f5e5e6ap-5L, -0xe.9512d9cb614p-71L},
    {0xa.25521b615784d45p-5L, 0x8.6f0ea931172p-70L},
    {0xa.9856cca8e6a4edbp-5L, -0xc.c901108104cp-70L},
    {0xb.0a420184e7f0cb2p-5L, -0x9.5c55c47bfebp-70L},
    {0xb.7b0ca0f26f78474p-5L, -0xe.ab9bdba4603p-70L},
    {0xb.eab025b1d9fbad4p-5L, -0xd.de8f536d97dp-70L},
    {0xc.59269ca50d92b6ep-5L, -0xb.d1722dc15ebp-70L},
    {0xc.c66aa2a6b58c33dp-5L, -0x9.b3b817ac498p-71L},
    {0xd.327761e611fe5b6p-5L, 0x8.4f92bd2003dp-70L},
    {0xd.9d488ed32e3635cp-5L, 0xc.3d8e528201ap-71L},
    {0xe.06da64a764f7c68p-5L, -0xe.73849a619cep-71L},
    {0xe.6f29a19609a84bap-5L, 0xc.16ef9c394dbp-70L},
    {0xe.d63382b0dda7b45p-5L, 0xd.fc88bd97875p-70L},
    {0xf.3bf5bf8bad1a21dp-5L, -0xb.08f9032f2a4p-70L},
    {0xf.a06e85aa0a0be5cp-5L, 0xc.da478fabb92p-70L},
    {0x8.01ce39e0d205c9ap-4L, -0xb.252727564d9p-69L},
    {0x8.32bf4a6d9867e2ap-4L, 0x9.6d41396c34ap-69L},
    {0x8.630a2dada1ed066p-4L, -0xb.05ec4abfb0ep-70L},
    {0x8.92aecdfde9547b5p-4L, 0x9.4478fc472bp-72L},
    {0x8.c1ad445f3e09b8cp-4L, 0x8.73b0030c04p-69L},
    {0x8.f005d5ef7f59f9bp-4L, 0xb.906bc2ccb88p-69L},
    {0x9.1db8f1664f350e2p-4L, 0x8.727ce08937p-71L},
    {0x9.4ac72c9847186f6p-4L, 0xc.6279c9fbc5p-71L},
    {0x9.7731420365e538cp-4L, -0xa.85803cc1ca3p-69L},
    {0x9.a2f80e671bdda2p-4L, 0x8.44df1c440ap-69L},
    {0x9.ce1c8e6a0b8cdbap-4L, -0x8.663b17e8b38p-72L},
    {0x9.f89fdc4f4b7a1edp-4L, -0xe.96db3761f2p-73L},
    {0xa.22832dbcadaae09p-4L, -0xd.a02c7ef390ap-69L},
    {0xa.4bc7d1934f70924p-4L, 0xc.d43f9522becp-71L},
    {0xa.746f2ddb7602294p-4L, 0xc.f6facde5ae9p-69L},
    {0xa.9c7abdc4830f5c9p-4L, -0xd.d2af694830ep-69L},
    {0xa.c3ec0fb997dd6a2p-4L, -0xb.93b18b52a0bp-69L},
    {0xa.eac4c38b4d8c08p-4L, 0xa.392f179f29p-71L},
    {0xb.110688aebdc6f6ap-4L, 0x8.7acaf1173edp-69L},
    {0xb.36b31c91f043691p-4L, 0xb.20282e888c6p-69L},
    {0xb.5bcc49059ecc4bp-4L, -0xe.186231438dp-73L},
    {0xb.8053e2bc2319e74p-4L, -0xd.3496ab7bd6ep-70L},
    {0xb.a44bc7dd470782fp-4L, 0xc.a9859621286p-69L},
    {0xb.c7b5deae98af281p-4L, -0xa.fbb3fe45fcp-70L},
    {0xb.ea94144fd049aacp-4L, 0x8.21e2f3aa944p-71L},
    {0xc.0ce85b8ac526641p-4L, -0xe.c453a7722dap-69L},
    {0xc.2eb4abb661628b6p-4L, -0x9.918037473c8p-69L},
    {0xc.4ffaffabf8fbd55p-4L, -0xe.69785de86c4p-69L},
    {0xc.70bd54ce602ee14p-4L, -0xc.1558217b06cp-71L},
    {0xc.90fdaa22168c235p-4L, -0xe.ce675d1fc9p-70L},
};
constexpr long double kPointsPerUnit = 64;

constexpr long double kLargest = 0xf.fffffffffffffffp+16380L;

// Adding and subtracting 1.5 * 2^63 rounds a value below 2^62 to an integer.
constexpr long double kRoundToInteger = 0x3p62L;

// Below this ratio of the smaller part to the larger, the angle is the ratio
// rounded: the next term, t^3/3, lies below 2^-140 of it.
constexpr long double kTinyRatio = 0x1p-70L;

ExtendedPair Sum(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const ExtendedPair high = TwoSum(x.hi, y.hi);
    return TwoSum(high.hi, high.lo + (x.lo + y.lo));
}

// x / y for pairs, y not 0: the rounded quotient and the remainder's share.
ExtendedPair Quotient(const ExtendedPair& x, const ExtendedPair& y) noexcept {
    const long double q = x.hi / y.hi;
    const ExtendedPair qy = TwoProduct(q, y.hi);
    const long double remainder = (((x.hi - qy.hi) - qy.lo) + x.lo) - q * y.lo;
    return TwoSum(q, remainder / y.hi);
}

// 1/3 and 1/5 as pairs.
constexpr long double kThirdHigh = 0xa.aaaaaaaaaaaaaabp-5L;
constexpr long double kThirdLow = -0xa.aaaaaaaaaaaaaabp-70L;
constexpr long double kFifthHigh = 0xc.ccccccccccccccdp-6L;
constexpr long double kFifthLow = -0xc.cccccccccccp-72L;

// u + sign u^3/3 + u^5/5 + sign u^7/7 + ... for |u| up to 2^-7: atanh (sign
// +1) or atan (sign -1). u, u^3/3 and u^5/5 as pairs, the rest, below 2^-54
// of u, rounded; the first term left out, u^15/15, lies below 2^-101 of u.
// Within about 2^-115 of the value absolutely, so that a power to an exponent
// of 2^40 keeps its angle to a few ulps.
ExtendedPair OddSeries(const ExtendedPair& u, long double sign) noexcept {
    const ExtendedPair square = TwoSquare(u.hi);
    const ExtendedPair cube = TwoProduct(square.hi, u.hi);
    const long double cubeLow = cube.lo + (square.lo * u.hi + (square.hi * 3) * u.lo);
    const ExtendedPair third = TwoProduct(cube.hi, kThirdHigh);
    const long double thirdLow = third.lo + (cube.hi * kThirdLow + cubeLow * kThirdHigh);
    const ExtendedPair fifthPower = TwoProduct(cube.hi, square.hi);
    const long double fifthPowerLow = fifthPower.lo + (cubeLow * square.hi + cube.hi * square.lo);
    const ExtendedPair fifth = TwoProduct(fifthPower.hi, kFifthHigh);
    const long double fifthLow =
        fifth.lo + (fifthPower.hi * kFifthLow + fifthPowerLow * kFifthHigh);
    const long double w = square.hi * sign;
    const long double rest =
        (fifthPower.hi * w) * (1.0L / 7 + w * (1.0L / 9 + w * (1.0L / 11 + w * (1.0L / 13))));
    const ExtendedPair lead = TwoSum(u.hi, third.hi * sign);
    const ExtendedPair next = TwoSum(lead.hi, fifth.hi);
    return TwoSum(next.hi, (lead.lo + next.lo) + (u.lo + (thirdLow * sign + (fifthLow + rest))));
}

// The same series with only u as a pair: within about 2^-86 of the value
// relative to it, enough for a value rounded once to extended.
ExtendedPair ShortOddSeries(const ExtendedPair& u, long double sign) noexcept {
    const long double square = u.hi * u.hi;
    const long double w = square * sign;
    const long double tail =
        ((square * u.hi) * sign) *
        (1.0L / 3 +
         w * (1.0L / 5 + w * (1.0L / 7 + w * (1.0L / 9 + w * (1.0L / 11 + w * (1.0L / 13))))));
    return TwoSum(u.hi, u.lo + tail);
}

// Which of the two series a kernel takes.
enum class TSeries { Carried, Short };

ExtendedPair Series(TSeries series, const ExtendedPair& u, long double sign) noexcept {
    return series == TSeries::Carried ? OddSeries(u, sign) : ShortOddSeries(u, sign);
}

ExtendedPair Scaled(const ExtendedPair& x, long double factor) noexcept {
    return {x.hi * factor, x.lo * factor};
}

// The table index nearest to x * 64, for 0 <= x * 64 < 2^62.
inline int NearestPoint(long double x) noexcept {
    const long double scaled = (x * kPointsPerUnit + kRoundToInteger) - kRoundToInteger;
    return IntegralToInt(scaled);
}

// The binary exponent of a positive normal value, from its bytes.
inline int ExponentOf(long double x) noexcept {
    return static_cast<int>(BitsOf(x).signAndExponent & 0x7fff) - 16383;
}

template <TSeries kSeries>
ExtendedPair LnOfModulusWith(long double re, long double im) noexcept {
    // |z|^2 as an exact pair, the parts scaled by 2^-p first where they lie
    // outside the pair-square range: ln|z| = ln|z 2^-p| + p ln 2.
    long double a = std::fabs(re);
    long double b = std::fabs(im);
    const long double larger = a < b ? b : a;
    // Infinite or NaN parts, which a run with deferred flag tests passes on
    // after its fault, would index the table with a NaN: their sum stands in.
    if (!(larger <= kLargest)) [[unlikely]]
        return {a + b, 0.0L};
    int p = 0;
    if (!(larger >= kPairSquaresLow && larger < kPairSquaresHigh)) [[unlikely]] {
        p = larger < kPairSquaresLow ? -10000 : 10000;
        a = a * (larger < kPairSquaresLow ? kModulusScaleUp : kModulusScaleDown);
        b = b * (larger < kPairSquaresLow ? kModulusScaleUp : kModulusScaleDown);
    }
    ExtendedPair s = SquaredModulusPair(a, b);
    // s = m 2^e with m in [0.707, 1.414).
    int e = ExponentOf(s.hi);
    if (s.hi * PowerOfTwo(-e) >= 0xb.504f333f9de6484p-3L) ++e;
    s = Scaled(s, PowerOfTwo(-e));
    // ln m = ln c + 2 atanh(u), c = j/64 the nearest table point, u = (m - c) /
    // (m + c), |u| below 2^-7.4; m - c is exact (the two lie within a factor 2).
    const int j = NearestPoint(s.hi);
    const long double c = static_cast<long double>(j) / kPointsPerUnit;
    const ExtendedPair numerator = TwoSum(s.hi - c, s.lo);
    const ExtendedPair highDenominator = TwoSum(s.hi, c);
    const ExtendedPair u =
        Quotient(numerator, TwoSum(highDenominator.hi, highDenominator.lo + s.lo));
    // ln|z| = (e + 2p) ln2 / 2 + ln c / 2 + atanh u.
    const long double k = static_cast<long double>(e + 2 * p);
    const ExtendedPair binary = {k * (kLn2High / 2), k * (kLn2Low / 2)};
    const ExtendedPair point = Scaled(kLnPoints[j - kFirstLnPoint], 0.5L);
    return Sum(Sum(binary, point), Series(kSeries, u, 1));
}

template <TSeries kSeries>
ExtendedPair ArgumentWith(long double re, long double im) noexcept {
    const long double reMagnitude = std::fabs(re);
    const long double imMagnitude = std::fabs(im);
    const ExtendedPair pi{kPi, kPiLow};
    const ExtendedPair halfPi{kPi / 2, kPiLow / 2};
    // On the axes: exact multiples of pi/2, the zero signs as atan2 gives them.
    if (im == 0 && reMagnitude != 0) {
        if (!std::signbit(re)) return {im, 0.0L};
        return std::signbit(im) ? Scaled(pi, -1) : pi;
    }
    if (re == 0) return im < 0 ? Scaled(halfPi, -1) : halfPi;
    // Elsewhere: the angle b of the smaller part over the larger, in (0, pi/4],
    // as atan(c) + atan((t - c) / (1 + t c)) with t the ratio as a pair and c =
    // j/64 the nearest table point, the turned angle below 2^-7 taken by its
    // series; then the quadrant's multiple of pi/2 plus or minus it.
    if (!(reMagnitude <= kLargest && imMagnitude <= kLargest)) [[unlikely]]
        return {RealAtan2(im, re), 0.0L};
    const bool swapped = imMagnitude > reMagnitude;
    long double larger = swapped ? imMagnitude : reMagnitude;
    long double smaller = swapped ? reMagnitude : imMagnitude;
    const long double q = smaller / larger;
    ExtendedPair angle;
    if (q < kTinyRatio) {
        angle = {q, 0.0L};
    } else {
        // Parts near the ends of the range are scaled into it so that the
        // product below stays exact (the smaller stays normal: it is at least
        // 2^-70 of the larger).
        if (larger >= 0x1p8000L || larger < 0x1p-8000L) {
            const long double scale = larger < 0x1p-8000L ? 0x1p10000L : 0x1p-10000L;
            larger = larger * scale;
            smaller = smaller * scale;
        }
        const ExtendedPair product = TwoProduct(q, larger);
        const ExtendedPair t = {q, ((smaller - product.hi) - product.lo) / larger};
        const int j = NearestPoint(q);
        const long double c = static_cast<long double>(j) / kPointsPerUnit;
        // t - c is exact (within a factor 2, or c is 0); 1 + t c as a pair.
        const ExtendedPair numerator = TwoSum(t.hi - c, t.lo);
        const ExtendedPair tc = TwoProduct(t.hi, c);
        const ExtendedPair one = TwoSum(1.0L, tc.hi);
        const ExtendedPair denominator = TwoSum(one.hi, one.lo + (tc.lo + t.lo * c));
        const ExtendedPair u = Quotient(numerator, denominator);
        angle = Sum(kAtanPoints[j], Series(kSeries, u, -1));
    }
    if (swapped) angle = Sum(halfPi, Scaled(angle, -1));
    if (re < 0) angle = Sum(pi, Scaled(angle, -1));
    return im < 0 ? Scaled(angle, -1) : angle;
}

}  // namespace

ExtendedPair LnOfModulusPair(long double re, long double im) noexcept {
    return LnOfModulusWith<TSeries::Carried>(re, im);
}

ExtendedPair ArgumentPair(long double re, long double im) noexcept {
    return ArgumentWith<TSeries::Carried>(re, im);
}

ExtendedPair LnOfModulusToRound(long double re, long double im) noexcept {
    return LnOfModulusWith<TSeries::Short>(re, im);
}

ExtendedPair ArgumentToRound(long double re, long double im) noexcept {
    return ArgumentWith<TSeries::Short>(re, im);
}
