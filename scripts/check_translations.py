#!/usr/bin/env python3
"""Checks that the translation catalogues hold what the code says, and say it well.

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

Every translated entry of every catalogue is then read against its source:
- the placeholders (%1, %n, %L1 ...) and the line breaks are the source's;
- a plural text has as many forms as the language has plural forms;
- it ends in a colon, and begins and ends with a blank, where the source does;
- the units of the source (mm, mm/s, °, kW, kN) and its "%" signs are kept;
- it is not the English source itself, unless the language rightly says the
  same (a name, a unit, a code, a word such as "OK"): such entries are listed
  with a reason in resources/translations/same-as-source.tsv, and a line of
  that list that no entry needs any more is reported too. English catalogues
  are exempt: their language is the source's;
- it says each term of the trade as the language's phrase book does: where the
  source holds a term (as a word, also with a plural "s" or "es"), the
  translation holds, in any case, one of that term's targets in
  resources/translations/pavrik_<code>.qph. The terms are the sources of the
  English phrase book, pavrik_en.qph; every language's phrase book has them
  all. Several phrases with one source are that term's accepted forms (the
  inflections a language needs). A phrase book holds whole words; where a
  language bends a word at its end ("sormi", the finger, is "sormet" in the
  plural; "kalıp", the tool, is "kalıbı" as an object), the language's
  inflection rules in INFLECTION below let the check take the bent form for
  the term's word too.

Prints one line per finding and exits with 1 when there is any. The source
tree is only read.
"""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SAME_AS_SOURCE = "same-as-source.tsv"
REFERENCE_LANGUAGE = "en"

# Plural forms per language in Qt's order (lrelease's rules); two (singular,
# plural) where the table does not say otherwise.
PLURAL_FORMS = {"cs": 3, "pl": 3, "ru": 3, "sk": 3, "tr": 1}
DEFAULT_PLURAL_FORMS = 2

# Units a translation keeps as the source writes them, each found in the
# source where no letter stands beside it.
UNITS = ("mm/s", "mm", "°", "kW", "kN")

# How a language bends the words of its terms at their end, so that the
# check finds a term's target in its inflected forms too. A row is an ending
# and what stays of it in the word's stem: the first row whose ending a word
# of the target ends with cuts the word to its stem, and the text says the
# target where it holds the stems of the target's words in their order, each
# followed by whatever letters the language adds. A word whose stem would be
# shorter than MINIMUM_STEM letters is looked for whole. The rows hold what the
# terms of the phrase books need, no more: a language without a row is looked
# for as its phrase book writes it.
INFLECTION = {
    # Finnish: the double consonant of a strong grade weakens ("yläpalkki",
    # "yläpalkin"), "-nen" becomes "-s-" ("kartiomainen", "kartiomaisen"), "-us"
    # and "-ys" become "-u-" and "-y-" ("levynpaksuus", "levynpaksuuden"), and
    # a final vowel gives way to the endings ("sormi", "sormet"; "taite",
    # "taitteen").
    "fi": [("kki", "k"), ("ppi", "p"), ("tti", "t"), ("nen", "s"), ("us", "u"), ("ys", "y"),
           ("a", ""), ("ä", ""), ("e", ""), ("i", ""), ("o", ""), ("u", ""), ("y", ""), ("ö", "")],
    # Turkish: the buffer consonant and vowel of the possessive give way to
    # the case endings ("noktası", "noktaları"; "kirişi", "kirişleri"), and a
    # final p, ç, t, k softens before a vowel ("kalıp", "kalıbı"; "parmak",
    # "parmağı"; "açıklığı", "açıklık").
    "tr": [("ğı", ""), ("ği", ""), ("ğu", ""), ("ğü", ""), ("sı", ""), ("si", ""), ("su", ""), ("sü", ""),
           ("ı", ""), ("i", ""), ("u", ""), ("ü", ""), ("p", ""), ("ç", ""), ("t", ""), ("k", "")],
    # Swedish: an agent noun loses its final e as the first part of a compound
    # ("användare", "användarroll").
    "sv": [("are", "ar")],
}
MINIMUM_STEM = 3

