/*
 * Turns style-sheet templates with numbered markers into finished Qt style sheets. The constants
 * are built once, during static initialisation and from top to bottom, each by sheet(), which
 * names the colours and lets fillMarkers() put them in; larger sheets are joined from finished
 * smaller ones. Since Qt lets the later of two equally specific rules win, the order of the joined
 * pieces is part of the result. The functions at the end build sheets at call time for values that
 * vary, such as padding or a pressed state, and one of them fades a pixmap.
 */
#include "widgets/style.h"

#include <QPainter>
#include <QPixmap>

#include <initializer_list>

namespace {

// Puts the k-th value in place of every marker %k, in one pass over the
// template, so that text put in is never searched for markers again.
QString fillMarkers(const QString &text, const QStringList &values)
{
    QString result;
    // Only a size hint: a colour name has 7 characters and replaces a marker of at least 2. A
    // marker used many times may still make the string grow.
    result.reserve(text.size() + 8 * values.size());
    for (int i = 0; i < text.size(); ++i) {
        // The length test comes before at(i + 1), so a percent sign at the very end of the
        // template is copied and never read past. A percent sign without a digit after it is plain
        // text too.
        if (text.at(i) == QLatin1Char('%') && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            int end = i + 1;
            // Takes all digits that follow, so %12 means marker 12 and not marker 1 followed by a
            // 2. A template therefore cannot place a literal digit directly behind a marker.
            while (end < text.size() && text.at(end).isDigit())
                ++end;
            // For "%12;" at i = 0, end is 3 and the two characters from index 1 give k = 12. A
            // number too large for int makes toInt() return 0, which the range check below
            // refuses.
            const int k = text.midRef(i + 1, end - i - 1).toInt();
            // Markers count from 1, the list from 0. A marker without a value, such as %0 or %7
            // with six values, is left in the text as it stands.
            if (k >= 1 && k <= values.size()) {
                result += values.at(k - 1);
                // The loop's own ++i follows, so i stops on the last digit: for "%1;" starting at
                // 10, end is 12, i becomes 11 and the next round reads the semicolon at 12.
                i = end - 1;
                continue;
            }
        }
        // An unfilled marker also ends up here: its percent sign is copied now, and its digits
        // follow as ordinary characters in the next rounds.
        result += text.at(i);
    }
    return result;
}

// A sheet from its template and the colours of its markers; colours enter as
// #rrggbb, so a sheet never carries alpha.
QString sheet(const char *text, std::initializer_list<QColor> colours = {})
{
    // The position in the colour list is the marker number: the first colour fills %1, the second
    // %2. Inserting a colour in the middle of a list shifts the markers behind it.
    QStringList names;
    names.reserve(int(colours.size()));
    for (const QColor &colour : colours)
        names << colour.name();
    // Templates are read as Latin-1, one character per byte, so they should stay plain ASCII. With
    // the default empty list the text passes through unchanged.
    return fillMarkers(QString::fromLatin1(text), names);
}

} // namespace

// The sheets are defined in the order they are built: a sheet that contains
// others follows them.

const QString Style::CSS_PROCESSTABLE = sheet(R"(
QTableView { font-size: 44px; color: %1; background-color: %2; border: none; }
QTableView::item { background-color: %2; }
QHeaderView { font-size: 16px; color: %1; background-color: %3; padding-bottom: 5px; }
QHeaderView QToolButton { border: none; border-radius: 5px; background-color: %3; }
QToolButton { border: none; border-radius: 5px; background-color: %2; }
)", {BLACK, GREY, GREY_3});

// Text and background are the same BLACK on GREY as the cells of CSS_PROCESSTABLE, and there is no
// border, so an open editor blends into its cell. Change the two together.
const QString Style::CSS_PROCESSTABLE_EDITOR = sheet(R"(
QLineEdit { color: %1; background-color: %2; border: none; font-size: 28px; }
)", {BLACK, GREY});

// QLabel derives from QFrame and type selectors also match subclasses, so the QFrame rule paints
// the labels BLUE as well. BTN_Close has that same BLUE as fill and border, which leaves only its
// content visible on the frame; its id outranks the general QToolButton rule.
const QString Style::CSS_PROCESSTABLESELECTOR = sheet(R"(
QWidget { border-radius: 15px; background-color: %1; }
QFrame { background-color: %2; }
QLabel { color: %3; font-size: 20px; }
QLabel#LB_Step { color: %3; font-size: 24px; }
QLineEdit { color: %4; font-size: 28px; background-color: %2; }
QLineEdit::disabled { color: %5; }
QToolButton { background-color: %5; border: 1px solid %2; color: %4; }
QToolButton#BTN_Close { background-color: %2; border: 1px solid %2; color: %3; }
)", {GREY, BLUE, GREY_3, WHITE, BLUE_2});

// The sections need a rule of their own: QHeaderView colours the header as a whole, while the
// section rule paints each header cell and removes its border.
const QString Style::CSS_BENDTABLE = sheet(R"(
QTableView { font-size: 21px; color: %1; background-color: %2; border: none; }
QTableView::item { background-color: %2; }
QHeaderView { font-size: 16px; color: %1; background-color: %2; }
QHeaderView::section { background-color: %2; border: none; }
)", {GREY_3, BLUE_2});

// The editor's border takes the text colour %1, so a single entry in the list changes both.
const QString Style::CSS_BENDTABLEDELEGATE = sheet(R"(
QLineEdit { color: %1; background-color: %2; border: 1px solid %1; }
QPushButton { background-color: %2; color: %1; padding: 0px; }
)", {WHITE, BLUE_2});

// The QWidget selector matches every widget below the one that carries the sheet, not just the
// panel itself.
const QString Style::CSS_MATERIALPROPERTIES = sheet(R"(
QWidget { background-color: %1; color: %2; }
)", {GREY, BLUE});

const QString Style::CSS_BUTTON_BLUE = sheet(R"(
QPushButton { background-color: %1; color: %2; font-size: 21px; padding: 20px; }
QPushButton::disabled { color: %3; }
)", {BLUE_2, WHITE, BLUE_3});

// The pressed effect is made with padding alone: left and top go from 0 to 4px and push the
// content towards the lower right.
const QString Style::CSS_BUTTON_TRANSPARENT = sheet(R"(
QToolButton { background: transparent; border: none; color: %1; padding: 0px; }
QToolButton:pressed { padding-left: 4px; padding-top: 4px; }
)", {BLACK});

