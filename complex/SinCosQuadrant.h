#pragma once

// sin x and cos x from sin r and cos r, where |x| = r + k pi/2 and quadrant is
// k mod 4; sine takes the sign of x (sin is odd, cos even).
inline void SinCosFromQuadrant(long double x, int quadrant, long double sinR, long double cosR,
                               long double& sine, long double& cosine) noexcept {
    long double sinMagnitude;
    switch (quadrant) {
        case 0:
            sinMagnitude = sinR;
            cosine = cosR;
            break;
        case 1:
            sinMagnitude = cosR;
            cosine = -sinR;
            break;
        case 2:
            sinMagnitude = -sinR;
            cosine = -cosR;
            break;
        default:
            sinMagnitude = -cosR;
            cosine = sinR;
            break;
    }
    sine = x < 0 ? -sinMagnitude : sinMagnitude;
}
