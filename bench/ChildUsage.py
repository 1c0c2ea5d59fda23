"""Runs a command with its standard input and output redirected to files and
prints its exit status and its CPU time in seconds, user and system together
(its children's included), from the kernel's resource usage of the waited-for
child. The sum is exact to the microsecond; the kernel splits it into user and
system time by sampling at each clock tick, so either part alone varies by
tens of percent over a run of a tenth of a second, and GNU time prints them to
10 ms. (The peak memory of a child forked here would include this
interpreter's own, so it is left to GNU time.)

Usage: ChildUsage.py INPUT OUTPUT COMMAND [ARGUMENT...]
"""

import os
import sys


def main() -> None:
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    input_path, output_path, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    with open(input_path, "rb") as source, open(output_path, "wb") as sink:
        pid = os.fork()
        if pid == 0:
            os.dup2(source.fileno(), 0)
            os.dup2(sink.fileno(), 1)
            try:
                os.execv(command[0], command)
            finally:
                os._exit(127)
        _, wait_status, usage = os.wait4(pid, 0)
    status = os.waitstatus_to_exitcode(wait_status)
    if status < 0:  # killed by a signal
        status = 128 - status
    print(f"{status} {usage.ru_utime + usage.ru_stime:.6f}")


if __name__ == "__main__":
    main()