// A pressed button keeps 20px on the right and bottom and gets 24px on the left and top, so its
// label moves while the finger is down. The dialog's border has the BLUE_2 of the buttons.
const QString Style::CSS_MESSAGEDIALOG = sheet(R"(
QDialog { background-color: %1; border: 2px solid %2; }
QLabel { background-color: %1; color: %3; font-size: 21px; padding: 20px; }
QPushButton { background-color: %2; border: none; color: %1; font-size: 21px; padding: 20px 20px 20px 20px; }
QPushButton::disabled { color: %4; }
QPushButton::pressed { padding-left: 24px; padding-top: 24px; }
)", {WHITE, BLUE_2, BLACK, BLUE_3});

// Uses the same colours as CSS_MESSAGEDIALOG, but labels have no padding, and there are rules for
// a group box and a progress bar. The bar's text is centred and WHITE.
const QString Style::CSS_UPDATEDIALOG = sheet(R"(
QDialog { background-color: %1; border: 2px solid %2; }
QLabel { background-color: %1; color: %3; font-size: 21px; padding: 0px; }
QGroupBox { background-color: %1; padding: 5px 0px 0px 0px; }
QProgressBar { color: %1; text-align: center; }
QPushButton { background-color: %2; border: none; color: %1; font-size: 21px; padding: 20px 20px 20px 20px; }
QPushButton::disabled { color: %4; }
QPushButton::pressed { padding-left: 24px; padding-top: 24px; }
)", {WHITE, BLUE_2, BLACK, BLUE_3});

// The QWidget rule gives children without a rule of their own the dialog's WHITE. The border
// stands in the QDialog rule, because in the QWidget rule every child would get one.
const QString Style::CSS_PROFILEINFODIALOG = sheet(R"(
QWidget { background-color: %1; }
QDialog { background-color: %1; border: 2px solid %2; }
QLabel { background-color: %1; color: %3; font-size: 21px; }
QPushButton { background-color: %2; border: none; color: %1; font-size: 21px; padding: 20px 20px 20px 20px; }
QPushButton::disabled { color: %4; }
QPushButton::pressed { padding-left: 24px; padding-top: 24px; }
)", {WHITE, BLUE_2, BLACK, BLUE_3});

// Also the first part of CSS_LEGALMODE, so a change here shows there too. Selected text in a line
// edit swaps to WHITE on BLUE_2, the colour of the field's border.
const QString Style::CSS_FULL_SCREEN_DIALOG = sheet(R"(
QWidget { background-color: %1; }
QDialog { background-color: %1; }
QPushButton { background-color: %2; border: none; color: %3; font-size: 21px; padding: 20px; }
QPushButton::disabled { color: %4; }
QPushButton::pressed { padding-left: 24px; padding-top: 24px; }
QLineEdit { background-color: %3; border: 2px solid %2; color: %5; font-size: 21px; padding: 16px 16px 16px 16px; selection-background-color: %2; selection-color: %3; }
QLabel { color: %5; font-size: 21px; padding: 0px 0px 0px 0px; }
)", {GREY, BLUE_2, WHITE, BLUE_3, BLUE});

// The widget named contentWidget becomes GREY on an otherwise BLUE dialog; its id makes that rule
// stronger than the QWidget rule, whatever their order.
const QString Style::CSS_FULL_SCREEN_DIALOG_BLUE = sheet(R"(
QWidget { background-color: %1; }
QWidget#contentWidget { background-color: %2; margin: 0px; padding: 0px; }
QDialog { background-color: %1; }
QPushButton { background-color: %3; border: none; color: %4; font-size: 21px; padding: 20px; }
QPushButton::disabled { color: %5; }
QPushButton::pressed { padding-left: 4px; padding-top: 4px; }
QLineEdit { background-color: %4; border: 2px solid %3; color: %1; font-size: 21px; padding: 16px 16px 16px 16px; selection-background-color: %3; selection-color: %4; }
QLabel { color: %1; font-size: 21px; }
QToolButton { background-color: %3; border-radius: 0px; border: none; }
QToolButton::pressed { padding-left: 4px; padding-top: 4px; }
)", {BLUE, GREY, BLUE_2, WHITE, BLUE_3});

// The property stateHint chooses the border: 1 gives GREEN_10, 2 gives RED, and other values keep
// BLUE_2. Qt does not evaluate property selectors again by itself, so a widget already shown must
// be re-polished after the property changes. For the widget named colorselector the id lets
// padding 0 win over the general 10px, and its 48px icons fill the 48px rows. A left offset of
// -8px moves the arrow area in from the right edge.
const QString Style::CSS_COMBOBOX = sheet(R"(
QComboBox, QComboBox QAbstractItemView { background: %1; border: 2px solid %2; selection-background-color: %2; selection-color: %1; color: %3; padding-left: 10px; padding-right: 10px; font-size: 21px; }
QComboBox[stateHint="1"] { border: 2px solid %4; }
QComboBox[stateHint="2"] { border: 2px solid %5; }
QComboBox::disabled { background-color: %6; selection-background-color: %6; }
QComboBox QAbstractItemView { padding: 10px; }
QComboBox#colorselector, QComboBox#colorselector QAbstractItemView { padding: 0px; icon-size: 48px; }
QComboBox::down-arrow { background-color: none; image: url(:/Icons/resources/icons/DrowDownArrow.svg); }
QComboBox::down-arrow::disabled { background-color: none; image: url(:/Icons/resources/icons/DrowDownArrow.svg); }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: right center; background-color: %1; border: none; color: %3; left: -8px; }
QComboBox::drop-down::disabled { subcontrol-origin: padding; subcontrol-position: right center; background-color: %6; border: none; left: -8px; }
QListView::item { height: 48px; }
QListView::item:hover { background-color: %2; color: %1; }
)", {WHITE, BLUE_2, BLUE, GREEN_10, RED, GREY});

// The indicator measures 50px here, against 40px in CSS_APPLICATION, and is placed from the
// border's edge, not from inside it. Disabled and checked together form a more specific selector
// than checked alone, so the grey image wins for a locked box.
const QString Style::CSS_CHECKBOX = sheet(R"(
QCheckBox { background-color: %1; border: 2px solid %2; border-radius: 0px; spacing: 0px; }
QCheckBox::indicator { subcontrol-origin: border; subcontrol-position: top left; width: 50px; height: 50px; }
QCheckBox::indicator:checked { image: url(:/Icons/resources/icons/ok_blue.png); }
QCheckBox::indicator:disabled:checked { image: url(:/Icons/resources/icons/ok_grey.png); }
QCheckBox::indicator:unchecked { image: url(:/Icons/resources/icons/Minus_selected.svg); }
QCheckBox::indicator::disabled:unchecked { image: url(:/Icons/resources/icons/Minus_selected.svg); }
)", {WHITE, BLUE_2});

