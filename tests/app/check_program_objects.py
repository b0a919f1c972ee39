#!/usr/bin/env python3
"""Fails unless a program holds each named global object exactly once.

    check_program_objects.py NM DEBUG_FILE OBJECT:CLASS...

Reads the symbol table of the program's split debug file. Each OBJECT must be
a data symbol (initialised data or bss) that occurs once, and the program
must hold the constructor or destructor of its CLASS, which its static
initialisation calls or registers for the exit. A global in a static library that nothing references is dropped by
the linker, and then neither is there.
"""

import re
import subprocess
import sys

DATA_TYPES = set("bBdD")


def symbols(nm, path):
    output = subprocess.run([nm, "-C", path], check=True, capture_output=True, text=True).stdout
    found = []
    for line in output.splitlines():
        match = re.match(r"^(?:[0-9a-fA-F]+)?\s+([A-Za-z])\s+(.+)$", line)
        if match:
            found.append((match.group(1), match.group(2).strip()))
    return found


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    nm, path, wanted = sys.argv[1], sys.argv[2], sys.argv[3:]
    table = symbols(nm, path)
    if not table:
        print(f"{path}: no symbols read", file=sys.stderr)
        return 1
    failed = False
    for pair in wanted:
        name, cls = pair.split(":", 1)
        # i686 names carry a leading underscore.
        objects = [t for t, n in table if t in DATA_TYPES and n in (name, "_" + name)]
        lifetime = [n for t, n in table if t in "tT" and n.startswith((f"{cls}::{cls}(", f"{cls}::~{cls}("))]
        print(f"{path}: {name}: {len(objects)} data symbol(s); {cls} constructor or destructor: {'yes' if lifetime else 'no'}")
        if len(objects) != 1:
            print(f"{path}: the program holds {len(objects)} objects named {name}, not one", file=sys.stderr)
            failed = True
        if not lifetime:
            print(f"{path}: the program holds no constructor or destructor of {cls}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
