"""Python's cmath on the benchmark corpus: each expression compiled once and
evaluated repeatedly (as the calculator's repeated GetValue), and compiled and
evaluated from the text each time (as its one-shot SetExpression + GetValue).

Reads lines "corpus<TAB>name<TAB>expression" (bench_side_by_side --print-corpus)
and prints "corpus<TAB>name<TAB>repeated ns<TAB>one-shot ns<TAB>folded" per
expression. Each figure is the best of five timings of at least 0.1 s each.
folded is 1 where compile() has already computed the value (Python folds
arithmetic on literals, such as 2**10 or (1+2j)/(3-4j)), so that eval only
returns a constant; otherwise 0.
"""
import cmath
import dis
import sys
import timeit

NAMES = {name: getattr(cmath, name) for name in dir(cmath) if not name.startswith("_")}
NAMES["abs"] = abs


def best_ns(statement, namespace):
    timer = timeit.Timer(statement, globals=namespace)
    number, _ = timer.autorange()
    number = max(number, 1)
    runs = timer.repeat(repeat=5, number=number)
    return min(runs) / number * 1e9


def folded_to_a_constant(code):
    return all(instruction.opname in ("RESUME", "LOAD_CONST", "RETURN_VALUE", "RETURN_CONST")
               for instruction in dis.get_instructions(code))


def main():
    for line in sys.stdin:
        corpus, name, text = line.rstrip("\n").split("\t")
        code = compile(text, "<expression>", "eval")
        namespace = {"code": code, "text": text, "names": NAMES}
        repeated = best_ns("eval(code, names)", namespace)
        one_shot = best_ns("eval(compile(text, '<expression>', 'eval'), names)", namespace)
        folded = int(folded_to_a_constant(code))
        print(f"{corpus}\t{name}\t{repeated:.1f}\t{one_shot:.1f}\t{folded}", flush=True)


if __name__ == "__main__":
    main()