// Same colour list and same stateHint values as CSS_COMBOBOX, so that both kinds of field signal a
// state alike; keep the two in step. The re-polish after a change of the property applies here as
// well.
const QString Style::CSS_LINEEDIT = sheet(R"(
QLineEdit { background-color: %1; border: 2px solid %2; color: %3; font-size: 21px; padding: 8px; selection-background-color: %2; selection-color: %1; }
QLineEdit[stateHint="1"] { border: 2px solid %4; }
QLineEdit[stateHint="2"] { border: 2px solid %5; }
QLineEdit::disabled { background-color: %6; }
)", {WHITE, BLUE_2, BLUE, GREEN_10, RED, GREY});

// A complete replacement for CSS_LINEEDIT, with RED for border, text and selection. It has no
// stateHint rules, so that property has no effect under this sheet.
const QString Style::CSS_LINEEDIT_ERROR = sheet(R"(
QLineEdit { background-color: %1; border: 2px solid %2; color: %2; font-size: 21px; padding: 8px; selection-background-color: %2; selection-color: %1; }
QLineEdit::disabled { background-color: %3; }
)", {WHITE, RED, GREY});

// Of the 16px width, a 4px border on either side has the colour of the groove, so the handle
// appears 16 - 4 - 4 = 8px wide. Zero-sized add-line and sub-line parts remove the arrow buttons.
// The sheets for the explorer, the tree, table and list views and CSS_APPLICATION copy this text,
// so it must be defined before them.
const QString Style::CSS_SCROLLBAR = sheet(R"(
QScrollBar:vertical { border-width: 0px 4px 0px 4px; border-style: solid; border-color: %1; background: %1; width: 16px; }
QScrollBar::handle:vertical { background: %2; min-height: 16px; }
QScrollBar::add-line:vertical { border: none; background: none; height: 0px; subcontrol-position: top; subcontrol-origin: margin; }
QScrollBar::sub-line:vertical { border: none; background: none; height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
QScrollBar::add-page:vertical { border: none; background: none; height: 0px; subcontrol-position: top; subcontrol-origin: margin; }
QScrollBar::sub-page:vertical { border: none; background: none; height: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
QScrollBar:horizontal { border-width: 4px 0px 4px 0px; border-style: solid; border-color: %1; background: %1; height: 16px; }
QScrollBar::handle:horizontal { background: %2; min-width: 16px; }
QScrollBar::add-line:horizontal { border: none; background: none; width: 0px; subcontrol-position: top; subcontrol-origin: margin; }
QScrollBar::sub-line:horizontal { border: none; background: none; width: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
QScrollBar::add-page:horizontal { border: none; background: none; width: 0px; subcontrol-position: top; subcontrol-origin: margin; }
QScrollBar::sub-page:horizontal { border: none; background: none; width: 0px; subcontrol-position: bottom; subcontrol-origin: margin; }
)", {GREY, BLUE_2});

// The item views and the explorer carry the scroll-bar rules themselves, so
// that they look the same wherever they are placed.
const QString Style::CSS_PAVRIKEXPLORER = sheet(R"(
QWidget { background-color: %1; }
QFrame { border: none; }
QLabel { color: %2; font-size: 26px; }
)", {GREY, BLUE_2}) + CSS_SCROLLBAR + sheet(R"(
QToolButton { background-color: %1; color: %2; font-size: 16px; border: none; }
QToolButton::disabled { color: %3; }
)", {BLUE_2, WHITE, BLUE_3});

// Widths are listed as top, right, bottom, left, so only the right and bottom edges get a 4px
// line. The rule applies only to a view whose object name is smallSequenceView.
const QString Style::CSS_SMALL_SEQUENCE_VIEW = sheet(R"(
QGraphicsView#smallSequenceView { border-color: %1; border-style: solid; border-width: 0px 4px 4px 0px; background-color: %2; }
)", {BLUE, WHITE});

// Joined from three pieces: the tree's own rules, the scroll bars, and a last piece without
// colours that shrinks the arrows to nothing.
const QString Style::CSS_TREEVIEW = sheet(R"(
QTreeView { background-color: %1; border-style: solid; border-color: %1; font-size: 21px; }
QTreeView::corner { background: none; border: none; }
)", {GREY}) + CSS_SCROLLBAR + sheet(R"(
QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { border: none; background: none; width: 0px; height: 0px; }
)");

// The bar is chosen by its object name; buttons and labels are transparent, so the bar's GREY
// shows through them.
const QString Style::CSS_BUTTON_BAR = sheet(R"(
QWidget#buttonBar { border: none; background-color: %1; }
QToolButton { border: none; background-color: transparent; color: %2; }
QLabel { border: none; background-color: transparent; color: %2; }
)", {GREY, BLUE});

// Markers are filled piece by piece, so the same number can mean different colours: %2 is BLUE_5
// in the first piece and BLACK in the last. Each header section draws a 1px line at its left and
// bottom; the first section drops the left one, so that lines stand only between columns.
const QString Style::CSS_TABLEVIEW = sheet(R"(
QTableView { background-color: %1; border-style: solid; border-color: %1; selection-background-color: %2; selection-color: %1; }
QTableView::corner { background: none; border: none; }
QComboBox { background-color: %1; selection-background-color: %2; selection-color: %1; }
)", {GREY, BLUE_5}) + CSS_SCROLLBAR + sheet(R"(
QScrollBar::up-arrow:vertical,QScrollBar::down-arrow:vertical, QScrollBar::left-arrow:horizontal,QScrollBar::right-arrow:horizontal { border: none; background: none; width: 0px; height: 0px; }
QHeaderView::section { background-color: %1; border-style: solid; border-color: %2; border-top-width: 0px; border-bottom-width: 1px; border-left-width: 1px; border-right-width: 0px; color: %3; }
QHeaderView::section::first { background-color: %1; border-style: solid; border-color: %2; border-top-width: 0px; border-bottom-width: 1px; border-left-width: 0px; border-right-width: 0px; color: %3; }
)", {GREY, BLACK, BLUE_2});

// Unlike the tree sheet, this one sets selection colours itself: WHITE text on BLUE_2.
const QString Style::CSS_LISTVIEW = sheet(R"(
QListView { background-color: %1; border-style: solid; border-color: %1; font-size: 28px; selection-background-color: %2; selection-color: %3; }
QListView::corner { background: none; border: none; }
)", {GREY, BLUE_2, WHITE}) + CSS_SCROLLBAR + sheet(R"(
QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical, QScrollBar::left-arrow:horizontal, QScrollBar::right-arrow:horizontal { border: none; background: none; width: 0px; height: 0px; }
)");

// Labels placed on the view are transparent, so the drawing behind them stays visible.
const QString Style::CSS_GRAPHICS_VIEW = sheet(R"(
QGraphicsView { border: none; background-color: %1; }
QLabel { background-color: transparent; }
)", {GREY});

// The selector is the class name that Qt's meta-object reports. Renaming the class without
// changing this text makes the rule stop matching, with no error.
const QString Style::CSS_TILEDVIEWWIDGET = sheet(R"(
TiledViewWidget { border: none; background-color: %1; }
)", {GREY});

// Tool buttons get the colours, while the QWidget rule only squares the corners.
const QString Style::CSS_HOMEMODE = sheet(R"(
QWidget { border-radius: 0px; }
QToolButton { background-color: %1; color: %2; }
)", {BLUE, WHITE});

// Starts from the finished CSS_FULL_SCREEN_DIALOG and adds to it. The second QPushButton rule sets
// just the corner radius, so colours, font and padding of the first one stay in force.
const QString Style::CSS_LEGALMODE = CSS_FULL_SCREEN_DIALOG + sheet(R"(
QPushButton { border-radius: 0px; }
QTabWidget { border: none; }
QToolButton { color: %1; font-size: 25px; padding: 10px; }
QToolButton:disabled { color: %2; }
)", {BLACK, GREEN});

// The QFrame rule also reaches labels, and LB_Logo leaves it through its id. The top margin of the
// group boxes makes room for their titles. The two appended sheets already have their colours in
// place, so their former markers cannot mix with the six used here.
const QString Style::CSS_CONFIGURATIONMODE = sheet(R"(
QFrame { background-color: %1; }
QGroupBox { border: 1px solid %2; color: %3; font-size: 22px; margin-top: 16px; padding: 10px 0px 0px 0px; }
QToolButton { background-color: none; color: %4; border: none; }
QLabel { color: %5; font-size: 16px; }
QLabel#LB_Logo { background-color: %6; border: none; }
QCheckBox { background-color: %1; color: %5; font-size: 16px; }
QRadioButton { background-color: %1; color: %5; font-size: 16px; }
QCheckBox::indicator { width: 40px; height: 40px; }
QCheckBox::indicator:checked { image: url(:/Icons/resources/icons/ok_inv.png); }
QCheckBox::indicator:unchecked { image: url(:/Icons/resources/icons/cancel_inv.png); }
QRadioButton::indicator { width: 40px; height: 40px; }
QRadioButton::indicator:checked { image: url(:/Icons/resources/icons/ok_inv.png); }
QRadioButton::indicator:unchecked { image: url(:/Icons/resources/icons/cancel_inv.png); }
)", {GREY, GREY_3, BLUE_2, WHITE, BLACK, BLUE}) + CSS_COMBOBOX + CSS_LINEEDIT;

// Tool buttons have a radius of 20px, except BTN_Home, whose id brings it down to 5px. The status
// labels and their _fill partners share one rule and so start with the same BLUE.
const QString Style::CSS_HANDMODE = sheet(R"(
QFrame { background-color: %1; }
QLabel#LB_BG, QLabel#LB_CB, QLabel#LB_BB,QLabel#LB_BG_Icon, QLabel#LB_CB_Icon, QLabel#LB_BB_Icon { background-color: %1; color: %2; font-size: 42px; }
QLabel#LB_BG_status, QLabel#LB_BG_status_fill,QLabel#LB_BB_status, QLabel#LB_BB_status_fill ,QLabel#LB_CB_status, QLabel#LB_CB_status_fill { background-color: %3; }
QToolButton { border-radius: 20px; }
QToolButton#BTN_Home { border-radius: 5px; }
)", {GREY, BLUE_2, BLUE});

// A checked button differs by its GREEN text alone; the background stays BLUE.
const QString Style::CSS_REFERENCINGMODE = sheet(R"(
QToolButton { background-color: %1; border-radius: 5px; color: %2; font-size: 16px; }
QToolButton::checked { color: %3; }
)", {BLUE, WHITE, GREEN});

// The start and hold buttons have a 5px border in their own fill colour, which looks like a larger
// button, not like a frame. Their ids outrank the 1px BLUE_5 border of the general rule. A button
// added to this group must be named in both long selectors.
const QString Style::CSS_REFERENCEGENERAL = sheet(R"(
QWidget { background-color: %1; }
QToolButton { background-color: %1; border: 1px solid %2; color: %3; }
QToolButton:pressed { padding-left: 4px; padding-top: 4px; }
QToolButton#BTN_BbClose,QToolButton#BTN_Done,QToolButton#BTN_Error { background-color: %1; border: none; border-radius: 10px; }
QToolButton#BTN_BbReferenceStart:pressed,QToolButton#BTN_BbReferenceHold:pressed,QToolButton#BTN_CbReferenceStart:pressed,QToolButton#BTN_CbReferenceHold:pressed,QToolButton#BTN_BgReferenceStart:pressed { padding-left: 4px; padding-top: 4px; }
QToolButton#BTN_BbReferenceStart,QToolButton#BTN_BbReferenceHold,QToolButton#BTN_CbReferenceStart,QToolButton#BTN_CbReferenceHold,QToolButton#BTN_BgReferenceStart { background-color: %4; border: 5px solid %4; border-radius: 10px; }
QTextBrowser { border: none; }
QLabel { color: %2; font-size: 16px; }
)", {GREY, BLUE_5, BLACK, BLUE_2});

// CSS_LINEEDIT sets 21px, and the last piece raises that to 28px. Both selectors are plain
// QLineEdit, so the later one wins; moving the last piece in front of CSS_LINEEDIT would bring the
// small font back. The two labels LB_LeftIs and LB_RightIs get a fill, border and padding like
// those of a field.
const QString Style::CSS_REFERENCINGADJUSTMENT = sheet(R"(
QWidget { background-color: %1; }
QFrame#line { border: none; background-color: %2; }
QGroupBox { background-color: %1; border: 1px solid %2; color: %3; font-size: 21px; margin-top: 16px; padding: 10px 0px 0px 0px; }
QLabel { color: %4; font-size: 28px; }
QLabel#LB_LeftIs, QLabel#LB_RightIs { background-color: %5; border: 2px solid %6; color: %7; padding: 8px; }
QLabel#LB_Title,QLabel#LB_LeftTitle,QLabel#LB_RightTitle { color: %6; }
QToolButton { font-size: 28px; background-color: %6; border: none; border-radius: 10px; }
QToolButton:pressed { padding-left: 4px; padding-top: 4px; }
QToolButton#BTN_SynchronousOnOff { background-color: %1; border: none; }
)", {GREY, GREY_3, BLUE, BLUE_5, BLUE_3, BLUE_2, WHITE}) + CSS_LINEEDIT + sheet(R"(
QLineEdit { font-size: 28px; }
)");

// Common start of the three service sheets that follow, so it must be defined before them and
// changes show in all three. BTN_Home is coloured by id and thus keeps BLUE even where a later
// piece recolours all tool buttons.
const QString Style::CSS_SERVICEMODE_BASE = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QLabel { color: %2; font-size: 21px; }
QGroupBox { background-color: %1; }
QToolButton#BTN_Home { background-color: %3; border-radius: 5px; }
)", {GREY, BLUE_5, BLUE}) + CSS_COMBOBOX + CSS_LINEEDIT;

// The named group box gets a frame and a title colour; other group boxes keep the plain GREY of
// the base sheet.
const QString Style::CSS_SERVICEMODE_REMOTECONTROL = CSS_SERVICEMODE_BASE + sheet(R"(
QGroupBox#GB_RemoteControl { background-color: %1; border: 1px solid %2; color: %3; font-size: 21px; margin-top: 16px; padding: 10px 0px 0px 0px; }
QToolButton#BTN_Start,QToolButton#BTN_Stop { background-color: %4; color: %2; font-size: 16px; border-radius: 10px; padding: 5px 20px 5px 20px; }
)", {GREY, GREY_3, BLUE, BLUE_2});

// The checked and disabled rules are equally specific, so a button that is both takes the later
// one and shows GREY_2, not GREEN_3. The order of these lines matters.
const QString Style::CSS_SERVICEMODE_BROWSER = CSS_SERVICEMODE_BASE + sheet(R"(
QToolButton { background: %1; color: %2; }
QToolButton::checked { color: %3; }
QToolButton::disabled { color: %4; }
)", {GREY, BLACK, GREEN_3, GREY_2});

// GB_Web has the same frame, title and spacing as GB_RemoteControl in the sheet above, so change
// both to keep the service pages alike.
const QString Style::CSS_SERVICEMODE_SETTINGS = CSS_SERVICEMODE_BASE + sheet(R"(
QGroupBox#GB_Web { background-color: %1; border: 1px solid %2; color: %3; font-size: 21px; margin-top: 16px; padding: 10px 0px 0px 0px; }
)", {GREY, GREY_3, BLUE});

// Sets only the corner radius of BTN_Home; its colours have to come from another sheet that
// applies to the button. There are no markers, so no colour list is passed.
const QString Style::CSS_PARAMETER = sheet(R"(
QToolButton#BTN_Home { border-radius: 5px; }
)");

// PressableLabel has the fill, border, text colour and font size of CSS_LINEEDIT, including GREY
// when disabled, so it looks like an input field. The labels for date and time undo this by id and
// appear as plain text. The QPushButton rule is limited to buttons inside a group box.
const QString Style::CSS_PARAMETER_PROGRAM = sheet(R"(
QWidget { background-color: %1; }
QGroupBox QPushButton { color: %2; font-size: 22px; background-color: none; }
QLabel { color: %2; font-size: 22px; }
QLabel::disabled { color: %3; }
QToolButton { color: %2; font-size: 22px; background-color: none; }
QToolButton#BTN_ParameterGeneral,QToolButton#BTN_ParameterLanguage,QToolButton#BTN_ParameterDatabase,QToolButton#BTN_ParameterExplorer,QToolButton#BTN_ParameterInput,QToolButton#BTN_ParameterNetwork,QToolButton#BTN_ParameterJobData,QToolButton#BTN_ParameterDateTime { background-color: %1; color: %4; font-size: 16px; }
QToolButton::disabled { color: %3; }
QCheckBox::disabled { color: %3; }
PressableLabel { background-color: %5; border: 2px solid %6; color: %7; font-size: 21px; selection-background-color: %6; selection-color: %5; }
PressableLabel::disabled { background-color: %1; }
PressableLabel#LB_CurrentDate,PressableLabel#LB_CurrentTime { color: %2; font-size: 22px; background-color: none; border: none; }
)", {GREY, BLUE_5, GREY_3, BLACK, WHITE, BLUE_2, BLUE}) + CSS_COMBOBOX + CSS_LINEEDIT;

// Here the text colour alone tells enabled buttons (BLACK) from disabled ones (GREEN); no rule
// changes their background.
const QString Style::CSS_PARAMETER_LIST = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QToolButton::enabled { color: %2; }
QToolButton::disabled { color: %3; }
)", {GREY, BLACK, GREEN});

// Buttons have the GREY of the panel, so at rest only their caption and icon stand out.
const QString Style::CSS_PARAMETER_TOOLS = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QLabel { color: %2; font-size: 22px; }
QToolButton { background-color: %1; color: %3; font-size: 22px; border-radius: 5px; }
QToolButton::disabled { color: %4; }
)", {GREY, BLUE_2, BLACK, GREEN});

