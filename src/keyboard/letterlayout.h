#pragma once

#include <QLocale>
#include <QString>
#include <QVector>
#include <Qt>

#include <array>

namespace keyboard {

// The forty keys of the letter pad, by the member of the keyboard form that
// holds each: the 26 letter keys named after the letters of the QWERTZ
// arrangement, the seven extra keys of the Russian arrangement, punctuation
// and the function keys.
enum class PadKey : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Rus0, Rus1, Rus2, Rus3, Rus4, Rus5, Rus6,
    Comma, Point, Space, Shift, SwitchState, Backspace, Enter,
};
constexpr int PAD_KEYS = int(PadKey::Enter) + 1;

// A letter layout as data: for one language, what every key of the letter
// pad shows and types in each of its four planes (lower, upper, symbol,
// symbol 2), the object names of the keys whose letters it moves (the
// long-press popup finds a letter's key by its name "BTN_" + letter), and
// the arrangement of the keys on which the language is shown.
struct LetterLayout
{
    enum class Arrangement {
        Default, // QWERTZ and QWERTY: 20 grid columns, second row half a key in
        French,  // AZERTY: ten keys in the second row, six letters in the third
        Russian, // 24 grid columns with the seven extra keys
    };

    struct Cell
    {
        QString text;
        Qt::Key key;
    };

    struct Row
    {
        PadKey key;
        std::array<Cell, 4> planes;
    };

    struct Name
    {
        PadKey key;
        QString objectName;
    };

    // Where a key stands in the letter grid.
    struct Place
    {
        PadKey key;
        int row;
        int column;
        int columnSpan;
    };

    Arrangement arrangement = Arrangement::Default;
    QVector<Row> rows;
    QVector<Name> names;

    // The layout of a language, null for a language that has none.
    static const LetterLayout *forLanguage(QLocale::Language language);
    // The arrangement of the letter pad on which a language is shown.
    static Arrangement arrangementFor(QLocale::Language language);
    // The places of the keys of an arrangement, row by row, left to right.
    static const QVector<Place> &places(Arrangement arrangement);
    // The name the keyboard form gives a key ("BTN_A", "BTN_RUS0", ...).
    static QString formName(PadKey key);
};

} // namespace keyboard
