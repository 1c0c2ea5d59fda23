#!/usr/bin/python3
"""Writes the texts of the frozen corpus to standard output, one a line.

The texts come from the fuzz seed corpora, the golden files, a hand-written
list and random texts from the expression grammar (with random slips of the
keyboard). The random part uses a fixed seed, so the output is the same on
every run: the corpus can be regenerated with one command and compared.

Usage: make_texts.py SOURCE_DIR [RANDOM_COUNT]
"""

import os
import random
import sys

SEED = 20261218

FUNCTIONS = [
    "abs", "arg", "ln", "exp", "arcsin", "arccos", "arctan", "artanh", "re", "im",
    "arsinh", "arcosh", "sinh", "cosh", "tanh", "tan", "sin", "cos", "arccot",
    "arcoth", "coth", "cot", "cc", "sqrt", "sqr", "rez",
]
CONSTANTS = ["PI", "E", "C", "pi", "e", "c", "Pi"]
NAMES = ["x", "y", "z", "a", "b1", "foo", "my_var", "t", "q2", "f", "g", "sinx", "pix", "ex"]
OPERATORS = ["+", "-", "*", "/", "^"]

# Characters a slip of the keyboard or a paste may bring in, including the
# bytes of a few non-ASCII operators in UTF-8 and in Latin-1.
SLIPS = (
    list("0123456789.,+-*/^()ijIJeEpPcCxyz=_ !#%&;:<>?[]{}|~'\"\t")
    + ["\u00b0", "\u2220", "\u2016", "\u2212", "\u00d7", "\u00f7", "\u00b2", "\u03c0"]
)

HAND_WRITTEN = [
    "", " ", "  1  ", "1", "i", "j", "I", "J", "-i", "+j", "2i", "2j", "3,5", "3.5", ".5", ",5",
    "5.", "5,", "1e3", "1E3", "1E+3", "1E-3", "1E", "E1", "1E4932", "1E5000", "1E-5000",
    "2^0.5", "2^0,5", "0^0", "0^-1", "1/0", "(-8)^(1/3)", "i^i", "ln(0)", "ln(-0)", "sqrt(-1)",
    "ans", "ANS", "Ans", "ans+1", "2*ans", "ans(2)", "answer", "tans", "x", "X", "x+1",
    "a = 3", "a=3+4i", "a = ", "= 3", "=", "==", "1=1", "a==3", "pi = 3", "PI=3", "e = 2",
    "c=1", "i = 2", "j=2", "sin = 2", "sin(z) = z", "f(z) = z^2+1", "f(z)=z^2+1", "f(i)",
    "f(x, y) = x", "f() = 1", "f(z) = f(z)", "g(z) = f(z)", "f(2)", "f(z)", "abs(a)",
    "a b", "a_b", "_a", "1a", "a1", "3x", "x3", "sin x", "sinx", "sin(x)", "xsin(2)",
    "\u00b0", "30\u00b0", "1\u22201", "\u2016z\u2016", "\u22121", "2\u00d73", "6\u00f72",
    "2\u00b2", "\u03c0",
    "(", ")", "()", "(()", "())", "((1))", "2(3)", "(2)(3)", "(2)3", "2 (3)", "sin(",
    "sin()", "sin(1", "sin 1", "SIN(1)", "Sin(1)", "abs(3+4i)", "cc(1+i)", "rez(1+i)",
    "1+", "+", "-", "*", "/", "^", "1++2", "1+-2", "1--2", "1**2", "1//2", "2^^3", "--1",
    "1+2+3+4+5+6+7+8+9+10", "1-2-3", "2^3^2", "-2^2", "(-2)^2", "2^-2", "1/2/3",
]


# Bytes that are not UTF-8: Latin-1 degree and times signs, a cut sequence.
RAW_BYTES = [b"1\xb0", b"2\xd73", b"1+\xe2\x88", b"\xff", b"\x00", b"1\x002"]


