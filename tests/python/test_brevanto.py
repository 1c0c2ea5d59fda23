"""The Python package as its users call it: values, exact parts, statuses and
exceptions, and expressions mapped over NumPy arrays."""

import cmath
import math
from fractions import Fraction

import pytest

import brevanto


def test_value_is_the_extended_result_rounded():
    # Each part is the double nearest to the extended one, which agrees with the
    # calculator's 15 digits (-7.61923172032141 - 6.548120040911i) and is
    # closer to the true value than the double nearest to those digits.
    value = brevanto.evaluate("sin(3i+4)")
    assert value == complex(float.fromhex("-0xf.3d0bf0a6da40c6cp-1"),
                            float.fromhex("-0xd.18a330a3fd68016p-1"))
    assert f"{value.real:.15g} {value.imag:.15g}" == "-7.61923172032141 -6.548120040911"
    assert brevanto.evaluate("2j*j", unit="j") == -2


@pytest.mark.parametrize("text, status, position, length", [
    ("1/0", 7, 1, 1),
    ("exp(12000)", 7, 0, 4),
    ("(1+2", 1, 0, 1),
    ("1+X", 3, 2, 1),
    ("", 2, 0, 0),
    ("3+", 2, 1, 1),
    ("2i", 2, 0, 2),   # with the unit j below
])
def test_failures_raise_with_status_and_position(text, status, position, length):
    unit = "j" if text == "2i" else "i"
    with pytest.raises(brevanto.ExpressionError) as caught:
        brevanto.evaluate(text, unit=unit)
    error = caught.value
    assert (error.status, error.position, error.length) == (status, position, length)
    assert error.message
    expression = brevanto.Expression(text, unit=unit)
    assert expression.status == status
    with pytest.raises(brevanto.ExpressionError):
        expression.parts


def test_division_by_zero_is_status_7():
    with pytest.raises(brevanto.ExpressionError) as caught:
        brevanto.evaluate("1/0")
    assert caught.value.status == 7
    assert "zero" in caught.value.hint


def test_parts_are_exact():
    expression = brevanto.Expression("1/3 + 0.1i")
    re, im = expression.parts
    assert expression.status == 0
    # The extended value of 1/3: 64 significant bits, not a double's 53.
    assert re.denominator == 2 ** 65 and abs(re - Fraction(1, 3)) < Fraction(1, 2 ** 65)
    assert re != Fraction(1 / 3)
    assert float(im) == 0.1
    assert expression.hex == ("0xa.aaaaaaaaaaaaaabp-5", "0xc.ccccccccccccccdp-7")
    assert brevanto.Expression("2^100").parts == (Fraction(2 ** 100), Fraction(0))
    assert brevanto.Expression("-0").hex[0] == "-0x0p+0"


def test_non_latin1_text_reports_its_position():
    with pytest.raises(brevanto.ExpressionError) as caught:
        brevanto.evaluate("1+\u4e00")
    assert caught.value.position == 2


def test_function_of_a_variable_at_a_number():
    square_plus_one = brevanto.Expression("z^2+1")
    assert square_plus_one.status != 0
    assert square_plus_one.evaluate(3j) == -8
    assert square_plus_one.evaluate(2) == 5
    assert brevanto.Expression("w*i", variable="w").evaluate(1) == 1j
    with pytest.raises(brevanto.ExpressionError) as caught:
        brevanto.Expression("1/z").evaluate(0)
    assert caught.value.status == 7
    with pytest.raises(brevanto.ExpressionError):
        brevanto.Expression("z+").evaluate(1)
    # Mapping leaves no definition behind.
    with pytest.raises(brevanto.ExpressionError):
        brevanto.evaluate("pyexpression(1)")


def test_function_over_an_array():
    numpy = pytest.importorskip("numpy")
    z = numpy.array([[0, 1j], [2 + 1j, -3]])
    values = brevanto.Expression("z^2+1").evaluate(z)
    assert values.shape == (2, 2) and values.dtype == numpy.complex128
    assert numpy.array_equal(values, z ** 2 + 1)
    sines = brevanto.Expression("sin(z)").evaluate(numpy.linspace(-3, 3, 7) + 0.5j)
    expected = [cmath.sin(complex(x, 0.5)) for x in numpy.linspace(-3, 3, 7)]
    assert numpy.allclose(sines, expected, rtol=1e-15, atol=0)
    # An element where the function fails is nan; the others are computed.
    reciprocal = brevanto.Expression("1/z").evaluate([1, 0, 4])
    assert reciprocal[0] == 1 and reciprocal[2] == 0.25
    assert math.isnan(reciprocal[1].real) and math.isnan(reciprocal[1].imag)
    assert brevanto.Expression("z").evaluate(numpy.zeros(0)).shape == (0,)


def test_bad_unit_is_refused():
    with pytest.raises(ValueError):
        brevanto.evaluate("1", unit="k")


def test_imports_without_numpy():
    import subprocess
    import sys
    code = ("import sys; sys.modules['numpy'] = None; import brevanto; "
            "print(brevanto.evaluate('1+1'), brevanto.Expression('z*2').evaluate(1j))")
    output = subprocess.run([sys.executable, "-c", code], check=True, capture_output=True,
                            text=True).stdout
    assert output == "(2+0j) 2j\n"
