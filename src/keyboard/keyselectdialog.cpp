/*
 * Builds the popup of related characters for one letter and types the chosen one into the target.
 * A static table supplies the characters. The constructor turns the list for the requested case
 * into buttons and lays them out in two rows, shifted so that the popup fits the letter grid.
 * Finger moves, whether they reach the popup or are passed on by the keyboard, end in
 * underMouse(), which marks the key under the finger as down. A lift over that key runs
 * closeDialog(), and a lift elsewhere rejects the dialog.
 */
#include "keyboard/keyselectdialog.h"

#include "keyboard/keysupport.h"
#include "widgets/style.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

#include <cstdlib>
#include <vector>

namespace {

// One character and the key code sent with it. Both cases of a letter share a code, as with å and
// Å on Qt::Key_Aring, so the text is what tells them apart.
struct Character
{
    char16_t text;
    Qt::Key key;
};

// The letter first, then its alternatives in row order. A character outside
// Latin-1 has no key code of its own and carries that of its base letter
// ("œ" and "Œ" that of "ö").
struct Alternatives
{
    // The key code that alternativesOf() looks for; a letter without an entry here has no popup.
    Qt::Key letter;
    std::vector<Character> lower;
    // May differ in length from the lower-case list: s offers ß and š, S offers Š alone. The
    // popup's geometry therefore follows the list of the chosen case.
    std::vector<Character> upper;
};

const std::vector<Alternatives> &alternatives()
{
    static const std::vector<Alternatives> table = {
        {Qt::Key_A,
         {{u'a', Qt::Key_A}, {u'å', Qt::Key_Aring}, {u'ä', Qt::Key_Adiaeresis}, {u'ã', Qt::Key_Atilde},
          {u'â', Qt::Key_Acircumflex}, {u'á', Qt::Key_Aacute}, {u'à', Qt::Key_Agrave}, {u'æ', Qt::Key_AE}},
         {{u'A', Qt::Key_A}, {u'Å', Qt::Key_Aring}, {u'Ä', Qt::Key_Adiaeresis}, {u'Â', Qt::Key_Acircumflex},
          {u'Á', Qt::Key_Aacute}, {u'À', Qt::Key_Agrave}, {u'Æ', Qt::Key_AE}}},
        {Qt::Key_C,
         {{u'c', Qt::Key_C}, {u'ç', Qt::Key_Ccedilla}, {u'č', Qt::Key_C}},
         {{u'C', Qt::Key_C}, {u'Ç', Qt::Key_Ccedilla}, {u'Č', Qt::Key_C}}},
        {Qt::Key_D, {{u'd', Qt::Key_D}, {u'ď', Qt::Key_D}}, {{u'D', Qt::Key_D}, {u'Ď', Qt::Key_D}}},
        {Qt::Key_E,
         {{u'e', Qt::Key_E}, {u'è', Qt::Key_Egrave}, {u'ê', Qt::Key_Ecircumflex}, {u'ě', Qt::Key_E},
          {u'ë', Qt::Key_Ediaeresis}, {u'é', Qt::Key_Eacute}},
         {{u'E', Qt::Key_E}, {u'È', Qt::Key_Egrave}, {u'Ê', Qt::Key_Ecircumflex}, {u'Ě', Qt::Key_E},
          {u'Ë', Qt::Key_Ediaeresis}, {u'É', Qt::Key_Eacute}}},
        {Qt::Key_G, {{u'g', Qt::Key_G}, {u'ğ', Qt::Key_G}}, {{u'G', Qt::Key_G}, {u'Ğ', Qt::Key_G}}},
        {Qt::Key_I,
         {{u'i', Qt::Key_I}, {u'í', Qt::Key_Iacute}, {u'î', Qt::Key_Icircumflex}, {u'ï', Qt::Key_Idiaeresis},
          {u'ì', Qt::Key_Igrave}},
         {{u'I', Qt::Key_I}, {u'Í', Qt::Key_Iacute}, {u'Î', Qt::Key_Icircumflex}, {u'Ï', Qt::Key_Idiaeresis},
          {u'Ì', Qt::Key_Igrave}}},
        {Qt::Key_N,
         {{u'n', Qt::Key_N}, {u'ñ', Qt::Key_Ntilde}, {u'ň', Qt::Key_N}},
         {{u'N', Qt::Key_N}, {u'Ñ', Qt::Key_Ntilde}, {u'Ň', Qt::Key_N}}},
        {Qt::Key_O,
         {{u'o', Qt::Key_O}, {u'ó', Qt::Key_Oacute}, {u'ô', Qt::Key_Ocircumflex}, {u'ö', Qt::Key_Odiaeresis},
          {u'ø', Qt::Key_Ooblique}, {u'œ', Qt::Key_Odiaeresis}, {u'ò', Qt::Key_Ograve}},
         {{u'O', Qt::Key_O}, {u'Ó', Qt::Key_Oacute}, {u'Ö', Qt::Key_Odiaeresis}, {u'Ø', Qt::Key_Ooblique},
          {u'Œ', Qt::Key_Odiaeresis}, {u'Ò', Qt::Key_Ograve}}},
        {Qt::Key_R, {{u'r', Qt::Key_R}, {u'ř', Qt::Key_R}}, {{u'R', Qt::Key_R}, {u'Ř', Qt::Key_R}}},
        {Qt::Key_S,
         {{u's', Qt::Key_S}, {u'ß', Qt::Key_ssharp}, {u'š', Qt::Key_S}},
         {{u'S', Qt::Key_S}, {u'Š', Qt::Key_S}}},
        {Qt::Key_T, {{u't', Qt::Key_T}, {u'ť', Qt::Key_T}}, {{u'T', Qt::Key_T}, {u'Ť', Qt::Key_T}}},
        {Qt::Key_U,
         {{u'u', Qt::Key_U}, {u'ú', Qt::Key_Uacute}, {u'û', Qt::Key_Ucircumflex}, {u'ü', Qt::Key_Udiaeresis},
          {u'ù', Qt::Key_Ugrave}},
         {{u'U', Qt::Key_U}, {u'Ú', Qt::Key_Uacute}, {u'Û', Qt::Key_Ucircumflex}, {u'Ü', Qt::Key_Udiaeresis},
          {u'Ù', Qt::Key_Ugrave}}},
        {Qt::Key_Y, {{u'y', Qt::Key_Y}, {u'ý', Qt::Key_Yacute}}, {{u'Y', Qt::Key_Y}, {u'Ý', Qt::Key_Yacute}}},
        {Qt::Key_Z, {{u'z', Qt::Key_Z}, {u'ž', Qt::Key_Z}}, {{u'Z', Qt::Key_Z}, {u'Ž', Qt::Key_Z}}},
    };
    return table;
}

// Linear search by key code. The constructor and hasAlternatives() share it, so both agree on
// which letters have a popup. The result points into the static table and stays valid.
const Alternatives *alternativesOf(int keyCode)
{
    for (const Alternatives &entry : alternatives()) {
        if (entry.letter == keyCode)
            return &entry;
    }
    return nullptr;
}

// The middle column of the 20-column letter grid.
constexpr int MIDDLE_COLUMN = 9;
constexpr int KEY_SPACING = 1;
constexpr int PADDING = 5;

const QString POPUP_SHEET = QStringLiteral(
    "QToolButton {    background-color: %1;    border: none;    color:  %2;    font-size: %3px;    padding: %4px; }"
    "QToolButton:pressed {\t background-color: rgba(0,0,0,70);    border: none;    color:  %2;    font-size: %5px;"
    "    padding: %4px; }");

} // namespace

