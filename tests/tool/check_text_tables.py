#!/usr/bin/env python3
"""Every text the program shows stands in a table beside its English twin: outside the tables'
files no string literal under the tool's folder may hold a non-ASCII character, unless its line
says why it is never shown ("// not shown: ..."). Usage: check_text_tables.py TOOL_FOLDER"""
import os
import re
import sys

# The files whose texts are rows with an English column (checked when compiled and by language_test).
TABLES = {"ToolMessages.h", "ProgramTexts.h", "ProgramWindows.h", os.path.join("audio", "AudioProblem.h")}
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def offenders(path):
    text = open(path, encoding="utf-8").read()
    found = []
    for m in TOKEN.finditer(text):
        token = m.group(0)
        if not token.startswith('"') or token.isascii():
            continue
        line_no = text.count("\n", 0, m.start()) + 1
        line = text.splitlines()[line_no - 1]
        if "// not shown:" in line:
            continue
        found.append(f"{path}:{line_no}: {token}")
    return found


def main():
    root = sys.argv[1]
    bad = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            if os.path.relpath(path, root) in TABLES:
                continue
            bad += offenders(path)
    for b in bad:
        print("a shown text outside the tables (give it a row with its English twin):", b)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
