#!/usr/bin/env python3
"""The rules of check_translations.py on small catalogues of its own.

    LUPDATE=/path/to/lupdate python3 scripts/test_check_translations.py

Each case writes a source tree (a src/ with the texts, the catalogues, the
phrase books and the same-as-source list) into a temporary folder and runs
the check over it with the real lupdate, as the CTest test `translations`
does over the project.
"""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # no cache beside the sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_translations  # noqa: E402

LUPDATE = os.environ.get("LUPDATE") or shutil.which("lupdate") or "lupdate"
OPTIONS = ["-no-obsolete", "-locations", "none"]

# The terms and their accepted forms per language; en's sources are the terms.
BOOKS = {
    "en": {"clamping beam": ["clamping beam"], "backgauge": ["backgauge"], "referencing": ["referencing"],
           "profile": ["profile"], "reference point": ["reference point"], "user": ["user"]},
    "de": {"clamping beam": ["Oberwange"], "backgauge": ["Hinteranschlag"],
           "referencing": ["Referenzieren", "Referenzierung"], "profile": ["Profil"],
           "reference point": ["Referenzpunkt"], "user": ["Benutzer"]},
    "ru": {"clamping beam": ["прижимная балка", "прижимной балки"], "backgauge": ["задний упор", "заднего упора"],
           "referencing": ["реферирование"], "profile": ["профиль", "профиля"],
           "reference point": ["референтная точка"], "user": ["пользователь"]},
    "nb": {"clamping beam": ["overbjelke"], "backgauge": ["bakanlegg"], "referencing": ["referering"],
           "profile": ["profil"], "reference point": ["referansepunkt"], "user": ["bruker"]},
    # The languages with inflection rules hold their terms as words only.
    "fi": {"clamping beam": ["yläpalkki"], "backgauge": ["takavaste"], "referencing": ["referenssiajo"],
           "profile": ["profiili"], "reference point": ["referenssipiste"], "user": ["käyttäjä"]},
    "tr": {"clamping beam": ["üst kiriş"], "backgauge": ["arka dayama"], "referencing": ["referanslama"],
           "profile": ["profil"], "reference point": ["referans noktası"], "user": ["kullanıcı"]},
    "sv": {"clamping beam": ["överbalk"], "backgauge": ["bakanslag"], "referencing": ["referenskörning"],
           "profile": ["profil"], "reference point": ["referenspunkt"], "user": ["användare"]},
}


def cpp_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def write_phrase_book(path, language, book):
    lines = ["<!DOCTYPE QPH>", f'<QPH sourcelanguage="en" language="{language}">']
    for source, targets in book.items():
        for target in targets:
            lines += ["<phrase>", f"    <source>{escape(source)}</source>", f"    <target>{escape(target)}</target>",
                      "</phrase>"]
    lines.append("</QPH>")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


