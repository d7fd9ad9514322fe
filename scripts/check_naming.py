#!/usr/bin/env python3
"""Checks the naming rules that a compiler does not.

    scripts/check_naming.py [--root DIR] [--pending FOLDER]... [FOLDER...]

Reads the C++ sources below each FOLDER (a path from the project root; by
default src, tests, bench and gallery):
- data members of classes (private and protected ones, and every member of
  an Impl class) are named _name: never m_name, never bare; public fields of
  plain structs keep bare names, static members and constants are not read;
- the test class of every tests/.../tst_<name>.cpp is named tst_<Name> after
  its file;
- namespaces of our own are lower case (Globals, RefState and TorvanekMachine,
  as the system names them, and Qt's own namespaces are the exceptions).

Prints one line per finding and exits with 1 when there is any. Findings in a
--pending folder (one that is still being brought into line) are printed
under a heading of their own and do not fail the check. Comments and string
literals are not read.
"""

import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp"}
DEFAULT_FOLDERS = ["src", "tests", "bench", "gallery", "fuzz"]
# Namespaces that keep their capitals: Globals, RefState and TorvanekMachine as
# the system names them, Ui where forms live as uic names them, and Qt's own,
# which tests specialise.
NAMESPACE_EXCEPTIONS = {"Globals", "RefState", "TorvanekMachine", "Ui", "QTest", "Qt"}

# Comments and string or character literals, so that neither is read as code.
_NOT_CODE = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.DOTALL,
)
_PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", re.MULTILINE)
# A class or struct with a body: the keyword, the name (qualified for a
# nested class defined outside, such as Pipeline::Impl) and the bases.
_CLASS = re.compile(r"\b(class|struct)\s+(?:\w+\s+)?((?:\w+::)*\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{")
_TEST_SLOTS = re.compile(r"\bprivate\s+(?:slots|Q_SLOTS)\s*:")
_NAMESPACE = re.compile(r"\bnamespace\s+(\w+)\s*\{")
# Qt's macros that stand in a class body without a semicolon.
_QT_MACRO = re.compile(r"\bQ_[A-Z_]+\b(?:\s*\((?:[^()]|\([^()]*\))*\))?")
_ACCESS = re.compile(r"^\s*(public|protected|private|signals|Q_SIGNALS)\b(?:\s+(?:slots|Q_SLOTS))?\s*:(?!:)")
_NOT_A_MEMBER = re.compile(
    r"^\s*(?:using|typedef|friend|static|enum|class|struct|union|template|namespace|return|operator)\b"
)
_BRACKETS = re.compile(r"\[[^\]]*\]")
_IDENTIFIER = re.compile(r"[A-Za-z_]\w*")


def code_only(text):
    """The text with comments, literals and preprocessor lines blanked out,
    line breaks kept."""
    blank = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    return _PREPROCESSOR.sub(blank, _NOT_CODE.sub(blank, text))


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def matching_brace(code, start):
    """The offset of the brace closing the one at start, or len(code)."""
    depth = 0
    for end in range(start, len(code)):
        if code[end] == "{":
            depth += 1
        elif code[end] == "}":
            depth -= 1
            if depth == 0:
                return end
    return len(code)


def class_bodies(code):
    """(keyword, name, offset of the body, body) of every class or struct."""
    for match in _CLASS.finditer(code):
        if re.search(r"\benum\s+$", code[max(0, match.start() - 20) : match.start()]):
            continue
        start = match.end() - 1
        yield match.group(1), match.group(2), start + 1, code[start + 1 : matching_brace(code, start)]


def statements(body):
    """(offset, text, access) of each statement at the top level of a class
    body; nested bodies (functions, nested classes, brace initialisers) are
    kept in their statement as {}."""
    text = []
    start = None
    index = 0
    while index < len(body):
        char = body[index]
        if start is None and not char.isspace():
            start = index
        if char == "{":
            close = matching_brace(body, index)
            head = "".join(text)
            text.append("{}")
            index = close + 1
            # A function body or a nested type ends its statement; a brace
            # initialiser of a member does not.
            if ")" in head.split("=")[0] or re.match(r"\s*(?:enum|class|struct|union)\b", _strip_labels(head)):
                yield start, "".join(text) + ";", None
                text, start = [], None
            continue
        if char == ";":
            yield start, "".join(text) + ";", None
            text, start = [], None
        elif char == ":" and start is not None and _ACCESS.match("".join(text) + ":"):
            yield start, "".join(text) + ":", "label"
            text, start = [], None
        else:
            text.append(char)
        index += 1


