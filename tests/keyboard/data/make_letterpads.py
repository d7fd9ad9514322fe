#!/usr/bin/env python3
"""Writes letterpads.tsv: for every language of the on-screen keyboard, every
key of its letter pad in every state, as the operator meets it: where the key
stands, its name, whether it is shown, what it shows and what a tap sends.

The layouts below are written in the form in which they are given: the base
layout (QWERTZ) in full, every other layout as the base with some rows
replaced, plus the names it gives keys; the arrangements as the grid places of
the keys. Everything else is derived here, so the keyboard's own tables and
this one meet only in the test.

Run it from anywhere: python3 make_letterpads.py (it writes beside itself).
"""

import os

# ---------------------------------------------------------------------------
# Layouts. A plane is (text, key code); "&&" is the doubled ampersand of a
# button label. Planes: lower, upper, symbol, symbol 2.

def letter(lower, upper, key, symbol, symbol2):
    return [(lower, key), (upper, key), symbol, symbol2]


def same(text, key):
    return [(text, key)] * 4


NONE = ("", "Key_unknown")

BASE = {
    "BTN_Q": letter("q", "Q", "Key_Q", ("1", "Key_1"), ("$", "Key_Dollar")),
    "BTN_W": letter("w", "W", "Key_W", ("2", "Key_2"), ("\u20ac", "Key_unknown")),
    "BTN_E": letter("e", "E", "Key_E", ("3", "Key_3"), ("\u00a5", "Key_yen")),
    "BTN_R": letter("r", "R", "Key_R", ("4", "Key_4"), ("\u00a7", "Key_section")),
    "BTN_T": letter("t", "T", "Key_T", ("5", "Key_5"), ("\u00a9", "Key_copyright")),
    "BTN_Z": letter("z", "Z", "Key_Z", ("6", "Key_6"), ("\u00ae", "Key_unknown")),
    "BTN_U": letter("u", "U", "Key_U", ("7", "Key_7"), ("\u2122", "Key_unknown")),
    "BTN_I": letter("i", "I", "Key_I", ("8", "Key_8"), ("~", "Key_unknown")),
    "BTN_O": letter("o", "O", "Key_O", ("9", "Key_9"), ("\u00bf", "Key_questiondown")),
    "BTN_P": letter("p", "P", "Key_P", ("0", "Key_0"), ("\u00a1", "Key_exclamdown")),
    "BTN_A": letter("a", "A", "Key_A", ("@", "Key_At"), NONE),
    "BTN_S": letter("s", "S", "Key_S", ("#", "Key_NumberSign"), ("[", "Key_BracketLeft")),
    "BTN_D": letter("d", "D", "Key_D", ("&&", "Key_Ampersand"), ("]", "Key_BracketRight")),
    "BTN_F": letter("f", "F", "Key_F", ("_", "Key_Underscore"), ("{", "Key_BraceLeft")),
    "BTN_G": letter("g", "G", "Key_G", ("-", "Key_Minus"), ("}", "Key_BraceRight")),
    "BTN_H": letter("h", "H", "Key_H", ("(", "Key_ParenLeft"), ("<", "Key_Less")),
    "BTN_J": letter("j", "J", "Key_J", (")", "Key_ParenRight"), (">", "Key_Greater")),
    "BTN_K": letter("k", "K", "Key_K", ("=", "Key_Equal"), ("^", "Key_AsciiCircum")),
    "BTN_L": letter("l", "L", "Key_L", ("%", "Key_Percent"), NONE),
    "BTN_Shift": same("", "Key_Shift"),
    "BTN_Y": letter("y", "Y", "Key_Y", ("\u0022", "Key_QuoteDbl"), ("\u0060", "Key_QuoteLeft")),
    "BTN_X": letter("x", "X", "Key_X", ("*", "Key_Asterisk"), (";", "Key_Semicolon")),
    "BTN_C": letter("c", "C", "Key_C", ("'", "Key_Apostrophe"), ("%", "Key_Percent")),
    "BTN_V": letter("v", "V", "Key_V", (":", "Key_Colon"), ("\u005c", "Key_Backslash")),
    "BTN_B": letter("b", "B", "Key_B", ("/", "Key_Slash"), ("\u007c", "Key_Bar")),
    "BTN_N": letter("n", "N", "Key_N", ("!", "Key_Exclam"), ("\u00a6", "Key_brokenbar")),
    "BTN_M": letter("m", "M", "Key_M", ("?", "Key_Question"), ("\u00b0", "Key_degree")),
    "BTN_Backspace": same("", "Key_Backspace"),
    "BTN_SwitchState": same("", "Key_ChannelUp"),
    "BTN_Comma": same(",", "Key_Comma"),
    "BTN_Space": same(" ", "Key_Space"),
    "BTN_Point": same(".", "Key_Period"),
    "BTN_Enter": same("", "Key_Enter"),
}