class Tree:
    """A source tree to check: texts in src/, catalogues, phrase books, allow list.

    texts: [(context, source, numerus)]; translations: {(language, context,
    source): text, list of plural forms, or None for unfinished}.
    """

    def __init__(self, texts, translations, languages=("de", "en"), books=None, same=""):
        self._scratch = tempfile.TemporaryDirectory(prefix="pavrik-check-translations-")
        self.root = pathlib.Path(self._scratch.name)
        (self.root / "src").mkdir()
        calls = []
        for context, source, numerus in texts:
            if numerus:
                calls.append(f"    QCoreApplication::translate({cpp_literal(context)}, {cpp_literal(source)}, nullptr, n);")
            else:
                calls.append(f"    QCoreApplication::translate({cpp_literal(context)}, {cpp_literal(source)});")
        (self.root / "src" / "texts.cpp").write_text(
            "#include <QCoreApplication>\nvoid texts(int n)\n{\n" + "\n".join(calls) + "\n}\n", encoding="utf-8")
        self.folder = self.root / "resources" / "translations"
        self.folder.mkdir(parents=True)
        for language in languages:
            (self.folder / f"pavrik_{language}.ts").write_text(
                '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                f'<TS version="2.1" language="{language}">\n</TS>\n', encoding="utf-8")
        self.lupdate()
        for language in languages:
            self.translate(language, translations)
        for language, book in (BOOKS if books is None else books).items():
            if language in languages:
                write_phrase_book(self.folder / f"pavrik_{language}.qph", language, book)
        header = "# language\tcontext\tsource\treason\n"
        (self.folder / check_translations.SAME_AS_SOURCE).write_text(header + same, encoding="utf-8")

    def translate(self, language, translations):
        """Gives the catalogue lupdate wrote its translations, as they are."""
        path = self.folder / f"pavrik_{language}.ts"
        tree = ET.parse(path)
        for context in tree.getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                value = translations.get((language, name, message.findtext("source")))
                if value is None:
                    continue
                translation = message.find("translation")
                translation.attrib.pop("type", None)
                if isinstance(value, list):
                    for form in list(translation):
                        translation.remove(form)
                    for text in value:
                        ET.SubElement(translation, "numerusform").text = text
                else:
                    translation.text = value
        path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                        + ET.tostring(tree.getroot(), encoding="unicode") + "\n", encoding="utf-8")

    def lupdate(self):
        """Brings every catalogue into the form lupdate writes, keeping what it holds."""
        ts = [str(path) for path in sorted(self.folder.glob("pavrik_*.ts"))]
        subprocess.run([LUPDATE, *OPTIONS, "src", "-ts", *ts], cwd=self.root,
                                          capture_output=True, check=True)

    def check(self, complete=("de", "en")):
        return check_translations.check(self.root, LUPDATE, set(complete), OPTIONS)

    def close(self):
        self._scratch.cleanup()


