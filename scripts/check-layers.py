#!/usr/bin/env python3
"""The include arrows of src/ point down only: no folder includes one above it, and nothing of
the window-free core includes a window (an okna/ folder or the application)."""
import pathlib
import re
import sys

LAYERS = {
    "dbf": 0,
    "platform": 1,
    "przelew": 2,
    "printing": 3,
    "contractors": 4, "history": 4, "batch": 4, "package": 4, "dictionaries": 4, "settings": 4,
    "archiver": 5,
    "cli": 5,
    "app": 6,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def place(path):
    parts = pathlib.PurePosixPath(path).parts
    return parts[0], "okna" in parts or parts[0] == "app"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    faults = []
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        rel = f.relative_to(src).as_posix()
        folder, window = place(rel)
        for target in INCLUDE.findall(f.read_text(encoding="utf-8")):
            tfolder, twindow = place(target)
            if tfolder not in LAYERS:
                continue
            if LAYERS[tfolder] > LAYERS[folder] or (twindow and not window):
                faults.append(f"{rel} includes {target}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
