"""The portrait benchmark's ratios, all measured in this run.

Runs bench_portrait (the calculator: sin(z)/(z^2+1) at 1000 x 1000 points of
[-4, 4] x [-3, 3], values only), then the same grid in NumPy complex128
(np.sin(Z)/(Z**2+1), Z built before the clock starts) and mpmath's cplot
evaluation (the function called on mpc values point by point, as cplot does;
timed on a 40 x 40 grid and scaled to a million points). Each figure is the
best of five runs (mpmath: of three). Usage: PortraitRatios.py BENCH_PORTRAIT
"""
import subprocess
import sys
import time

import mpmath
import numpy as np

WIDTH, HEIGHT = 1000, 1000
X0, X1, Y0, Y1 = -4.0, 4.0, -3.0, 3.0


def best(function, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def grid(width, height):
    # The calculator's points: x0 + (x1 - x0) c / w and y1 - (y1 - y0) r / h.
    x = X0 + (X1 - X0) * np.arange(width) / width
    y = Y1 - (Y1 - Y0) * np.arange(height) / height
    return x[np.newaxis, :] + 1j * y[:, np.newaxis]


def main():
    ours = {}
    output = subprocess.run([sys.argv[1]], check=True, capture_output=True, text=True).stdout
    for line in output.splitlines():
        name, value = line.split()
        ours[name] = float(value)

    z = grid(WIDTH, HEIGHT)
    with np.errstate(all="ignore"):
        numpy_time = best(lambda: np.sin(z) / (z**2 + 1), 5)

    small = 40
    points = [mpmath.mpc(complex(v)) for v in grid(small, small).ravel()]
    f = lambda w: mpmath.sin(w) / (w**2 + 1)

    def mpmath_grid():
        for w in points:
            try:
                f(w)
            except ZeroDivisionError:
                pass

    mpmath_time = best(mpmath_grid, 3) * (WIDTH * HEIGHT) / (small * small)

    all_cores = ours["portrait_all_cores"]
    one_core = ours["portrait_one_core"]
    print(f"Portrait values, 1000 x 1000 of sin(z)/(z^2+1), {int(ours['cores'])} cores")
    print(f"  calculator, all cores   {all_cores * 1e3:9.1f} ms")
    print(f"  calculator, one core    {one_core * 1e3:9.1f} ms")
    print(f"  NumPy complex128        {numpy_time * 1e3:9.1f} ms")
    print(f"  mpmath (cplot), scaled  {mpmath_time * 1e3:9.1f} ms")
    print(f"  ratio to NumPy          {all_cores / numpy_time:9.2f}  (below 1: faster)")
    print(f"  ratio to NumPy, 1 core  {one_core / numpy_time:9.2f}")
    print(f"  mpmath / calculator     {mpmath_time / all_cores:9.0f}x")


if __name__ == "__main__":
    main()