KeySelectDialog::KeySelectDialog(QWidget *target, int keyCode, bool upperCase, int column, int keyWidth, bool small,
                                 QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , _target(target)
    , _keyWidth(keyWidth)
{
    setModal(true);
    const int fontSize = small ? Style::FONTSIZE_25 : Style::FONTSIZE_30;
    // The first arg() call fills %1 and %2 together; each later one fills the lowest placeholder
    // left: %3 font size, %4 padding, %5 pressed font size. Multiplying before dividing keeps the
    // integer result useful: 30 * 5 / 6 gives 25, so the caption shrinks under the finger.
    setStyleSheet(POPUP_SHEET.arg(Style::BLUE_2.name(), Style::WHITE.name())
                      .arg(fontSize)
                      .arg(PADDING)
                      .arg(fontSize * 5 / 6));

    const Alternatives *entry = alternativesOf(keyCode);
    Q_ASSERT(entry);
    // Where assertions are compiled out, a letter without an entry leaves _baseKey null and the
    // alternatives empty, which is why later code tests _baseKey.
    if (entry) {
        const std::vector<Character> &characters = upperCase ? entry->upper : entry->lower;
        for (const Character &character : characters) {
            QToolButton *key = setupToolButton(character.key, QString(QChar(character.text)));
            // The first character of the list is the letter itself and becomes the base key; the
            // rest form the upper row in table order.
            if (_baseKey)
                _alternatives << key;
            else
                _baseKey = key;
        }
    }

    _alternativesRow = new QHBoxLayout;
    _alternativesRow->setContentsMargins(0, 0, 0, 0);
    _alternativesRow->setSpacing(KEY_SPACING);
    for (QToolButton *key : qAsConst(_alternatives))
        _alternativesRow->addWidget(key);
    _baseRow = new QHBoxLayout;
    _baseRow->setContentsMargins(0, 0, 0, 0);
    _baseRow->setSpacing(KEY_SPACING);
    // Needs the filled list of alternatives for its count and an existing _baseRow, because it
    // adds the spacing and then the base key to that row.
    calculateButtonShift(column);
    _rows = new QVBoxLayout(this);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(KEY_SPACING);
    _rows->addLayout(_alternativesRow);
    _rows->addLayout(_baseRow);
}

bool KeySelectDialog::hasAlternatives(int keyCode)
{
    return alternativesOf(keyCode) != nullptr;
}

// A placing measure, not the popup's real width once a shift applies. With 6 alternatives, 40 px
// keys and a shift of 120, the upper row is 40 + 5 * 41 = 245 px wide, but the result is 365. The
// left edge then belongs about 162 px left of the held key.
int KeySelectDialog::dialogWidth() const
{
    const int count = _alternatives.size();
    return _keyWidth + (count - 1) * (_keyWidth + KEY_SPACING) + _shift;
}

void KeySelectDialog::mouseMoveEventParent(QMouseEvent *event)
{
    underMouse(event->globalPos());
}

void KeySelectDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // Lifted beside every character: nothing is typed.
    event->accept();
    reject();
}

