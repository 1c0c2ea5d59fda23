"""Complex expressions such as "sin(3i+4)" evaluated in 80-bit extended
precision by the engine of the ZORV Complex Calculator.

    >>> import brevanto
    >>> brevanto.evaluate("sin(3i+4)")
    (-7.61923172032141-6.548120040911j)

Results are Python complex numbers (the extended value rounded to double);
Expression.parts gives the parts exactly. Failures raise ExpressionError with
the engine's status code, message, position and hint.
"""

from fractions import Fraction

from . import _core

__all__ = ["Expression", "ExpressionError", "evaluate"]


class ExpressionError(ValueError):
    """An expression that could not be evaluated.

    status is the engine's status code (7 for an overflow or a division by
    zero, 2 for a syntax error, ...), message its text, position the first
    offending character (counted from 0) and length the number of characters
    from there, hint a short note on what to type instead.
    """

    def __init__(self, status, message, position=0, hint="", length=0):
        super().__init__(f"{message} (status {status}, at {position}): {hint}"
                         if hint else f"{message} (status {status})")
        self.status = status
        self.message = message
        self.position = position
        self.length = length
        self.hint = hint


def _fraction(part):
    significand, exponent = part
    return Fraction(significand) * Fraction(2) ** exponent


class Expression:
    """One expression, evaluated once when made.

    status is 0 on success; value, parts and hex raise ExpressionError
    otherwise. evaluate(z) treats the text as a function of the variable
    (default "z") and applies it to a number or, with NumPy, to every element
    of an array.
    """

    def __init__(self, text, unit="i", variable="z"):
        self.text = text
        self.unit = unit
        self.variable = variable
        result = _core.run(text, unit)
        self.status = result["status"]
        self.message = result["message"]
        self.position = result["start"]
        self.length = result["length"]
        self.hint = result["hint"]
        self._result = result

    def _success(self):
        if self.status != 0:
            raise ExpressionError(self.status, self.message, self.position, self.hint,
                                  self.length)
        return self._result

    @property
    def value(self):
        """The result rounded to a Python complex."""
        return self._success()["value"]

    @property
    def parts(self):
        """The real and imaginary part exactly, as two fractions.Fraction.
        A negative zero reads as Fraction(0); hex keeps its sign."""
        re, im = self._success()["parts"]
        return _fraction(re), _fraction(im)

    @property
    def hex(self):
        """The real and imaginary part exactly, as C99 hex texts ("%La")."""
        return self._success()["hex"]

    def evaluate(self, z):
        """The text as a function of the variable, at z.

        z may be a number, giving a complex, or anything numpy.asarray takes,
        giving a complex128 array of the same shape computed without a Python
        loop; an element where the function fails (a pole, an overflow) is
        nan+nanj there. A text that is no function of the variable raises
        ExpressionError."""
        if isinstance(z, (int, float, complex)):
            status, message, value = _core.call(self.text, self.variable, self.unit, complex(z))
            if status != 0:
                raise ExpressionError(status, message)
            return value
        import numpy

        values = numpy.asarray(z, dtype=numpy.complex128)
        status, hint, results = _core.map(self.text, self.variable, self.unit, values)
        if status != 0:
            raise ExpressionError(status, _core.status_message(status), 0, hint)
        return results

    def __repr__(self):
        return f"Expression({self.text!r}, unit={self.unit!r})"


def evaluate(text, unit="i"):
    """The value of text as a Python complex; ExpressionError when it fails."""
    return Expression(text, unit).value
