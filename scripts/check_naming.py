#!/usr/bin/env python3
"""Checks the naming rules that a compiler does not.

    scripts/check_naming.py [--root DIR] FOLDER...

Each FOLDER is a path below the project root (src/<area> or tests/<area>):
- below src/: no data member is named m_... (members are named _name);
- below tests/: the test class of every tst_<name>.cpp is named tst_<Name>
  after its file.

Prints one line per finding and exits with 1 when there is any. Reads the
sources only; comments and string literals are ignored.
"""

import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp"}

# Comments and string or character literals, so that neither is read as code.
_NOT_CODE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.DOTALL,
)
_M_MEMBER = re.compile(r"\bm_[A-Za-z0-9_]+\b")
# A test class: a class with a `private slots:` section.
_CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\b[^;{]*\{")
_TEST_SLOTS = re.compile(r"\bprivate\s+(?:slots|Q_SLOTS)\s*:")


def code_only(text):
    """The text with comments and literals blanked out, line breaks kept."""
    return _NOT_CODE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def class_bodies(code):
    """(name, offset, body) of every class or struct with a body."""
    for match in _CLASS.finditer(code):
        depth = 0
        for end in range(match.end() - 1, len(code)):
            if code[end] == "{":
                depth += 1
            elif code[end] == "}":
                depth -= 1
                if depth == 0:
                    yield match.group(1), match.start(), code[match.end() : end]
                    break


def m_members(path, code):
    findings = []
    seen = set()
    for match in _M_MEMBER.finditer(code):
        name = match.group(0)
        if name not in seen:
            seen.add(name)
            findings.append(f"{path}:{line_of(code, match.start())}: member '{name}' is named m_...; use '_{name[2:]}'")
    return findings


def test_classes(path, code):
    if not (path.name.startswith("tst_") and path.suffix == ".cpp"):
        return []
    expected = path.stem.replace("_", "").lower()
    findings = []
    for name, offset, body in class_bodies(code):
        if not _TEST_SLOTS.search(body):
            continue
        if not name.startswith("tst_") or name.replace("_", "").lower() != expected:
            findings.append(
                f"{path}:{line_of(code, offset)}: test class '{name}' is not named after its file ({path.stem})"
            )
    return findings


def check(root, folder):
    top = (root / folder).resolve()
    if not top.is_dir():
        return [f"{folder}: no such folder"]
    kind = pathlib.PurePath(folder).parts[0]
    findings = []
    for path in sorted(p for p in top.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        code = code_only(path.read_text(encoding="utf-8"))
        shown = path.relative_to(root.resolve())
        if kind == "src":
            findings += m_members(shown, code)
        elif kind == "tests":
            findings += test_classes(shown, code)
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent,
                        help="the project root (default: the folder above scripts/)")
    parser.add_argument("folders", nargs="+", help="src/<area> or tests/<area>")
    args = parser.parse_args()

    findings = []
    for folder in args.folders:
        if pathlib.PurePath(folder).parts[0] not in ("src", "tests"):
            parser.error(f"{folder}: not below src/ or tests/")
        findings += check(args.root, folder)
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