// In contrast to CSS_PARAMETER_TOOLS, the buttons are filled with BLUE_2 and carry WHITE text at
// 16px.
const QString Style::CSS_PARAMETER_UPDATE = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QLabel { color: %2; font-size: 22px; }
QToolButton { background-color: %3; border-radius: 10px; color: %4; font-size: 16px; }
)", {GREY, BLUE_5, BLUE_2, WHITE});

// Padding is listed as top, right, bottom, left: the path labels start their text at 76px, which
// is 60px more than the other sides have. The appended CSS_COMBOBOX brings a 48px height for list
// items; it joins the padding rule for the same items here, since the two set different
// properties, and leaves room for the 40px indicators.
const QString Style::CSS_PARAMETER_EXPORT = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QFrame#line { background-color: %2; }
QLabel { color: %3; font-size: 22px; }
QLabel#exPathLabel, QLabel#imParameterPathLabel, QLabel#imSettingsPathLabel, QLabel#imToolsPathLabel, QLabel#imMaterialPathLabel, QLabel#imProfilePathLabel { background-color: %1; color: %4; font-size: 21px; padding: 16px 16px 16px 76px; }
QCheckBox { min-height: 40px; }
QLineEdit { background-color: %5; font-size: 16px; }
QListView::item { padding-left: 0px; }
QListView::indicator { width: 40px; height: 40px; }
QListView::indicator:checked { image: url(:/Icons/resources/icons/ok_inv.png); }
QListView::indicator:unchecked { image: url(:/Icons/resources/icons/cancel_inv.png); }
QTextEdit { background-color: %5; }
QToolButton { background-color: %6; border-radius: 10px; color: %5; font-size: 16px; }
QToolButton#BTN_GoTo_UserExport, QToolButton#BTN_GoTo_UserImport, QToolButton#BTN_GoTo_DataSheetExport { background-color: %1; color: %2; font-size: 16px; }
QToolButton::disabled#BTN_GoTo_UserExport, QToolButton::disabled#BTN_GoTo_UserImport, QToolButton::disabled#BTN_GoTo_DataSheetExport { color: %7; }
QToolButton::disabled { color: %8; }
)", {GREY, BLACK, BLUE_5, BLUE, WHITE, BLUE_2, GREEN, BLUE_3}) + CSS_COMBOBOX;