def _strip_labels(text):
    return _ACCESS.sub("", text)


def declared_names(statement):
    """The names a member declaration declares, none for anything else."""
    statement = statement.strip().rstrip(";").strip()
    if not statement or _NOT_A_MEMBER.match(statement):
        return []
    # Up to the initialiser: a member with a brace or = initialiser, or a
    # function when a parenthesis comes first.
    declaration = re.split(r"=|\{\}", statement, maxsplit=1)[0]
    if re.search(r"\boperator\b|~", declaration):
        return []
    # Template arguments may hold a function type (std::function<void()>).
    while True:
        inner = re.sub(r"<[^<>]*>", "<>", declaration)
        if inner == declaration:
            break
        declaration = inner
    if "(" in declaration:
        return []
    declaration = _BRACKETS.sub("", declaration)
    declaration = re.sub(r":\s*\d+\s*$", "", declaration)  # bit fields
    names = []
    depth = 0
    part = ""
    for char in declaration + ",":
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
        if char == "," and depth == 0:
            identifiers = _IDENTIFIER.findall(part)
            # A declaration names a type before the member.
            if len(identifiers) >= 2 or (names and identifiers):
                names.append(identifiers[-1])
            part = ""
        else:
            part += char
    return names


def member_findings(path, code):
    findings = []
    for keyword, name, offset, body in class_bodies(code):
        impl = name.split("::")[-1].endswith("Impl")
        body = _QT_MACRO.sub(lambda m: " " * len(m.group(0)), body)
        access = "private" if keyword == "class" else "public"
        for at, statement, kind in statements(body):
            if kind == "label":
                access = _ACCESS.match(statement).group(1)
                continue
            if access in ("signals", "Q_SIGNALS"):
                continue
            for member in declared_names(statement):
                where = f"{path}:{line_of(code, offset + at)}"
                if member.startswith("m_"):
                    findings.append(f"{where}: member '{member}' of {name} is named m_...; use '_{member[2:]}'")
                elif (impl or access != "public") and not member.startswith("_"):
                    findings.append(f"{where}: member '{member}' of {name} is bare; use '_{member}'")
    return findings


def test_class_findings(path, code):
    if not (path.name.startswith("tst_") and path.suffix == ".cpp"):
        return []
    expected = path.stem.replace("_", "").lower()
    findings = []
    for _, name, offset, body in class_bodies(code):
        if not _TEST_SLOTS.search(body):
            continue
        if not name.startswith("tst_") or name.replace("_", "").lower() != expected:
            findings.append(
                f"{path}:{line_of(code, offset)}: test class '{name}' is not named after its file ({path.stem})"
            )
    return findings


def namespace_findings(path, code):
    return [
        f"{path}:{line_of(code, match.start())}: namespace '{match.group(1)}' is not lower case"
        for match in _NAMESPACE.finditer(code)
        if match.group(1) != match.group(1).lower() and match.group(1) not in NAMESPACE_EXCEPTIONS
    ]


def check(root, folder):
    top = root / folder
    if not top.is_dir():
        return [f"{folder}: no such folder"]
    findings = []
    for path in sorted(p for p in top.rglob("*") if p.suffix in SOURCE_SUFFIXES):
        shown = path.relative_to(root)
        code = code_only(path.read_text(encoding="utf-8"))
        findings += member_findings(shown, code)
        findings += namespace_findings(shown, code)
        if shown.parts[0] == "tests":
            findings += test_class_findings(shown, code)
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent,
                        help="the project root (default: the folder above scripts/)")
    parser.add_argument("--pending", action="append", default=[], metavar="FOLDER",
                        help="a folder still being brought into line: reported, not failed")
    parser.add_argument("folders", nargs="*", help=f"folders below the root (default: {' '.join(DEFAULT_FOLDERS)})")
    args = parser.parse_args()
    root = args.root.resolve()
    pending = [pathlib.PurePath(folder) for folder in args.pending]

    findings, deferred = [], []
    for finding in (f for folder in args.folders or DEFAULT_FOLDERS for f in check(root, folder)):
        shown = pathlib.PurePath(finding.split(":", 1)[0])
        if any(shown == folder or folder in shown.parents for folder in pending):
            deferred.append(finding)
        else:
            findings.append(finding)
    for finding in findings:
        print(finding)
    if deferred:
        print(f"pending ({len(deferred)} in {', '.join(args.pending)}, not failing the check):")
        for finding in deferred:
            print(f"  {finding}")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
