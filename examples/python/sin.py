"""Evaluates sin(3i+4) with the Python module, shows its exact parts and a
failure, and maps an expression over a NumPy array when NumPy is there."""

import brevanto

print("sin(3i+4) =", brevanto.evaluate("sin(3i+4)"))
print("exact parts:", brevanto.Expression("sin(3i+4)").hex)

try:
    brevanto.evaluate("1/0")
except brevanto.ExpressionError as error:
    print(f"1/0: status {error.status}, {error.message}, at {error.position}: {error.hint}")

try:
    import numpy
except ImportError:
    numpy = None
if numpy is not None:
    print("z^2+1 at 0, 1, i:", brevanto.Expression("z^2+1").evaluate(numpy.array([0, 1, 1j])))