// The two named labels get a 1px GREY_3 outline and their own text colour; the other labels follow
// the QLabel rule.
const QString Style::CSS_PARAMETER_DIAGNOSE = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QLabel { color: %2; font-size: 22px; }
QLabel#TE_CO_Info, QLabel#TE_HW_Error { color: %3; border: 1px solid %4; }
QToolButton { background-color: %1; color: %5; font-size: 16px; }
)", {GREY, BLUE_5, WHITE, GREY_3, BLACK});

// Push buttons centre their text unless told otherwise, so left alignment is set explicitly to
// make them read like list entries.
const QString Style::CSS_PARAMETER_STATISTICS = sheet(R"(
QWidget { background-color: %1; }
QFrame { background-color: %1; }
QLineEdit { color: %2; }
QLabel { color: %2; font-size: 22px; }
QPushButton { background-color: none; border-radius: 10px; color: %2; font-size: 22px; text-align: left; }
QToolButton { background-color: none; border-radius: 10px; color: %2; font-size: 22px; }
)", {GREY, BLUE_5});

// The button rules repeat those of CSS_PARAMETER_STATISTICS word for word and with the same
// colours; change both to keep the pages alike.
const QString Style::CSS_PARAMETER_MANUAL = sheet(R"(
QWidget { background-color: %1; }
QPushButton { background-color: none; border-radius: 10px; color: %2; font-size: 22px; text-align: left; }
QToolButton { background-color: none; border-radius: 10px; color: %2; font-size: 22px; }
)", {GREY, BLUE_5});