QWERTY_ROWS = {
    "BTN_Z": letter("y", "Y", "Key_Y", ("6", "Key_6"), ("\u00ae", "Key_unknown")),
    "BTN_Y": letter("z", "Z", "Key_Z", ("\u0022", "Key_QuoteDbl"), ("\u0060", "Key_QuoteLeft")),
}
QWERTY_NAMES = {"BTN_Z": "BTN_Y", "BTN_Y": "BTN_Z"}

AZERTY_ROWS = {
    "BTN_Q": letter("a", "A", "Key_A", ("1", "Key_1"), ("$", "Key_Dollar")),
    "BTN_W": letter("z", "Z", "Key_Z", ("2", "Key_2"), ("\u20ac", "Key_unknown")),
    "BTN_Z": letter("y", "Y", "Key_Y", ("6", "Key_6"), ("\u00ae", "Key_unknown")),
    "BTN_A": letter("q", "Q", "Key_Q", ("@", "Key_At"), NONE),
    "BTN_M": letter("l", "L", "Key_L", ("%", "Key_Percent"), ("\u00b0", "Key_degree")),
    "BTN_L": letter("m", "M", "Key_M", ("?", "Key_Question"), NONE),
    "BTN_Y": letter("w", "W", "Key_W", ("\u0022", "Key_QuoteDbl"), ("\u0060", "Key_QuoteLeft")),
}
AZERTY_NAMES = {"BTN_Q": "BTN_A", "BTN_W": "BTN_Z", "BTN_Z": "BTN_Y", "BTN_A": "BTN_Q",
                "BTN_M": "BTN_L", "BTN_L": "BTN_M", "BTN_Y": "BTN_W"}

# Russian: the lower-case letter of each key; a letter key keeps the code of
# the Latin letter it is named after, the seven extra keys have none and no
# symbols.
RUSSIAN_LETTERS = {
    "BTN_Q": "\u0439", "BTN_W": "\u0446", "BTN_E": "\u0443", "BTN_R": "\u043a", "BTN_T": "\u0435",
    "BTN_Z": "\u043d", "BTN_U": "\u0433", "BTN_I": "\u0448", "BTN_O": "\u0449", "BTN_P": "\u0437",
    "BTN_RUS0": "\u0445", "BTN_RUS1": "\u044a",
    "BTN_A": "\u0444", "BTN_S": "\u044b", "BTN_D": "\u0432", "BTN_F": "\u0430", "BTN_G": "\u043f",
    "BTN_H": "\u0440", "BTN_J": "\u043e", "BTN_K": "\u043b", "BTN_L": "\u0434",
    "BTN_RUS2": "\u0436", "BTN_RUS3": "\u044d", "BTN_RUS4": "\u0451",
    "BTN_Y": "\u044f", "BTN_X": "\u0447", "BTN_C": "\u0441", "BTN_V": "\u043c", "BTN_B": "\u0438",
    "BTN_N": "\u0442", "BTN_M": "\u044c", "BTN_RUS5": "\u0431", "BTN_RUS6": "\u044e",
}


def russian_rows():
    rows = {}
    for form, lower in RUSSIAN_LETTERS.items():
        upper = "\u0401" if lower == "\u0451" else chr(ord(lower) - 32)
        if form in BASE:
            key = BASE[form][0][1]
            rows[form] = letter(lower, upper, key, BASE[form][2], BASE[form][3])
        else:
            rows[form] = letter(lower, upper, "Key_unknown", NONE, NONE)
    return rows

# ---------------------------------------------------------------------------
# Arrangements: per row the keys with their first grid column and span.

TOP = [("BTN_Q", 0, 2), ("BTN_W", 2, 2), ("BTN_E", 4, 2), ("BTN_R", 6, 2), ("BTN_T", 8, 2),
       ("BTN_Z", 10, 2), ("BTN_U", 12, 2), ("BTN_I", 14, 2), ("BTN_O", 16, 2), ("BTN_P", 18, 2)]
BOTTOM = [("BTN_SwitchState", 0, 3), ("BTN_Comma", 3, 2), ("BTN_Space", 5, 10), ("BTN_Point", 15, 2),
          ("BTN_Enter", 17, 3)]