PLACEHOLDER = re.compile(r"%L?[0-9n]")
# A source the same-as-source rule looks at: one with a word of three letters.
WORDLIKE = re.compile(r"[A-Za-z]{3,}")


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


def one_line(text):
    return text.replace("\n", "\\n")


def translations(message):
    """The texts of a message's translation: its plural forms or its one text."""
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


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
    if any(not text.strip() for text in translations(message)):
        return "is empty"
    return None


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def has_unit(text, unit):
    return re.search(r"(?<![A-Za-z])" + re.escape(unit) + r"(?![A-Za-z])", text) is not None


def percent_signs(text):
    """The "%" signs of a text that are no placeholder."""
    return text.count("%") - len(placeholders(text))


def read_phrase_book(path):
    """{term in lower case: [its targets in lower case]}, or a finding as text."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        return None, f"{path.name}: not a phrase book ({error})"
    if root.tag != "QPH":
        return None, f"{path.name}: not a phrase book (root <{root.tag}>)"
    book = {}
    for phrase in root.iter("phrase"):
        source = (phrase.findtext("source") or "").strip().lower()
        target = fold((phrase.findtext("target") or "").strip(), root.get("language", ""))
        if source and target:
            book.setdefault(source, []).append(target)
    return (book, root.get("language", "")), None


def unescape(field):
    """A field of the same-as-source list: \\n a line break, \\t a tab, \\\\ a backslash."""
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), field)


def read_same_as_source(path):
    """{(language, context, source): line number} and the findings of unreadable lines."""
    allowed = {}
    findings = []
    if not path.exists():
        return allowed, findings
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not all(field.strip() for field in fields):
            findings.append(f"{path.name}:{number}: not language<TAB>context<TAB>source<TAB>reason")
            continue
        key = (fields[0], fields[1], unescape(fields[2]))
        if key in allowed:
            findings.append(f"{path.name}:{number}: repeats line {allowed[key]}")
            continue
        allowed[key] = number
    return allowed, findings


def term_pattern(term):
    return re.compile(r"\b" + re.escape(term) + r"(s|es)?\b", re.IGNORECASE)


def fold(text, language):
    """A text in lower case as the language writes it: Turkish has a dotless and a dotted i."""
    if language == "tr":
        text = text.replace("I", "ı").replace("İ", "i")
    return text.lower()


def stem(word, rules):
    """The word cut at the first of the rules' endings it ends with, or the whole word."""
    for ending, kept in rules:
        if word.endswith(ending):
            cut = word[:len(word) - len(ending)] + kept
            return cut if len(cut) >= MINIMUM_STEM else word
    return word


def says(text, target, language):
    """Whether a text in lower case holds a phrase book's target, also in an inflected form."""
    if target in text:
        return True
    rules = INFLECTION.get(language)
    if not rules:
        return False
    stems = [re.escape(stem(word, rules)) for word in target.split()]
    return re.search(r"\w*\s+".join(stems), text) is not None