void KeySelectDialog::mouseMoveEvent(QMouseEvent *event)
{
    underMouse(event->globalPos());
    QDialog::mouseMoveEvent(event);
}

// The base key is put down by hand, since the press that opened the popup went to another widget.
// The first finger move hands the marking over to underMouse().
void KeySelectDialog::showEvent(QShowEvent *event)
{
    // Lifting the finger without moving types the letter itself.
    if (_baseKey)
        _baseKey->setDown(true);
    QDialog::showEvent(event);
}

QToolButton *KeySelectDialog::setupToolButton(Qt::Key key, const QString &text)
{
    auto *button = new QToolButton(this);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(_keyWidth, _keyWidth);
    // The lambda holds its own copies of key and text, so each button types its own character.
    connect(button, &QAbstractButton::released, this, [this, key, text] { closeDialog(key, text); });
    return button;
}

// Sends a key press without a release or modifier; the case is carried by the text. If the target
// was destroyed while the popup was open, _target is null, sendKey() does nothing and the popup
// still closes.
void KeySelectDialog::closeDialog(Qt::Key key, const QString &text)
{
    keyboard::sendKey(_target, QEvent::KeyPress, key, Qt::NoModifier, text);
    accept();
}

// Works in grid columns, where a letter key spans two. A row of n keys centred on the held key
// reaches n - 1 columns beyond it on either side, and overhang is the part of that which finds no
// room.
void KeySelectDialog::calculateButtonShift(int column)
{
    const int count = _alternatives.size();
    // Columns between the held key and the nearer end: column 1 gives 1, column 16 gives 9 - 7 =
    // 2.
    const int distanceToEdge = MIDDLE_COLUMN - std::abs(MIDDLE_COLUMN - column);
    const int overhang = (count - 1) - distanceToEdge;
    // A row that would reach past an end of the pad moves toward the middle;
    // the spacing keeps the base key over the held key.
    if (overhang > 0) {
        // Centring the base key in the remaining width halves the shift, so one key width here
        // moves the row by one column. For o at column 16 with 6 alternatives, overhang is 5 - 2 =
        // 3 and the shift is 3 key widths; left of the middle the sign is negative.
        _shift = column > MIDDLE_COLUMN ? overhang * _keyWidth : -overhang * _keyWidth;
        _baseRow->addSpacing(_shift);
    }
    if (_baseKey)
        _baseRow->addWidget(_baseKey);
}

// A QAbstractButton answers a release only while it is down, so this marking also decides what a
// lift types. Visiting all keys clears the one the finger has left.
void KeySelectDialog::underMouse(const QPoint &globalPosition)
{
    QList<QToolButton *> keys = _alternatives;
    if (_baseKey)
        keys.prepend(_baseKey);
    for (QToolButton *key : qAsConst(keys))
        key->setDown(key->rect().contains(key->mapFromGlobal(globalPosition)));
}