// Title and warning are set apart by id. LB_Warning changes only its colour and keeps the 22px of
// the general label rule, while LB_Title goes up to 42px.
const QString Style::CSS_PARAMETER_UPGRADEKITS = sheet(R"(
QFrame { background-color: %1; }
QLabel { color: %2; font-size: 22px; }
QLabel#LB_Title { background-color: %1; color: %3; font-size: 42px; }
QLabel#LB_Warning { color: %4; }
QToolButton { border-radius: 20px; }
)", {GREY, BLUE_5, BLUE_2, RED});

// The line edit gets no background here, so that comes from whatever other sheet applies to it.
const QString Style::CSS_PARAMETER_SIDEMENU = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; color: %2; }
QToolButton::disabled { color: %3; }
QLineEdit { color: %2; font-size: 32px; }
QLabel { background-color: %4; font-size: 16px; }
)", {BLUE_2, WHITE, BLUE_3, BLUE});

// Without the transparent label rule, the QWidget rule would paint a BLUE box behind each label.
const QString Style::CSS_MATERIALMODE = sheet(R"(
QWidget { background-color: %1; }
QLabel { background-color: transparent; }
QToolButton { background-color: %1; border-radius: 10px; color: %2; }
)", {BLUE, WHITE});

// The two named labels form BLUE bands with WHITE text; the GREY page, the check box, combo box
// and line edit rules apply to the rest.
const QString Style::CSS_MATERIALEDITOR = sheet(R"(
QWidget { background-color: %1; }
QLabel#springbacklabel, QLabel#generallabel { background-color: %2; color: %3; }
)", {GREY, BLUE, WHITE}) + CSS_CHECKBOX + CSS_COMBOBOX + CSS_LINEEDIT;

// This sheet and the RED and ORANGE_3 ones below differ in the colour alone, so a label can switch
// between them by replacing its whole sheet. This one is also part of the sheets for the profile
// base data, the pre-cut dialog and the view settings.
const QString Style::CSS_LABEL = sheet(R"(
QLabel { color: %1; }
)", {BLUE});

const QString Style::CSS_LABEL_RED = sheet(R"(
QLabel { color: %1; }
)", {RED});

const QString Style::CSS_LABEL_ORANGE = sheet(R"(
QLabel { color: %1; }
)", {ORANGE_3});

// CSS_LABEL comes last, but it sets nothing except the colour of labels, so it does not disturb
// the fields before it.
const QString Style::CSS_PROFILEBASEDATAEDITOR = sheet(R"(
QWidget { background-color: %1; }
)", {GREY}) + CSS_CHECKBOX + CSS_LINEEDIT + CSS_COMBOBOX + CSS_LABEL;

const QString Style::CSS_PROFILETYPESELECTION = sheet(R"(
QWidget { background-color: %1; }
QLabel { background-color: %1; color: %2; font-size: 28px; }
)", {GREY, BLUE});

// Has the same content as CSS_PROFILEBASEDATAEDITOR, piece by piece; a change to one does not
// reach the other.
const QString Style::CSS_PRECUTDIALOG = sheet(R"(
QWidget { background-color: %1; }
)", {GREY}) + CSS_CHECKBOX + CSS_LINEEDIT + CSS_COMBOBOX + CSS_LABEL;

// Leaves out the line edit and combo box pieces, so such fields would not get the look they have
// in CSS_PRECUTDIALOG.
const QString Style::CSS_VIEWSETTINGS = sheet(R"(
QWidget { background-color: %1; }
)", {GREY}) + CSS_CHECKBOX + CSS_LABEL;

// In a selector Qt writes the namespace separator as two hyphens, so keyboard--LetterButton
// matches the class keyboard::LetterButton. A pressed key shrinks its text, from 30 to 25px on the
// letter pad and from 50 to 42px on the digit pad. The frame names keep the two sizes of
// DigitButton apart.
const QString Style::CSS_KEYBOARD = sheet(R"(
QWidget { border: none; }
QFrame#frameLetterPad keyboard--LetterButton { background-color: %1; color: %2; font-size: 30px; padding: 5px; }
QFrame#frameLetterPad keyboard--LetterButton::pressed { font-size: 25px; padding: 5px; }
QFrame#frameLetterPad keyboard--DigitButton { background-color: %1; color: %2; font-size: 30px; padding: 5px; }
QFrame#frameLetterPad keyboard--DigitButton::pressed { font-size: 25px; padding: 5px; }
QFrame#FR_DigitPad keyboard--DigitButton { background-color: %1; color: %2; font-size: 50px; }
QFrame#FR_DigitPad keyboard--DigitButton::pressed { font-size: 42px; }
QFrame#frameLetterPad { background-color: %3; }
QFrame#FR_DigitPad { background-color: %3; }
QToolButton { border-radius: 0px; }
)", {BLUE_2, WHITE, BLUE});