DEFAULT = [
    TOP,
    [("BTN_A", 1, 2), ("BTN_S", 3, 2), ("BTN_D", 5, 2), ("BTN_F", 7, 2), ("BTN_G", 9, 2),
     ("BTN_H", 11, 2), ("BTN_J", 13, 2), ("BTN_K", 15, 2), ("BTN_L", 17, 2)],
    [("BTN_Shift", 0, 3), ("BTN_Y", 3, 2), ("BTN_X", 5, 2), ("BTN_C", 7, 2), ("BTN_V", 9, 2),
     ("BTN_B", 11, 2), ("BTN_N", 13, 2), ("BTN_M", 15, 2), ("BTN_Backspace", 17, 3)],
    BOTTOM,
]
FRENCH = [
    TOP,
    [("BTN_A", 0, 2), ("BTN_S", 2, 2), ("BTN_D", 4, 2), ("BTN_F", 6, 2), ("BTN_G", 8, 2),
     ("BTN_H", 10, 2), ("BTN_J", 12, 2), ("BTN_K", 14, 2), ("BTN_M", 16, 2), ("BTN_L", 18, 2)],
    [("BTN_Shift", 0, 3), ("BTN_Y", 3, 2), ("BTN_X", 5, 2), ("BTN_C", 7, 2), ("BTN_V", 9, 2),
     ("BTN_B", 11, 2), ("BTN_N", 13, 2), ("BTN_Backspace", 15, 5)],
    BOTTOM,
]
RUSSIAN = [
    TOP + [("BTN_RUS0", 20, 2), ("BTN_RUS1", 22, 2)],
    [("BTN_A", 0, 2), ("BTN_S", 2, 2), ("BTN_D", 4, 2), ("BTN_F", 6, 2), ("BTN_G", 8, 2),
     ("BTN_H", 10, 2), ("BTN_J", 12, 2), ("BTN_K", 14, 2), ("BTN_L", 16, 2), ("BTN_RUS2", 18, 2),
     ("BTN_RUS3", 20, 2), ("BTN_RUS4", 22, 2)],
    [("BTN_Shift", 0, 3), ("BTN_Y", 3, 2), ("BTN_X", 5, 2), ("BTN_C", 7, 2), ("BTN_V", 9, 2),
     ("BTN_B", 11, 2), ("BTN_N", 13, 2), ("BTN_M", 15, 2), ("BTN_RUS5", 17, 2), ("BTN_RUS6", 19, 2),
     ("BTN_Backspace", 21, 3)],
    [("BTN_SwitchState", 0, 3), ("BTN_Comma", 3, 2), ("BTN_Space", 5, 12), ("BTN_Point", 17, 2),
     ("BTN_Enter", 19, 5)],
]

QWERTZ_LAYOUT = ({}, {}, DEFAULT)
QWERTY_LAYOUT = (QWERTY_ROWS, QWERTY_NAMES, DEFAULT)
AZERTY_LAYOUT = (AZERTY_ROWS, AZERTY_NAMES, FRENCH)
RUSSIAN_LAYOUT = (russian_rows(), {}, RUSSIAN)

# The languages by their QLocale::Language enumerators.
LANGUAGES = [
    ("Czech", QWERTZ_LAYOUT), ("Danish", QWERTY_LAYOUT), ("Dutch", QWERTY_LAYOUT),
    ("English", QWERTY_LAYOUT), ("Finnish", QWERTY_LAYOUT), ("French", AZERTY_LAYOUT),
    ("German", QWERTZ_LAYOUT), ("Italian", QWERTY_LAYOUT), ("NorwegianBokmal", QWERTY_LAYOUT),
    ("Polish", QWERTZ_LAYOUT), ("Russian", RUSSIAN_LAYOUT), ("Slovak", QWERTY_LAYOUT),
    ("Spanish", QWERTY_LAYOUT), ("Swedish", QWERTY_LAYOUT), ("Turkish", QWERTY_LAYOUT),
]

ICON_KEYS = {"BTN_Shift", "BTN_SwitchState", "BTN_Backspace", "BTN_Enter"}
# In the second symbol state the pad hides these two keys of the form.
HIDDEN_IN_SYMBOLS_2 = {"BTN_A", "BTN_L"}
# Which plane each of the five states shows.
PLANE_OF_STATE = [0, 1, 1, 2, 3]


def escape(text):
    # Tabs never occur; a space and a backslash are written so that they
    # can be seen and cannot be taken for the field separator.
    return text.replace("\\", "\\\\").replace(" ", "\\s")


def rows_of(language, layout):
    replaced, names, arrangement = layout
    cells = dict(BASE)
    cells.update(replaced)
    for row, keys in enumerate(arrangement):
        for form, column, span in keys:
            planes = cells[form]
            name = names.get(form, form)
            for state in range(5):
                text, key = planes[PLANE_OF_STATE[state]]
                shown = state != 4 or form not in HIDDEN_IN_SYMBOLS_2
                label = "" if form in ICON_KEYS else text
                typed = "&" if text == "&&" else text
                yield [language, str(row), str(column), str(span), form, name, str(state),
                       "1" if shown else "0", escape(label), escape(typed), key]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = ["# Written by make_letterpads.py; edit the layouts there, not here.",
             "# language\trow\tcolumn\tspan\tform key\tname\tstate\tshown\tlabel\ttyped\tkey code",
             "# In label and typed, \\s is a space and \\\\ a backslash; an empty field is no text."]
    for language, layout in LANGUAGES:
        for fields in rows_of(language, layout):
            lines.append("\t".join(fields))
    with open(os.path.join(here, "letterpads.tsv"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
