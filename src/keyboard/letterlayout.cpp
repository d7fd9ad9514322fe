/*
 * Supplies what the keys of the letter pad show and send for a language, and where they sit on the
 * grid. The layouts derive from one base table: QWERTY and AZERTY replace rows of it, while
 * Russian changes the letters and appends rows. The key identifiers stand for slots on the pad,
 * not for letters, and tie rows, names and places together: in AZERTY the slot K::Q carries a.
 * forLanguage() picks the layout, whose arrangement in turn selects the list from places().
 * Layouts and place lists are built on first use and stay constant afterwards.
 */
#include "keyboard/letterlayout.h"

#include <tuple>

namespace keyboard {

namespace {

using Row = LetterLayout::Row;
using Arrangement = LetterLayout::Arrangement;
using K = PadKey;

// The base layout (QWERTZ) in grid order. Czech, German and Polish use it as
// it stands; every other layout replaces some of its rows. The symbol planes
// belong to a key's place on the pad, not to its letter.
const QVector<Row> BASE = {
    {K::Q, {{{"q", Qt::Key_Q}, {"Q", Qt::Key_Q}, {"1", Qt::Key_1}, {"$", Qt::Key_Dollar}}}},
    {K::W, {{{"w", Qt::Key_W}, {"W", Qt::Key_W}, {"2", Qt::Key_2}, {"€", Qt::Key_unknown}}}},
    {K::E, {{{"e", Qt::Key_E}, {"E", Qt::Key_E}, {"3", Qt::Key_3}, {"¥", Qt::Key_yen}}}},
    {K::R, {{{"r", Qt::Key_R}, {"R", Qt::Key_R}, {"4", Qt::Key_4}, {"§", Qt::Key_section}}}},
    {K::T, {{{"t", Qt::Key_T}, {"T", Qt::Key_T}, {"5", Qt::Key_5}, {"©", Qt::Key_copyright}}}},
    {K::Z, {{{"z", Qt::Key_Z}, {"Z", Qt::Key_Z}, {"6", Qt::Key_6}, {"®", Qt::Key_unknown}}}},
    {K::U, {{{"u", Qt::Key_U}, {"U", Qt::Key_U}, {"7", Qt::Key_7}, {"™", Qt::Key_unknown}}}},
    {K::I, {{{"i", Qt::Key_I}, {"I", Qt::Key_I}, {"8", Qt::Key_8}, {"~", Qt::Key_unknown}}}},
    {K::O, {{{"o", Qt::Key_O}, {"O", Qt::Key_O}, {"9", Qt::Key_9}, {"¿", Qt::Key_questiondown}}}},
    {K::P, {{{"p", Qt::Key_P}, {"P", Qt::Key_P}, {"0", Qt::Key_0}, {"¡", Qt::Key_exclamdown}}}},
    {K::A, {{{"a", Qt::Key_A}, {"A", Qt::Key_A}, {"@", Qt::Key_At}, {"", Qt::Key_unknown}}}},
    {K::S, {{{"s", Qt::Key_S}, {"S", Qt::Key_S}, {"#", Qt::Key_NumberSign}, {"[", Qt::Key_BracketLeft}}}},
    {K::D, {{{"d", Qt::Key_D}, {"D", Qt::Key_D}, {"&&", Qt::Key_Ampersand}, {"]", Qt::Key_BracketRight}}}},
    {K::F, {{{"f", Qt::Key_F}, {"F", Qt::Key_F}, {"_", Qt::Key_Underscore}, {"{", Qt::Key_BraceLeft}}}},
    {K::G, {{{"g", Qt::Key_G}, {"G", Qt::Key_G}, {"-", Qt::Key_Minus}, {"}", Qt::Key_BraceRight}}}},
    {K::H, {{{"h", Qt::Key_H}, {"H", Qt::Key_H}, {"(", Qt::Key_ParenLeft}, {"<", Qt::Key_Less}}}},
    {K::J, {{{"j", Qt::Key_J}, {"J", Qt::Key_J}, {")", Qt::Key_ParenRight}, {">", Qt::Key_Greater}}}},
    {K::K, {{{"k", Qt::Key_K}, {"K", Qt::Key_K}, {"=", Qt::Key_Equal}, {"^", Qt::Key_AsciiCircum}}}},
    {K::L, {{{"l", Qt::Key_L}, {"L", Qt::Key_L}, {"%", Qt::Key_Percent}, {"", Qt::Key_unknown}}}},
    {K::Shift, {{{"", Qt::Key_Shift}, {"", Qt::Key_Shift}, {"", Qt::Key_Shift}, {"", Qt::Key_Shift}}}},
    {K::Y, {{{"y", Qt::Key_Y}, {"Y", Qt::Key_Y}, {"\"", Qt::Key_QuoteDbl}, {"`", Qt::Key_QuoteLeft}}}},
    {K::X, {{{"x", Qt::Key_X}, {"X", Qt::Key_X}, {"*", Qt::Key_Asterisk}, {";", Qt::Key_Semicolon}}}},
    {K::C, {{{"c", Qt::Key_C}, {"C", Qt::Key_C}, {"'", Qt::Key_Apostrophe}, {"%", Qt::Key_Percent}}}},
    {K::V, {{{"v", Qt::Key_V}, {"V", Qt::Key_V}, {":", Qt::Key_Colon}, {"\\", Qt::Key_Backslash}}}},
    {K::B, {{{"b", Qt::Key_B}, {"B", Qt::Key_B}, {"/", Qt::Key_Slash}, {"|", Qt::Key_Bar}}}},
    {K::N, {{{"n", Qt::Key_N}, {"N", Qt::Key_N}, {"!", Qt::Key_Exclam}, {"¦", Qt::Key_brokenbar}}}},
    {K::M, {{{"m", Qt::Key_M}, {"M", Qt::Key_M}, {"?", Qt::Key_Question}, {"°", Qt::Key_degree}}}},
    {K::Backspace, {{{"", Qt::Key_Backspace}, {"", Qt::Key_Backspace}, {"", Qt::Key_Backspace}, {"", Qt::Key_Backspace}}}},
    {K::SwitchState, {{{"", Qt::Key_ChannelUp}, {"", Qt::Key_ChannelUp}, {"", Qt::Key_ChannelUp}, {"", Qt::Key_ChannelUp}}}},
    {K::Comma, {{{",", Qt::Key_Comma}, {",", Qt::Key_Comma}, {",", Qt::Key_Comma}, {",", Qt::Key_Comma}}}},
    {K::Space, {{{" ", Qt::Key_Space}, {" ", Qt::Key_Space}, {" ", Qt::Key_Space}, {" ", Qt::Key_Space}}}},
    {K::Point, {{{".", Qt::Key_Period}, {".", Qt::Key_Period}, {".", Qt::Key_Period}, {".", Qt::Key_Period}}}},
    {K::Enter, {{{"", Qt::Key_Enter}, {"", Qt::Key_Enter}, {"", Qt::Key_Enter}, {"", Qt::Key_Enter}}}},
};

// QWERTY: y and z change keys, each key keeping the symbols of its place.
const QVector<Row> QWERTY = {
    {K::Z, {{{"y", Qt::Key_Y}, {"Y", Qt::Key_Y}, {"6", Qt::Key_6}, {"®", Qt::Key_unknown}}}},
    {K::Y, {{{"z", Qt::Key_Z}, {"Z", Qt::Key_Z}, {"\"", Qt::Key_QuoteDbl}, {"`", Qt::Key_QuoteLeft}}}},
};
// The names follow the letter shown, not the slot: the slot K::Z shows y here and is named BTN_Y.
// Both slots must be listed, or two keys would share a name.
const QVector<LetterLayout::Name> QWERTY_NAMES = {{K::Z, "BTN_Y"}, {K::Y, "BTN_Z"}};

// AZERTY, on the French arrangement. The keys of the second row's two ends
// (q and m) keep the empty second symbol planes that the pad hides.
const QVector<Row> AZERTY = {
    {K::Q, {{{"a", Qt::Key_A}, {"A", Qt::Key_A}, {"1", Qt::Key_1}, {"$", Qt::Key_Dollar}}}},
    {K::W, {{{"z", Qt::Key_Z}, {"Z", Qt::Key_Z}, {"2", Qt::Key_2}, {"€", Qt::Key_unknown}}}},
    {K::Z, {{{"y", Qt::Key_Y}, {"Y", Qt::Key_Y}, {"6", Qt::Key_6}, {"®", Qt::Key_unknown}}}},
    {K::A, {{{"q", Qt::Key_Q}, {"Q", Qt::Key_Q}, {"@", Qt::Key_At}, {"", Qt::Key_unknown}}}},
    {K::M, {{{"l", Qt::Key_L}, {"L", Qt::Key_L}, {"%", Qt::Key_Percent}, {"°", Qt::Key_degree}}}},
    {K::L, {{{"m", Qt::Key_M}, {"M", Qt::Key_M}, {"?", Qt::Key_Question}, {"", Qt::Key_unknown}}}},
    {K::Y, {{{"w", Qt::Key_W}, {"W", Qt::Key_W}, {"\"", Qt::Key_QuoteDbl}, {"`", Qt::Key_QuoteLeft}}}},
};
// The seven slots whose letter AZERTY changes. The names are a permutation of the slots' own
// names, so each stays unique; a change to the AZERTY rows needs the same change here.
const QVector<LetterLayout::Name> AZERTY_NAMES = {
    {K::Q, "BTN_A"}, {K::W, "BTN_Z"}, {K::Z, "BTN_Y"}, {K::A, "BTN_Q"},
    {K::M, "BTN_L"}, {K::L, "BTN_M"}, {K::Y, "BTN_W"},
};

// The Russian letters, in grid order of the Russian arrangement. A letter
// key keeps the key code of the Latin letter it is named after; the seven
// extra keys have none and no symbols. The keys' names stay the form's.
struct RussianLetter
{
    // The slot that carries the letter, named after its Latin key or one of the extra Russian
    // keys.
    K key;
    char16_t lower;
};
// All 33 letters: 26 on the Latin slots and 7 on Rus0 to Rus6. Upper case is not listed, because
// russianRows() derives it.
const RussianLetter RUSSIAN_LETTERS[] = {
    {K::Q, u'й'}, {K::W, u'ц'}, {K::E, u'у'}, {K::R, u'к'}, {K::T, u'е'}, {K::Z, u'н'},
    {K::U, u'г'}, {K::I, u'ш'}, {K::O, u'щ'}, {K::P, u'з'}, {K::Rus0, u'х'}, {K::Rus1, u'ъ'},
    {K::A, u'ф'}, {K::S, u'ы'}, {K::D, u'в'}, {K::F, u'а'}, {K::G, u'п'}, {K::H, u'р'},
    {K::J, u'о'}, {K::K, u'л'}, {K::L, u'д'}, {K::Rus2, u'ж'}, {K::Rus3, u'э'}, {K::Rus4, u'ё'},
    {K::Y, u'я'}, {K::X, u'ч'}, {K::C, u'с'}, {K::V, u'м'}, {K::B, u'и'}, {K::N, u'т'},
    {K::M, u'ь'}, {K::Rus5, u'б'}, {K::Rus6, u'ю'},
};

// The base layout with the given rows replaced.
QVector<Row> replaced(QVector<Row> rows, const QVector<Row> &replacements)
{
    // The rows come in by value, so BASE itself stays unchanged. A match overwrites the whole row,
    // symbol planes included, which is why the replacement tables repeat the symbols. Row order is
    // kept, and a replacement whose key has no row is dropped without notice.
    for (const Row &replacement : replacements) {
        for (Row &row : rows) {
            if (row.key == replacement.key)
                row = replacement;
        }
    }
    return rows;
}

// Starts from the 33 base rows, puts Russian letters on the 26 Latin ones and appends the 7 extra
// keys, which makes 40 rows. Shift, space and the other non-letter keys pass through as they are.
QVector<Row> russianRows()
{
    QVector<Row> rows = BASE;
    for (const RussianLetter &letter : RUSSIAN_LETTERS) {
        const QString lower(QChar(letter.lower));
        const QString upper = lower.toUpper();
        bool placed = false;
        for (Row &row : rows) {
            if (row.key == letter.key) {
                // Only the text of the two letter planes changes; the key code is read back from
                // the base row. K::Q thus shows й but still sends Qt::Key_Q, and its symbol planes
                // keep 1 and $.
                row.planes[0] = {lower, row.planes[0].key};
                row.planes[1] = {upper, row.planes[1].key};
                placed = true;
            }
        }
        // BASE has no row for Rus0 to Rus6, so each gets a new one: no key code, and empty text on
        // both symbol planes.
        if (!placed) {
            rows << Row{letter.key, {{{lower, Qt::Key_unknown}, {upper, Qt::Key_unknown},
                                      {QString(), Qt::Key_unknown}, {QString(), Qt::Key_unknown}}}};
        }
    }
    return rows;
}

// The layout is built on the first call and then lives as long as the program, so references and
// pointers to it can be kept. The first call must not come from the initialisation of a global in
// another source file: BASE might not be filled yet, and the static would keep the empty copy. The
// same holds for the other layouts below.
const LetterLayout &qwertz()
{
    static const LetterLayout layout{Arrangement::Default, BASE, {}};
    return layout;
}

const LetterLayout &qwerty()
{
    static const LetterLayout layout{Arrangement::Default, replaced(BASE, QWERTY), QWERTY_NAMES};
    return layout;
}

const LetterLayout &azerty()
{
    static const LetterLayout layout{Arrangement::French, replaced(BASE, AZERTY), AZERTY_NAMES};
    return layout;
}

const LetterLayout &russian()
{
    static const LetterLayout layout{Arrangement::Russian, russianRows(), {}};
    return layout;
}

// The letter rows of the arrangements, as (key, first column, columns).
QVector<LetterLayout::Place> row(int row, std::initializer_list<std::tuple<K, int, int>> keys)
{
    // The given order is kept, and all places share one row number. Nothing checks for overlaps or
    // gaps, so the columns and spans passed in must add up themselves.
    QVector<LetterLayout::Place> places;
    for (const auto &[key, column, span] : keys)
        places << LetterLayout::Place{key, row, column, span};
    return places;
}

// Ten keys of two columns each fill columns 0 to 19. All three arrangements begin with this row;
// the Russian one extends it to the right.
QVector<LetterLayout::Place> topRow()
{
    return row(0, {{K::Q, 0, 2}, {K::W, 2, 2}, {K::E, 4, 2}, {K::R, 6, 2}, {K::T, 8, 2},
                   {K::Z, 10, 2}, {K::U, 12, 2}, {K::I, 14, 2}, {K::O, 16, 2}, {K::P, 18, 2}});
}

// Spans 3 + 2 + 10 + 2 + 3 = 20 columns, as wide as the top row. The Russian pad is wider and
// defines its own bottom row instead.
QVector<LetterLayout::Place> bottomRow()
{
    return row(3, {{K::SwitchState, 0, 3}, {K::Comma, 3, 2}, {K::Space, 5, 10}, {K::Point, 15, 2}, {K::Enter, 17, 3}});
}

} // namespace

// The result points to a shared static layout that the caller must not delete. A null result means
// that the language has no layout, so callers have to test for it.
const LetterLayout *LetterLayout::forLanguage(QLocale::Language language)
{
    switch (language) {
    case QLocale::Czech:
    case QLocale::German:
    case QLocale::Polish:
        return &qwertz();
    case QLocale::Danish:
    case QLocale::Dutch:
    case QLocale::English:
    case QLocale::Finnish:
    case QLocale::Italian:
    case QLocale::NorwegianBokmal:
    case QLocale::Slovak:
    case QLocale::Spanish:
    case QLocale::Swedish:
    case QLocale::Turkish:
        return &qwerty();
    case QLocale::French:
        return &azerty();
    case QLocale::Russian:
        return &russian();
    // A new language needs a case above; until then it ends here and has no letter layout.
    default:
        return nullptr;
    }
}

// Unlike forLanguage(), this has an answer for a language without a layout: the default
// arrangement. The result therefore cannot tell whether a language is supported.
LetterLayout::Arrangement LetterLayout::arrangementFor(QLocale::Language language)
{
    const LetterLayout *layout = forLanguage(language);
    return layout ? layout->arrangement : Arrangement::Default;
}

// All three lists are built on the first call, whichever arrangement is asked for. They name
// slots, so a letter's position follows from the layout's rows as well. A key missing from a list
// has no place in that arrangement, as Rus0 to Rus6 in the first two.
const QVector<LetterLayout::Place> &LetterLayout::places(Arrangement arrangement)
{
    // The second row holds nine keys, 18 columns, and starts at column 1 to leave one column free
    // at each end. The third fills all 20: shift 3, seven letters 14, backspace 3.
    static const QVector<Place> standard = topRow()
        + row(1, {{K::A, 1, 2}, {K::S, 3, 2}, {K::D, 5, 2}, {K::F, 7, 2}, {K::G, 9, 2},
                  {K::H, 11, 2}, {K::J, 13, 2}, {K::K, 15, 2}, {K::L, 17, 2}})
        + row(2, {{K::Shift, 0, 3}, {K::Y, 3, 2}, {K::X, 5, 2}, {K::C, 7, 2}, {K::V, 9, 2},
                  {K::B, 11, 2}, {K::N, 13, 2}, {K::M, 15, 2}, {K::Backspace, 17, 3}})
        + bottomRow();
    // The second row has ten keys and starts at column 0. K::M stands before K::L because AZERTY
    // puts l on the slot M and m on the slot L, so the row ends k, l, m. With M gone from the
    // third row, backspace grows to five columns, 15 to 19.
    static const QVector<Place> french = topRow()
        + row(1, {{K::A, 0, 2}, {K::S, 2, 2}, {K::D, 4, 2}, {K::F, 6, 2}, {K::G, 8, 2},
                  {K::H, 10, 2}, {K::J, 12, 2}, {K::K, 14, 2}, {K::M, 16, 2}, {K::L, 18, 2}})
        + row(2, {{K::Shift, 0, 3}, {K::Y, 3, 2}, {K::X, 5, 2}, {K::C, 7, 2}, {K::V, 9, 2},
                  {K::B, 11, 2}, {K::N, 13, 2}, {K::Backspace, 15, 5}})
        + bottomRow();
    // This pad is 24 columns wide. Rus0 and Rus1 continue the top row at columns 20 to 23, the
    // second row holds twelve keys, and the third ends with backspace at 21 to 23. The bottom row
    // reaches the same width with a space key of 12 columns and an enter key of 5.
    static const QVector<Place> russian = topRow()
        + row(0, {{K::Rus0, 20, 2}, {K::Rus1, 22, 2}})
        + row(1, {{K::A, 0, 2}, {K::S, 2, 2}, {K::D, 4, 2}, {K::F, 6, 2}, {K::G, 8, 2}, {K::H, 10, 2},
                  {K::J, 12, 2}, {K::K, 14, 2}, {K::L, 16, 2}, {K::Rus2, 18, 2}, {K::Rus3, 20, 2}, {K::Rus4, 22, 2}})
        + row(2, {{K::Shift, 0, 3}, {K::Y, 3, 2}, {K::X, 5, 2}, {K::C, 7, 2}, {K::V, 9, 2}, {K::B, 11, 2},
                  {K::N, 13, 2}, {K::M, 15, 2}, {K::Rus5, 17, 2}, {K::Rus6, 19, 2}, {K::Backspace, 21, 3}})
        + row(3, {{K::SwitchState, 0, 3}, {K::Comma, 3, 2}, {K::Space, 5, 12}, {K::Point, 17, 2}, {K::Enter, 19, 5}});
    switch (arrangement) {
    case Arrangement::French:
        return french;
    case Arrangement::Russian:
        return russian;
    case Arrangement::Default:
        break;
    }
    // Reached for the default arrangement, and also for a value outside the enumerators.
    return standard;
}

// Computes the name from the key's numeric value and so depends on the order of PadKey: A to Z
// from 0 without gaps, then Rus0 to Rus6, then the remaining keys in the order of the array below.
// A value of 2 gives BTN_C, and Rus3 gives BTN_RUS3. Layout-specific names are not considered
// here.
QString LetterLayout::formName(PadKey key)
{
    const int index = int(key);
    if (index <= int(K::Z))
        return QStringLiteral("BTN_") + QChar(u'A' + index);
    if (index <= int(K::Rus6))
        return QStringLiteral("BTN_RUS%1").arg(index - int(K::Rus0));
    static const QString others[] = {
        QStringLiteral("BTN_Comma"), QStringLiteral("BTN_Point"), QStringLiteral("BTN_Space"),
        QStringLiteral("BTN_Shift"), QStringLiteral("BTN_SwitchState"), QStringLiteral("BTN_Backspace"),
        QStringLiteral("BTN_Enter"),
    };
    // The seven entries are indexed from K::Comma, so Comma is 0 and Enter must be 6. A key added
    // to this group needs its name at the same position, or the lookup returns a wrong name or
    // reads past the array.
    return others[index - int(K::Comma)];
}

} // namespace keyboard