// Same selectors and colours as CSS_KEYBOARD with smaller text: 25px, and 21px when pressed, on
// both pads. A new key class needs a rule in both sheets.
const QString Style::CSS_KEYBOARD_CE = sheet(R"(
QWidget { border: none; }
QFrame#frameLetterPad keyboard--LetterButton { background-color: %1; color: %2; font-size: 25px; padding: 5px; }
QFrame#frameLetterPad keyboard--LetterButton::pressed { font-size: 21px; padding: 5px; }
QFrame#frameLetterPad keyboard--DigitButton { background-color: %1; color: %2; font-size: 25px; padding: 5px; }
QFrame#frameLetterPad keyboard--DigitButton::pressed { font-size: 21px; padding: 5px; }
QFrame#FR_DigitPad keyboard--DigitButton { background-color: %1; color: %2; font-size: 25px; }
QFrame#FR_DigitPad keyboard--DigitButton::pressed { font-size: 21px; }
QFrame#frameLetterPad { background-color: %3; }
QFrame#FR_DigitPad { background-color: %3; }
QToolButton { border-radius: 0px; }
)", {BLUE_2, WHITE, BLUE});

// Selects plain QToolButton and not a keyboard class, so it suits a button that carries the sheet
// itself. Its partner below is the pressed look.
const QString Style::CSS_PAVRIKLETTERBUTTON = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; color: %2; font-size: 30px; padding: 5px; }
)", {BLUE_2, WHITE});

// Padding runs top 10, right 5, bottom 5, left 10, against 5 on all sides at rest, so the letter
// moves to the lower right while its font drops from 30 to 25px. No colours are set, so they must
// come from another sheet that applies.
const QString Style::CSS_PAVRIKLETTERBUTTON_PRESSED = sheet(R"(
QToolButton { border-radius: 0px; font-size: 25px; padding: 10px 5px 5px 10px; }
)");

// Differs from CSS_PAVRIKLETTERBUTTON in the font size only, 25 instead of 30px.
const QString Style::CSS_PAVRIKLETTERBUTTON_CE = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; color: %2; font-size: 25px; padding: 5px; }
)", {BLUE_2, WHITE});

// Font goes from 25 to 21px, with the same 10 and 5px padding as the other pressed sheets of these
// buttons.
const QString Style::CSS_PAVRIKLETTERBUTTON_CE_PRESSED = sheet(R"(
QToolButton { border-radius: 0px; font-size: 21px; padding: 10px 5px 5px 10px; }
)");

// Equal to the letter button's sheet today, yet kept under its own name, so digits can be changed
// without touching letters.
const QString Style::CSS_PAVRIKDIGITBUTTON = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; color: %2; font-size: 30px; padding: 5px; }
)", {BLUE_2, WHITE});

// Unlike the pressed sheet of the letter buttons, this one repeats the BLUE_2 background, so the
// fill does not depend on another sheet. The text colour still does.
const QString Style::CSS_PAVRIKDIGITBUTTON_PRESSED = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; font-size: 25px; padding: 10px 5px 5px 10px; }
)", {BLUE_2});

const QString Style::CSS_PAVRIKDIGITBUTTON_CE = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; color: %2; font-size: 25px; padding: 5px; }
)", {BLUE_2, WHITE});

const QString Style::CSS_PAVRIKDIGITBUTTON_CE_PRESSED = sheet(R"(
QToolButton { background-color: %1; border-radius: 0px; font-size: 21px; padding: 10px 5px 5px 10px; }
)", {BLUE_2});

// Only rounds the corners; sizes and colours are left to the other sheets that apply.
const QString Style::CSS_NAVIGATION = sheet(R"(
QToolButton { border-radius: 5px; }
)");

// Dialog and labels are WHITE on BLUE, the input fields the reverse, BLUE on WHITE. Marked text
// uses BLUE_5, a different colour from the BLUE_2 of the border.
const QString Style::CSS_INPUTDIALOG = sheet(R"(
QWidget { border: none; background-color: %1; }
QDialog { border: none; background-color: %1; }
QPushButton { background-color: %2; border: none; color: %3; font-size: 21px; padding: 20px 20px 20px 20px; }
QPushButton::pressed { padding: 24px 24px 20px 20px; }
QPushButton::disabled { color: %4; }
QLineEdit { background-color: %3; border: 2px solid %2; color: %1; font-size: 21px; padding: 16px 16px 16px 16px; selection-background-color: %5; selection-color: %3; }
QTextEdit { background-color: %3; border: 2px solid %2; color: %1; font-size: 21px; padding: 16px 16px 16px 16px; selection-background-color: %5; selection-color: %3; }
QToolButton { border-radius: 0px; }
QLabel { color: %3; font-size: 21px; }
)", {BLUE, BLUE_2, WHITE, BLUE_3, BLUE_5});

// Applies only to buttons named MeasureModeSideTabButton, so createToolButtonStyle() can append it
// to all its results without touching others. Only the left corners are rounded. The border takes
// the fill colour in each state, so the size stays the same. Checked and disabled are equally
// specific, and the later disabled rule wins when both hold.
const QString Style::CSS_SIDETABBUTTON = sheet(R"(
QToolButton#MeasureModeSideTabButton { background-color: %1; border: 1px solid %1; border-top-left-radius: 10px; border-top-right-radius: 0px; border-bottom-right-radius: 0px; border-bottom-left-radius: 10px; color: %2; font-size: 16px; }
QToolButton#MeasureModeSideTabButton:checked { background-color: %3; border: 1px solid %3; color: %4; }
QToolButton#MeasureModeSideTabButton:disabled { background-color: %1; border: 1px solid %1; color: %5; }
)", {BLUE_2, WHITE, GREY, BLUE, BLUE_3});

