#pragma once

// Error-free steps of extended arithmetic: a sum or product together with its
// exact rounding error, so that a value can be carried as an unevaluated pair
// hi + lo of about 128 bits. Both rely on round-to-nearest with the full 64-bit
// significand and on the compiler keeping the order of the steps (no
// -ffast-math, and the x87 has no fused multiply-add to contract into).

struct ExtendedPair {
    long double hi, lo;
};

// hi = a + b rounded, lo = the exact error: hi + lo == a + b. Any order of sizes.
inline ExtendedPair TwoSum(long double a, long double b) noexcept {
    const long double sum = a + b;
    const long double bPart = sum - a;
    const long double aPart = sum - bPart;
    return {sum, (a - aPart) + (b - bPart)};
}

// hi = a * b rounded, lo = the exact error: hi + lo == a * b, as long as nothing
// overflows or underflows. Each factor is split into two 32-bit halves whose
// products are exact.
inline ExtendedPair TwoProduct(long double a, long double b) noexcept {
    constexpr long double kSplitter = 0x1p32L + 1;
    const long double aScaled = a * kSplitter;
    const long double aHigh = aScaled - (aScaled - a);
    const long double aLow = a - aHigh;
    const long double bScaled = b * kSplitter;
    const long double bHigh = bScaled - (bScaled - b);
    const long double bLow = b - bHigh;
    const long double product = a * b;
    return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}
