#!/usr/bin/python3
"""Records the frozen corpus: every text of make_texts.py with the line that
brevanto-cli --tsv prints for it under both unit letters and both decimal
separators.

Usage: freeze.py CLI LOCPATH OUTPUT.gz
LOCPATH holds a compiled de_DE.UTF-8 locale (the decimal comma).

The output is gzip-compressed text with no time stamp, so the same texts and
the same program give the same bytes. Each record is five lines: "> " and the
text (backslash, control and non-ASCII bytes written as \\\\ and \\xNN), then the
line for --unit i and --unit j with the decimal point (locale C.UTF-8), then
the same two with the decimal comma (locale de_DE.UTF-8).
"""

import gzip
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.dirname(os.path.dirname(HERE))

# The order of the four lines of a record; the replay test reads the same order.
VARIANTS = [("i", "C.UTF-8"), ("j", "C.UTF-8"), ("i", "de_DE.UTF-8"), ("j", "de_DE.UTF-8")]


def escape(text):
    out = []
    for byte in text:
        if byte == 0x5C:
            out.append("\\\\")
        elif byte < 0x20 or byte >= 0x7F:
            out.append("\\x%02x" % byte)
        else:
            out.append(chr(byte))
    return "".join(out)


def run(cli, locpath, unit, locale, texts):
    env = {"PATH": "/usr/bin:/bin", "LC_ALL": locale, "LOCPATH": locpath}
    if locale.startswith("C."):
        del env["LOCPATH"]
    result = subprocess.run(
        [cli, "--tsv", "--unit", unit], input=b"".join(t + b"\n" for t in texts),
        stdout=subprocess.PIPE, env=env, check=False)
    lines = result.stdout.split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    if len(lines) != len(texts):
        sys.exit("freeze.py: %d lines for %d texts under %s, unit %s" % (len(lines), len(texts), locale, unit))
    return lines


def main():
    cli, locpath, output = sys.argv[1:4]
    texts = subprocess.run(
        ["/usr/bin/python3", os.path.join(HERE, "make_texts.py"), SOURCE_DIR],
        stdout=subprocess.PIPE, check=True).stdout.split(b"\n")[:-1]
    # A text with "=" may define a name that later texts would then read; those
    # texts run in a stream of their own, so that every other text gives the
    # line it gives alone (as the replay test runs them).
    defining = [n for n, text in enumerate(texts) if b"=" in text]
    plain = [n for n, text in enumerate(texts) if b"=" not in text]
    columns = []
    for unit, locale in VARIANTS:
        column = [b""] * len(texts)
        for group in (plain, defining):
            for n, line in zip(group, run(cli, locpath, unit, locale, [texts[n] for n in group])):
                column[n] = line
        columns.append(column)
    with open(output, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0, compresslevel=9) as out:
        for n, text in enumerate(texts):
            out.write(b"> " + escape(text).encode("ascii") + b"\n")
            for column in columns:
                out.write(column[n] + b"\n")
    print("freeze.py: %d texts into %s" % (len(texts), output))


main()