// Gives basic looks to the common widget types. Where it is set on the application, a sheet on a
// widget or its parent takes precedence, so the special sheets need to name only what differs.
// First and middle tabs draw a 1px line at their right and the last one none, which leaves lines
// only between tabs. For tool buttons the not-enabled rule stands last, so a button that is
// checked and disabled shows BLUE_6, not GREEN.
const QString Style::CSS_APPLICATION = sheet(R"(
QWidget { background-color: %1; border: none; }
QAbstractButton::pressed { padding-left: 4px; padding-top: 4px; }
QCheckBox { color: %2; font-size: 22px; }
QCheckBox:disabled { color: %3; }
QCheckBox::indicator { width: 40px; height: 40px; }
QCheckBox::indicator:checked { image: url(:/Icons/resources/icons/ok_blue.png); }
QCheckBox::indicator:unchecked { image: url(:/Icons/resources/icons/cancel_blue.png); }
QCheckBox::indicator:disabled:checked { image: url(:/Icons/resources/icons/ok_grey.png); }
QCheckBox::indicator:disabled:unchecked { image: url(:/Icons/resources/icons/cancel_grey.png); }
QFrame { border: none; }
QGroupBox { background-color: %4; border: 1px solid %5; color: %3; font-size: 22px; margin-top: 16px; padding: 10px 0px 0px 0px; }
QGroupBox::title { background-color: %4; }
QLabel { border: none; color: %6; font-size: 28px; }
QLabel::disabled { color: %3; }
QLineEdit { background-color: %6; border: none; color: %2; font-size: 22px; }
QListView { border: none; font-size: 26px; }
QPushButton { background-color: %1; border: none; color: %6; font-size: 28px; }
QPushButton::disabled { color: %7; }
QRadioButton { color: %2; font-size: 22px; }
QRadioButton::indicator { width: 40px; height: 40px; }
QRadioButton::indicator:checked { image: url(:/Icons/resources/icons/ok_blue.png); }
QRadioButton::indicator:unchecked { image: url(:/Icons/resources/icons/cancel_blue.png); }
QTabBar::tab { height: 58px; font-size: 16px; color: %6; background-color: %3; }
QTabBar::tab:selected { color: %8; }
QTabBar::tab:first { border-left: none; border-top: none; border-right: 1px solid %1; }
QTabBar::tab:middle { border-left: none; border-top: none; border-right: 1px solid %1; }
QTabBar::tab:last { border-left: none; border-top: none; border-right: none; }
QTabWidget { font-size: 28px; border: none; }
QTabWidget::pane { border: none; }
QTextBrowser { font-size: 28px; }
QTextEdit { background-color: %6; color: %2; font-size: 22px; border: none; }
QToolButton { background-color: %1; border: none; color: %6; font-size: 16px; }
QToolButton::checked { color: %8; }
QToolButton::!checked { color: %6; }
QToolButton::!enabled { color: %9; }
)", {BLUE, BLUE_5, BLUE_2, GREY, GREY_3, WHITE, BLUE_3, GREEN, BLUE_6}) + CSS_SCROLLBAR;

// Makes a push-button sheet for one state, pressed or not, so the caller has to set a new sheet
// when the button goes down or up. The background is text and goes in as given, so it can be
// whatever the style-sheet syntax accepts.
QString Style::createPushButtonStyle(QString background, const QString &textColor, int padding, bool pressed,
                                     int fontSize)
{
    // The shift is added on one side and taken off on the other: padding 20 gives 24 and 16 when
    // pressed, still 40 in total, so the label moves by 4px and the button keeps its size. Padding
    // should be at least 4, as smaller values turn negative when pressed.
    const int shift = pressed ? 4 : 0;
    const int topLeft = padding + shift;
    const int bottomRight = padding - shift;

    // A disabled label must stay readable where the text colour allows it;
    // otherwise it vanishes into the background.
    QString disabledColor = background;
    // This compares strings, so the colour must come in the form that QColor::name() returns,
    // lower-case #rrggbb. A colour word such as "white" does not match and gets the background
    // colour. WHITE text turns BLUE when disabled, BLUE text turns GREY.
    if (textColor == WHITE.name())
        disabledColor = BLUE.name();
    else if (textColor == BLUE.name())
        disabledColor = GREY.name();

    // Markers are not in order of appearance: %5 is the font size, %3 serves bottom and right, and
    // %4 serves left and top. Keep the value list in marker order.
    return fillMarkers(QStringLiteral("QPushButton {   background-color: %1;   color: %2;   font-size: %5px;  "
                                      "padding-bottom: %3px;   padding-right: %3px;   padding-left: %4px;   "
                                      "padding-top: %4px; }QPushButton::disabled {  color: %6;} "),
                       {background, textColor, QString::number(bottomRight), QString::number(topLeft),
                        QString::number(fontSize), disabledColor});
}

QString Style::createToolButtonStyle(const QString &background, const QString &textColor, int fontSize,
                                     QMargins padding, bool pressed, const QString &checkedColor,
                                     const QString &disabledColor)
{
    // QMargins takes left, top, right, bottom, so margins of 10 all round become 14, 14, 6, 6 and
    // the content moves to the lower right at unchanged size. The parameter is a copy, so the
    // caller's margins stay as they were.
    if (pressed)
        padding += QMargins(4, 4, -4, -4);

    // The values list the margins as bottom, right, left, top, an order that differs from
    // QMargins; swapping two entries would compile without complaint. Nine values match markers %1
    // to %9. The appended CSS_SIDETABBUTTON is a static object of this file, so the function must
    // not be called while statics elsewhere are still being built.
    return fillMarkers(QStringLiteral("QToolButton {   background-color: %1;   border: none;   color: %2;   "
                                      "font-size: %3px;   padding-bottom: %4px;   padding-right: %5px;   "
                                      "padding-left: %6px;   padding-top: %7px; } QToolButton:checked { color: "
                                      "%8; }QToolButton:disabled { color: %9; }"),
                       {background, textColor, QString::number(fontSize), QString::number(padding.bottom()),
                        QString::number(padding.right()), QString::number(padding.left()),
                        QString::number(padding.top()), checkedColor, disabledColor})
           + CSS_SIDETABBUTTON;
}

QString Style::profileTypeWidgetStyle(bool selected, bool pressed)
{
    // Pressed goes before selected: a selected tile shows GREY_2 while it is held down and returns
    // to GREEN_2 when the sheet is built again without pressed.
    const QColor background = pressed ? GREY_2 : selected ? GREEN_2 : GREY;
    // QLabel is a QWidget too, so without border: none each label inside the tile would get the
    // 2px frame. BLUE serves both frame and text.
    return sheet("QWidget { background-color: %1; border: 2px solid %2; }\n"
                 "QLabel { border: none; color: %2; font-size: 22px; }\n",
                 {background, BLUE});
}

QPixmap Style::makeTransparent(const QPixmap &pixmap)
{
    // A null pixmap has no surface to paint on, so a null result is returned before a painter is
    // opened.
    if (pixmap.isNull())
        return QPixmap();

    // size() counts device pixels, so the copy has exactly as many pixels as the source, whatever
    // its scale.
    QPixmap result(pixmap.size());
    // Must be set before the painter starts. A pixmap of 120 by 120 pixels at ratio 2 is drawn 60
    // units wide; on a copy left at ratio 1 it would fill only a quarter of the area.
    result.setDevicePixelRatio(pixmap.devicePixelRatio());
    // A new pixmap starts with undefined content; clearing it keeps stray pixels from showing
    // through the half-transparent drawing and leaves the empty parts of the source empty.
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Opacity multiplies the source's own alpha: an opaque pixel of 255 ends near 128, and a fully
    // transparent one stays at 0. It has to be set before drawPixmap(), as it affects later
    // drawing only.
    painter.setOpacity(0.5);
    painter.drawPixmap(0, 0, pixmap);
    return result;
}