def source_texts(source_dir):
    """Lines of the fuzz seeds and golden files (as bytes), in a fixed order."""
    texts = []
    fuzz = os.path.join(source_dir, "fuzz", "corpus")
    for folder in ("component", "cli_input"):
        path = os.path.join(fuzz, folder)
        for name in sorted(os.listdir(path)):
            with open(os.path.join(path, name), "rb") as f:
                data = f.read()
            if folder == "component":
                # The first byte picks the unit letter and separator there.
                data = data[1:]
            for line in data.replace(b"\r\n", b"\n").replace(b"\r", b"\n").split(b"\n"):
                texts.append(line)
    golden = os.path.join(source_dir, "tests", "golden")
    for name in sorted(os.listdir(golden)):
        with open(os.path.join(golden, name), "rb") as f:
            for raw in f.read().split(b"\n"):
                if name.endswith(".tsv"):
                    if raw and not raw.startswith(b"#"):
                        texts.append(raw.split(b"\t", 1)[0])
                elif raw.startswith(b"> "):
                    texts.append(raw[2:])
    return texts


class Grammar:
    def __init__(self, rng):
        self.rng = rng
        self.separator = "."

    def number(self):
        r = self.rng
        digits = str(r.choice([0, 1, 2, 3, 7, 10, 12, 255, 1000, r.randrange(100000)]))
        kind = r.randrange(10)
        if kind < 3:
            digits += self.separator + str(r.randrange(1000))
        elif kind == 3:
            digits = self.separator + str(r.randrange(100))
        elif kind == 4:
            digits += r.choice(["E", "e", "E+", "E-", "e-"]) + str(r.choice([0, 1, 5, 17, 300, 4931, 4933]))
        elif kind == 5:
            digits = str(r.randrange(1, 10**r.randrange(1, 25)))
        if r.randrange(4) == 0:
            digits += r.choice("ijIJ")
        return digits

    def atom(self, depth):
        r = self.rng
        kind = r.randrange(40)
        if kind < 20 or depth > 2:
            return self.number()
        if kind < 24:
            return r.choice("ijIJ")
        if kind < 28:
            return r.choice(CONSTANTS)
        if kind < 29:
            return r.choice(NAMES)
        if kind < 36:
            name = r.choice(FUNCTIONS)
            if r.randrange(5) == 0:
                name = name.upper()
            return name + "(" + self.expression(depth + 1) + ")"
        return "(" + self.expression(depth + 1) + ")"

    def term(self, depth):
        r = self.rng
        text = self.atom(depth)
        if r.randrange(6) == 0:
            text = r.choice("-+") + text
        return text

    def expression(self, depth=0):
        r = self.rng
        text = self.term(depth)
        for _ in range(r.choice([0, 0, 0, 1, 1, 1, 2, 3])):
            op = r.choice(OPERATORS)
            if r.randrange(5) == 0:
                op = " " + op + " "
            text += op + self.term(depth)
        return text

    def slip(self, text):
        """One to three random edits: a character dropped, added or replaced."""
        r = self.rng
        for _ in range(r.randrange(1, 4)):
            at = r.randrange(len(text) + 1)
            edit = r.randrange(3)
            if edit == 0 and text:
                at = min(at, len(text) - 1)
                text = text[:at] + text[at + 1 :]
            elif edit == 1:
                text = text[:at] + r.choice(SLIPS) + text[at:]
            elif text:
                at = min(at, len(text) - 1)
                text = text[:at] + r.choice(SLIPS) + text[at + 1 :]
        return text


def main():
    source_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 32000
    texts = source_texts(source_dir) + [t.encode("utf-8") for t in HAND_WRITTEN] + RAW_BYTES
    grammar = Grammar(random.Random(SEED))
    for n in range(count):
        # Most texts use one decimal separator throughout, so that they
        # evaluate under one of the two; every fifth mixes them.
        grammar.separator = "." if n % 2 == 0 else ","
        text = grammar.expression()
        if n % 5 == 4:
            grammar.separator = ".,"[n % 3 % 2]
            text += "+" + grammar.expression()
        if n % 4 == 3:
            text = grammar.slip(text)
        texts.append(text.encode("utf-8"))
    seen = set()
    out = sys.stdout.buffer
    for text in texts:
        # A line end would split the text in two; the replay feeds one a line.
        text = text.replace(b"\n", b" ").replace(b"\r", b" ")
        if text in seen:
            continue
        seen.add(text)
        out.write(text + b"\n")


main()
