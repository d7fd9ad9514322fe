#!/usr/bin/env python3
"""Checks that the translation catalogues hold what the code says.

    scripts/check_translations.py --root DIR --lupdate PATH
        [--complete CODE...] -- LUPDATE_OPTION...

Copies resources/translations/pavrik_*.ts into a temporary folder, runs
lupdate with the given options over src/ into the copies (as the build target
pavrik_lupdate does into the originals) and compares. It reports, with
catalogue, context and text:
- a text of src/ that a catalogue lacks;
- an entry of a catalogue that src/ no longer has;
- in the catalogues of the --complete languages, an entry that is unfinished
  or empty;
- a catalogue that pavrik_lupdate would still rewrite (order or form only).

Prints one line per finding and exits with 1 when there is any. The source
tree is only read.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def entries(path):
    """The messages of a catalogue: {(context, source, comment): message}."""
    result = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            result[key] = message
    return result


def describe(key):
    """A message on one line: its context, its text and its comment."""
    context, source, comment = (part.replace("\n", "\\n") for part in key)
    text = f"context '{context}': \"{source}\""
    return text + (f" (comment \"{comment}\")" if comment else "")


def missing_translation(message):
    """Why a message counts as not translated, or None."""
    translation = message.find("translation")
    if translation is None:
        return "has no translation"
    kind = translation.get("type")
    if kind in ("obsolete", "vanished"):
        return None  # reported as an entry src/ no longer has
    if kind == "unfinished":
        return "is unfinished"
    forms = translation.findall("numerusform")
    texts = [form.text or "" for form in forms] if forms else [translation.text or ""]
    if any(not text.strip() for text in texts):
        return "is empty"
    return None


def check(root, lupdate, complete, options):
    folder = root / "resources" / "translations"
    catalogues = sorted(folder.glob("pavrik_*.ts"))
    if not catalogues:
        return [f"no catalogue pavrik_*.ts in {folder}"]
    findings = []
    with tempfile.TemporaryDirectory(prefix="pavrik-translations-") as scratch:
        copies = []
        for catalogue in catalogues:
            copy = pathlib.Path(scratch) / catalogue.name
            shutil.copyfile(catalogue, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, *options, "src", "-ts", *map(str, copies)], cwd=root,
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed ({run.returncode}): {run.stdout}{run.stderr}".strip()]
        for catalogue, copy in zip(catalogues, copies):
            name = catalogue.name
            language = catalogue.stem.split("_", 1)[1]
            committed = entries(catalogue)
            wanted = entries(copy)
            found = []
            for key in wanted:
                if key not in committed:
                    found.append(f"{name}: {describe(key)} is missing")
            for key, message in committed.items():
                kind = message.find("translation")
                gone = kind is not None and kind.get("type") in ("obsolete", "vanished")
                if key not in wanted or gone:
                    found.append(f"{name}: {describe(key)} is no longer in src")
                elif language in complete:
                    why = missing_translation(message)
                    if why:
                        found.append(f"{name}: {describe(key)} {why}")
            if not found and catalogue.read_bytes() != copy.read_bytes():
                found.append(f"{name}: not in the form pavrik_lupdate writes")
            findings += found
    if findings:
        findings.append("Refresh the catalogues with `cmake --build <build folder> --target pavrik_lupdate`,"
                        " translate what is unfinished and commit them.")
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    parser.add_argument("--lupdate", default="lupdate")
    parser.add_argument("--complete", nargs="*", default=[], metavar="CODE",
                        help="languages whose every entry must be translated")
    parser.add_argument("options", nargs="*", help="lupdate's options, after --")
    args = parser.parse_args()
    findings = check(args.root.resolve(), args.lupdate, set(args.complete), args.options)
    for line in findings:
        print(line)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