# One entry each, in a context of its own: the language, the English source,
# whether it is a plural text, its translation, and what the check says of it
# (a piece of the finding), or None where it must find nothing.
ENTRY_ROWS = [
    # Placeholders and line breaks.
    ("placeholder lost", "de", "Profile %1 saved", False, "Profil gespeichert", "placeholders"),
    ("placeholder added", "de", "Saved", False, "%1 gespeichert", "placeholders"),
    ("placeholder localised away", "de", "Length %L1", False, "Länge %1", "placeholders"),
    ("localised placeholder renumbered", "de", "Length %L1", False, "Länge %L2", "placeholders"),
    ("placeholders reordered", "de", "Copy %1 to %2", False, "Nach %2 kopieren: %1", None),
    ("plural form without %n", "de", "%n piece(s)", True, ["ein Stück", "%n Stücke"], "placeholders"),
    ("plural forms as the language has", "ru", "%n piece(s)", True, ["%n штука", "%n штуки", "%n штук"], None),
    ("too few plural forms", "ru", "%n file(s)", True, ["%n файл", "%n файлов"], "has 2 plural forms, the language has 3"),
    ("too many plural forms", "de", "%n file(s)", True, ["%n Datei", "%n Dateien", "%n Dateien"],
     "has 3 plural forms, the language has 2"),
    ("line break lost", "de", "First line\nSecond line", False, "Erste Zeile, zweite Zeile", "line breaks"),
    ("line break added", "de", "Cannot save", False, "Kann nicht\nspeichern", "line breaks"),
    ("line breaks kept", "de", "First line\n\nSecond line", False, "Erste Zeile\n\nZweite Zeile", None),
    # Colons and blanks at the ends.
    ("trailing colon lost", "de", "Length:", False, "Länge", "lacks a trailing colon"),
    ("trailing colon added", "de", "Length", False, "Länge:", "adds a trailing colon"),
    ("colon before a blank", "de", "Length: ", False, "Länge: ", None),
    ("trailing blank lost", "de", "Speed ", False, "Geschwindigkeit", "lacks a trailing blank"),
    ("leading blank added", "de", "remaining", False, " verbleibend", "adds a leading blank"),
    # Units and signs.
    ("unit written out", "de", "Gap in mm", False, "Spalt in Millimeter", "loses the unit mm"),
    ("speed unit lost", "de", "Speed in mm/s", False, "Geschwindigkeit in Millimeter pro Sekunde",
     "loses the unit mm/s"),
    ("degree sign lost", "de", "Angle in °", False, "Winkel in Grad", "loses the unit °"),
    ("power unit lost", "de", "Power in kW", False, "Leistung in Kilowatt", "loses the unit kW"),
    ("units kept", "de", "Gap in mm, angle in °", False, "Spalt in mm, Winkel in °", None),
    ("unit inside a word is none", "de", "Summmary", False, "Zusammenfassung", None),
    ("percent sign lost", "de", "Speed in %", False, "Geschwindigkeit in Prozent", "\"%\" signs"),
    ("percent sign beside a placeholder", "de", "%1 % done", False, "%1 % fertig", None),
    # The English source itself.
    ("same as the source", "de", "Cancel", False, "Cancel", "is its English source"),
    ("same as the source, listed", "de", "Offline", False, "Offline", None),
    ("listed for another language", "ru", "Offline", False, "Offline", "is its English source"),
    ("listed for another context", "de", "Online", False, "Online", "is its English source"),
    ("same as the source in English", "en", "Cancel", False, "Cancel", None),
    ("short code", "de", "OK", False, "OK", None),
    # Terms of the phrase book.
    ("term not used", "de", "Clamping beam up", False, "Klemmbalken hoch", "does not say \"clamping beam\""),
    ("term used", "de", "Clamping beam up", False, "Oberwange hoch", None),
    ("term in a compound", "de", "Backgauge correction", False, "Hinteranschlagkorrektur", None),
    ("term in the plural", "de", "Two backgauges", False, "Zwei Anschläge", "does not say \"backgauge\""),
    ("term in capitals", "de", "BACKGAUGE LEFT", False, "HINTERANSCHLAG LINKS", None),
    ("second accepted form", "de", "Referencing done", False, "Referenzierung fertig", None),
    ("inflected form", "ru", "Move the backgauge", False, "Переместить задний упор", None),
    ("other inflected form", "ru", "Position of the backgauge", False, "Положение заднего упора", None),
    ("inflection not in the book", "ru", "Backgauge moves", False, "Упоры движутся", "does not say \"backgauge\""),
    ("term in a plural form", "de", "%n profile(s)", True, ["%n Profil", "%n Stück"], "does not say \"profile\""),
    ("word that only starts like a term", "de", "Profiled sheet", False, "Blech", None),
    ("term in English", "en", "Backgauge values", False, "Back gauge values", "does not say \"backgauge\""),
    # Terms in the forms a language's inflection rules give them.
    ("weakened grade", "fi", "Clamping beam position", False, "Yläpalkin asento", None),
    ("weakened grade in the plural", "fi", "Clamping beams", False, "Yläpalkit", None),
    ("final vowel given way", "fi", "Profiles of the user", False, "Käyttäjän profiileja", None),
    ("other word in Finnish", "fi", "Clamping beam up", False, "Ylälevy ylös", "does not say \"clamping beam\""),
    ("word that only starts like a stem", "fi", "Profile deleted", False, "Profiloitu poistettu",
     "does not say \"profile\""),
    ("possessive given way", "tr", "Go to the reference points", False, "Referans noktalarına git", None),
    ("term in Turkish capitals", "tr", "REFERENCE POINT", False, "REFERANS NOKTASI", None),
    ("words of a term apart", "tr", "Reference point", False, "Referans yeri noktası",
     "does not say \"reference point\""),
    ("other word in Turkish", "tr", "Reference point", False, "Referans yeri", "does not say \"reference point\""),
    ("first part of a compound", "sv", "User data", False, "Användardata", None),
    ("other word in Swedish", "sv", "User data", False, "Brukardata", "does not say \"user\""),
    ("no rule for an ending of another language", "de", "Clamping beam up", False, "Oberwang hoch",
     "does not say \"clamping beam\""),
    # Unfinished entries.
    ("unfinished in a complete language", "de", "Unfinished text", False, None, "is unfinished"),
    ("unfinished elsewhere", "nb", "Unfinished text", False, None, None),
    ("empty", "de", "Empty text", False, "", "is empty"),
    ("blank", "de", "Blank text", False, "  ", "is empty"),
]

