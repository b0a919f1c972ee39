#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it may not depend on.

Layers run one way: platform <- device/model <- texts <- device/access,
device/download, setting_catalogue <- wizard <- pages <- app. Each folder
below lists the folders its files may include besides its own; a folder
without a row is not checked yet.
"""
import pathlib
import re
import sys

PLATFORM = ["platform"]
ALLOWED = {
    "platform": PLATFORM,
    "device/model": PLATFORM,
    "texts": PLATFORM + ["device/model"],
    "device/access": PLATFORM + ["device/model", "texts"],
    "device/download": PLATFORM + ["device/model", "texts"],
    "setting_catalogue": PLATFORM + ["device/model", "texts"],
    "wizard": PLATFORM + ["device", "texts", "setting_catalogue", "resources"],
}

# Libraries by the folder that builds them; other names (system libraries) are not checked.
LIBRARY_FOLDER = {
    "afx": "platform", "afxwin": "platform", "usbseam": "platform", "hidseam": "platform", "dfu": "platform",
    "device_model": "device/model", "texts": "texts", "device_access": "device/access",
    "device_download": "device/download", "device": "device", "setting_catalogue": "setting_catalogue",
    "wizard": "wizard",
}

LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)", re.S)

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path, folders):
    """The longest listed folder that holds path (a relative posix path)."""
    best = None
    for folder in folders:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main(root):
    root = pathlib.Path(root)
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp", ".rc") or "build" in source.relative_to(root).parts[:1]:
            continue
        relative = source.relative_to(root).as_posix()
        layer = folder_of(relative, ALLOWED)
        if layer is None:
            continue
        allowed = [layer] + ALLOWED[layer]
        for target in INCLUDE.findall(source.read_text(encoding="utf-8", errors="replace")):
            if "/" not in target:
                continue  # a header beside the file
            if not any(target == a or target.startswith(a + "/") for a in allowed):
                faults.append(f"{relative}: includes {target} ({layer} may use {', '.join(ALLOWED[layer])})")
    for cmake in sorted(root.rglob("CMakeLists.txt")):
        relative = cmake.relative_to(root).as_posix()
        if relative.split("/")[0] in ("build", "tests"):
            continue
        layer = folder_of(relative, ALLOWED)
        if layer is None:
            continue
        allowed = [layer] + ALLOWED[layer]
        for _, libraries in LINK.findall(cmake.read_text(encoding="utf-8")):
            for library in libraries.split():
                folder = LIBRARY_FOLDER.get(library)
                if folder is None:
                    continue
                if not any(folder == a or folder.startswith(a + "/") for a in allowed):
                    faults.append(f"{relative}: links {library} ({layer} may use {', '.join(ALLOWED[layer])})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