def read_entry(language, key, message, terms, book, allowed, used):
    """What is wrong with one translated entry, each as a short text."""
    _, source, _ = key
    found = []
    forms = translations(message)
    if message.get("numerus") == "yes":
        wanted = PLURAL_FORMS.get(language, DEFAULT_PLURAL_FORMS)
        if len(forms) != wanted:
            found.append(f"has {len(forms)} plural forms, the language has {wanted}")
    for text in forms:
        shown = f"\"{one_line(text)}\""
        if placeholders(text) != placeholders(source):
            found.append(f"has the placeholders {placeholders(text)} of {placeholders(source)}: {shown}")
        if text.count("\n") != source.count("\n"):
            found.append(f"has {text.count(chr(10))} line breaks of {source.count(chr(10))}: {shown}")
        for what, test in (("a trailing colon", lambda t: t.rstrip().endswith(":")),
                           ("a trailing blank", lambda t: t.endswith(" ")),
                           ("a leading blank", lambda t: t.startswith(" "))):
            if test(text) != test(source):
                found.append(f"{'lacks' if test(source) else 'adds'} {what}: {shown}")
        for unit in UNITS:
            if has_unit(source, unit) and unit not in text:
                found.append(f"loses the unit {unit}: {shown}")
        if percent_signs(text) != percent_signs(source):
            found.append(f"has {percent_signs(text)} \"%\" signs of {percent_signs(source)}: {shown}")
        if language != REFERENCE_LANGUAGE and text == source and WORDLIKE.search(source):
            allowance = (language, key[0], source)
            if allowance in allowed:
                used.add(allowance)
            else:
                found.append(f"is its English source (list it in {SAME_AS_SOURCE} where the language rightly"
                             " says the same)")
        lower = fold(text, language)
        for term, pattern in terms:
            targets = book.get(term)
            if targets and pattern.search(source) and not any(says(lower, target, language) for target in targets):
                found.append(f"does not say \"{term}\" as the phrase book does ({' / '.join(targets)}): {shown}")
    return found


def read_catalogues(folder, catalogues, complete_entries):
    """Findings of the phrase books and of every translated entry.

    complete_entries: {catalogue path: {key: message}} of the entries to read.
    """
    findings = []
    books = {}
    for catalogue in catalogues:
        language = catalogue.stem.split("_", 1)[1]
        path = folder / f"pavrik_{language}.qph"
        if not path.exists():
            findings.append(f"{catalogue.name}: no phrase book {path.name}")
            continue
        read, finding = read_phrase_book(path)
        if finding:
            findings.append(finding)
            continue
        book, book_language = read
        if book_language != language:
            findings.append(f"{path.name}: says it is for the language \"{book_language}\"")
        books[language] = book
    reference = books.get(REFERENCE_LANGUAGE)
    if reference is None:
        findings.append(f"no English phrase book pavrik_{REFERENCE_LANGUAGE}.qph to take the terms from")
        reference = {}
    terms = [(term, term_pattern(term)) for term in sorted(reference)]
    for language, book in sorted(books.items()):
        for term, _ in terms:
            if term not in book:
                findings.append(f"pavrik_{language}.qph: lacks the term \"{term}\"")

    allowed, unreadable = read_same_as_source(folder / SAME_AS_SOURCE)
    findings += unreadable
    used = set()
    for catalogue in catalogues:
        language = catalogue.stem.split("_", 1)[1]
        book = books.get(language, {})
        for key, message in complete_entries.get(catalogue, {}).items():
            for why in read_entry(language, key, message, terms, book, allowed, used):
                findings.append(f"{catalogue.name}: {describe(key)} {why}")
    for key in sorted(set(allowed) - used, key=allowed.get):
        language, context, source = key
        findings.append(f"{SAME_AS_SOURCE}:{allowed[key]}: no entry needs it any more"
                        f" ({language}, context '{context}': \"{one_line(source)}\")")
    return findings


def check(root, lupdate, complete, options):
    folder = root / "resources" / "translations"
    catalogues = sorted(folder.glob("pavrik_*.ts"))
    if not catalogues:
        return [f"no catalogue pavrik_*.ts in {folder}"]
    findings = []
    translated = {}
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
            translated[catalogue] = {}
            for key, message in committed.items():
                kind = message.find("translation")
                gone = kind is not None and kind.get("type") in ("obsolete", "vanished")
                why = missing_translation(message)
                if key not in wanted or gone:
                    found.append(f"{name}: {describe(key)} is no longer in src")
                elif why is None:
                    translated[catalogue][key] = message
                elif language in complete:
                    found.append(f"{name}: {describe(key)} {why}")
            if not found and catalogue.read_bytes() != copy.read_bytes():
                found.append(f"{name}: not in the form pavrik_lupdate writes")
            findings += found
    if findings:
        findings.append("Refresh the catalogues with `cmake --build <build folder> --target pavrik_lupdate`,"
                        " translate what is unfinished and commit them.")
    return read_catalogues(folder, catalogues, translated) + findings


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