SAME = "de\tRow same as the source, listed\tOffline\tGerman word\nde\tOther\tOnline\tGerman word\n"


class EntryRules(unittest.TestCase):
    """Each rule of a translated entry, must-find and must-not-find."""

    @classmethod
    def setUpClass(cls):
        texts = [("Row " + name, source, numerus) for name, _, source, numerus, _, _ in ENTRY_ROWS]
        texts.append(("Other", "Online", False))
        translations = {(language, "Row " + name, source): value
                        for name, language, source, _, value, _ in ENTRY_ROWS}
        translations[("de", "Other", "Online")] = "Online"
        cls.tree = Tree(texts, translations, languages=("de", "en", "fi", "nb", "ru", "sv", "tr"), same=SAME)
        cls.findings = cls.tree.check(complete=("de", "en", "fi", "ru", "sv", "tr"))

    @classmethod
    def tearDownClass(cls):
        cls.tree.close()

    def row_findings(self, name, language):
        prefix = f"pavrik_{language}.ts: context 'Row {name}': "
        return [line for line in self.findings if line.startswith(prefix)]

    def test_rows(self):
        for name, language, _, _, _, expected in ENTRY_ROWS:
            with self.subTest(name):
                found = self.row_findings(name, language)
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(expected in line for line in found), found)

    def test_nothing_else(self):
        """Besides the rows' own findings, only the other languages' entries are unfinished."""
        rows = {line for name, language, *_ in ENTRY_ROWS for line in self.row_findings(name, language)}
        for line in self.findings:
            # The fixture's catalogues are not in lupdate's form: the one of
            # the language that need not be complete says so.
            if line in rows or line.startswith("Refresh the catalogues") \
                    or line == "pavrik_nb.ts: not in the form pavrik_lupdate writes":
                continue
            with self.subTest(line):
                self.assertRegex(line,
                                 r"^pavrik_(de|en|fi|ru|sv|tr)\.ts: context '(Row [^']*|Other)': \".*\" is unfinished$")


