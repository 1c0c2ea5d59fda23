#pragma once

// Sine and cosine at the points j / kSinCosFineSteps, j = 0 ... kSinCosFineSize - 1
// (0 to 0.8125, past pi/4), each as an unevaluated sum hi + lo of two doubles
// that carries about 106 bits: the anchors of the double-double sine and cosine
// kernel (complex/SinCosFine.h). Eight times as dense as kSinCosTable, so that
// the series about an anchor are short enough for double precision.
struct SinCosFineEntry {
    double sinHi, sinLo, cosHi, cosLo;
};

inline constexpr int kSinCosFineSteps = 512;
inline constexpr int kSinCosFineSize = 417;

extern const SinCosFineEntry kSinCosFineTable[kSinCosFineSize];
