from fractions import Fraction
from typing import Any, Literal, overload

__all__ = ["Expression", "ExpressionError", "evaluate"]

class ExpressionError(ValueError):
    status: int
    message: str
    position: int
    length: int
    hint: str
    def __init__(self, status: int, message: str, position: int = ..., hint: str = ...,
                 length: int = ...) -> None: ...

class Expression:
    text: str
    unit: Literal["i", "j"]
    variable: str
    status: int
    message: str
    position: int
    length: int
    hint: str
    def __init__(self, text: str, unit: Literal["i", "j"] = ..., variable: str = ...) -> None: ...
    @property
    def value(self) -> complex: ...
    @property
    def parts(self) -> tuple[Fraction, Fraction]: ...
    @property
    def hex(self) -> tuple[str, str]: ...
    @overload
    def evaluate(self, z: complex | float | int) -> complex: ...
    @overload
    def evaluate(self, z: Any) -> Any: ...

def evaluate(text: str, unit: Literal["i", "j"] = ...) -> complex: ...