class CatalogueRules(unittest.TestCase):
    """What is wrong with a catalogue, a phrase book or the allow list as a whole."""

    TEXTS = [("Screen", "Clamping beam up", False), ("Screen", "Offline", False)]
    DONE = {("de", "Screen", "Clamping beam up"): "Oberwange hoch", ("de", "Screen", "Offline"): "Offline",
            ("en", "Screen", "Clamping beam up"): "Clamping beam up", ("en", "Screen", "Offline"): "Offline"}
    SAME = "de\tScreen\tOffline\tGerman word\n"

    def tree(self, **arguments):
        values = {"texts": self.TEXTS, "translations": self.DONE, "same": self.SAME}
        values.update(arguments)
        tree = Tree(values.pop("texts"), values.pop("translations"), **values)
        self.addCleanup(tree.close)
        return tree

    def test_a_sound_tree_passes(self):
        tree = self.tree()
        tree.lupdate()
        self.assertEqual(tree.check(), [])
        run = subprocess.run(
            [sys.executable, check_translations.__file__, "--root", str(tree.root), "--lupdate", LUPDATE,
             "--complete", "de", "en", "--", *OPTIONS], capture_output=True, text=True)
        self.assertEqual((run.returncode, run.stdout), (0, ""))

    def test_findings(self):
        cases = [
            ("a text of src that a catalogue lacks",
             lambda tree: (tree.root / "src" / "more.cpp").write_text(
                 '#include <QCoreApplication>\nvoid more() { QCoreApplication::translate("Screen", "New"); }\n'),
             "pavrik_de.ts: context 'Screen': \"New\" is missing"),
            ("an entry src no longer has",
             lambda tree: (tree.root / "src" / "texts.cpp").write_text(
                 '#include <QCoreApplication>\nvoid texts() { QCoreApplication::translate("Screen", "Offline"); }\n'),
             "pavrik_de.ts: context 'Screen': \"Clamping beam up\" is no longer in src"),
            ("a catalogue not in lupdate's form",
             lambda tree: tree.folder.joinpath("pavrik_de.ts").write_text(
                 tree.folder.joinpath("pavrik_de.ts").read_text(encoding="utf-8").replace("    ", "  "),
                 encoding="utf-8"),
             "pavrik_de.ts: not in the form pavrik_lupdate writes"),
            ("a language without a phrase book",
             lambda tree: tree.folder.joinpath("pavrik_de.qph").unlink(),
             "pavrik_de.ts: no phrase book pavrik_de.qph"),
            ("no English phrase book",
             lambda tree: tree.folder.joinpath("pavrik_en.qph").unlink(),
             "no English phrase book pavrik_en.qph to take the terms from"),
            ("a damaged phrase book",
             lambda tree: tree.folder.joinpath("pavrik_de.qph").write_text("<!DOCTYPE QPH>\n<QPH><phrase>"),
             "pavrik_de.qph: not a phrase book"),
            ("a phrase book of another language",
             lambda tree: write_phrase_book(tree.folder / "pavrik_de.qph", "nl", BOOKS["de"]),
             "pavrik_de.qph: says it is for the language \"nl\""),
            ("a phrase book that lacks a term",
             lambda tree: write_phrase_book(tree.folder / "pavrik_de.qph", "de",
                                            {k: v for k, v in BOOKS["de"].items() if k != "backgauge"}),
             "pavrik_de.qph: lacks the term \"backgauge\""),
            ("an allow-list line no entry needs",
             lambda tree: tree.folder.joinpath(check_translations.SAME_AS_SOURCE).write_text(
                 self.SAME + "de\tScreen\tClamping beam up\tnot so\n", encoding="utf-8"),
             "same-as-source.tsv:2: no entry needs it any more (de, context 'Screen': \"Clamping beam up\")"),
            ("an allow-list line of the wrong form",
             lambda tree: tree.folder.joinpath(check_translations.SAME_AS_SOURCE).write_text(
                 self.SAME + "de Screen Offline\n", encoding="utf-8"),
             "same-as-source.tsv:2: not language<TAB>context<TAB>source<TAB>reason"),
            ("an allow-list line twice",
             lambda tree: tree.folder.joinpath(check_translations.SAME_AS_SOURCE).write_text(
                 self.SAME + self.SAME, encoding="utf-8"),
             "same-as-source.tsv:2: repeats line 1"),
        ]
        for name, spoil, expected in cases:
            with self.subTest(name):
                tree = self.tree()
                tree.lupdate()
                spoil(tree)
                findings = tree.check()
                self.assertTrue(any(line.startswith(expected) for line in findings), findings)

    def test_allow_list_escapes(self):
        texts = [("Screen", "Clamping beam up", False), ("Screen", "Line\none", False)]
        done = dict(self.DONE)
        done.update({("de", "Screen", "Line\none"): "Line\none", ("en", "Screen", "Line\none"): "Line\none"})
        tree = self.tree(texts=texts, translations=done, same="de\tScreen\tLine\\none\tsame words\n")
        tree.lupdate()
        self.assertEqual(tree.check(), [])

    def test_entries_of_an_unfinished_language_are_read_once_translated(self):
        texts = [("Screen", "Clamping beam up", False), ("Screen", "Length:", False)]
        done = {("nb", "Screen", "Length:"): "Lengde", ("de", "Screen", "Clamping beam up"): "Oberwange hoch",
                ("de", "Screen", "Length:"): "Länge:", ("en", "Screen", "Clamping beam up"): "Clamping beam up",
                ("en", "Screen", "Length:"): "Length:"}
        tree = self.tree(texts=texts, translations=done, languages=("de", "en", "nb"), same="")
        tree.lupdate()
        findings = tree.check(complete=("de", "en"))
        self.assertEqual([line for line in findings if line.startswith("pavrik_nb.ts")],
                         ["pavrik_nb.ts: context 'Screen': \"Length:\" lacks a trailing colon: \"Lengde\""])


if __name__ == "__main__":
    unittest.main()
