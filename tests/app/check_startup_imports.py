#!/usr/bin/env python3
"""Fails when a program imports a system library that it loads on first use.

    check_startup_imports.py OBJDUMP PROGRAM...

The libraries below are loaded by the features that need them (device
listing, downloads, file dialogs, the installer's signature check), so that
the program starts without loading them. An import would bring them back at
start-up.
"""

import re
import subprocess
import sys

LOADED_ON_FIRST_USE = {"setupapi.dll", "hid.dll", "wininet.dll", "wintrust.dll", "crypt32.dll", "comdlg32.dll"}


def imported_libraries(objdump, program):
    output = subprocess.run([objdump, "-p", program], check=True, capture_output=True, text=True).stdout
    return {name.lower() for name in re.findall(r"^\s*DLL Name:\s*(\S+)", output, re.MULTILINE)}


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    objdump, programs = sys.argv[1], sys.argv[2:]
    failed = False
    for program in programs:
        imported = imported_libraries(objdump, program)
        if not imported:
            print(f"{program}: no import table read", file=sys.stderr)
            failed = True
            continue
        unwanted = sorted(imported & LOADED_ON_FIRST_USE)
        print(f"{program}: imports {', '.join(sorted(imported))}")
        if unwanted:
            print(f"{program}: imports {', '.join(unwanted)} at start-up", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
