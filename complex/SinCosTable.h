#pragma once

// Sine and cosine at the points j / kSinCosTableSteps, j = 0 ... kSinCosTableSize - 1
// (0 to 0.8125, past pi/4), each as an unevaluated sum hi + lo of two extended
// values that carries about 113 bits: the anchors of the sine and cosine kernel
// of RealSinCos.
struct SinCosEntry {
    long double sinHi, sinLo, cosHi, cosLo;
};

inline constexpr int kSinCosTableSteps = 64;
inline constexpr int kSinCosTableSize = 53;

extern const SinCosEntry kSinCosTable[kSinCosTableSize];
