/*
 * Checks colours, style sheets and style helpers against fixed expectations. Sheets are tested in
 * two ways over one shared table of rows: as text, split into rules and compared with a data file,
 * and live, applied to a page of sample widgets while the messages of Qt's parser are collected.
 * Generated sheets take part in the live check and have their own cases for the exact
 * declarations. The remaining cases work on pixels, for half-transparent pixmaps and for the place
 * and legibility of a group box title.
 */
#include "widgets/style.h"

#include "testsupport/drawncontrast.h"
#include "testsupport/testenvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Rule = QPair<QString, QStringList>;

QString simplified(QString text)
{
    return text.simplified();
}

// The rules of a sheet as (selector, declarations), spacing ignored.
QList<Rule> rulesOf(const QString &sheet)
{
    QList<Rule> rules;
    // Cutting at each closing brace leaves blocks of the form "selector { declarations". For
    // example "QLabel { color: red; border: none; }" becomes ("QLabel", {"color: red", "border:
    // none"}). Nested braces, or braces inside a string, are beyond this simple split.
    const QStringList blocks = sheet.split(QLatin1Char('}'));
    for (const QString &block : blocks) {
        // The text after the last closing brace is normally blank and is no rule.
        if (block.trimmed().isEmpty())
            continue;
        const int open = block.indexOf(QLatin1Char('{'));
        if (open < 0) {
            // Stray text without an opening brace is kept as a rule with a marker, so a broken
            // sheet differs from the expected one instead of losing the text unnoticed.
            rules << Rule(simplified(block), {QStringLiteral("<no declarations>")});
            continue;
        }
        QStringList declarations;
        // A semicolon inside a value, such as a quoted string, would be cut here as well.
        const QStringList parts = block.mid(open + 1).split(QLatin1Char(';'));
        for (const QString &part : parts) {
            const QString declaration = simplified(part);
            // The semicolon after the last declaration leaves an empty piece behind. A rule with
            // an empty body thus ends up with an empty list, distinct from the marker above.
            if (!declaration.isEmpty())
                declarations << declaration;
        }
        rules << Rule(simplified(block.left(open)), declarations);
    }
    return rules;
}

// The expected sheets, read from the test's data file.
QHash<QString, QString> expectedSheets()
{
    QHash<QString, QString> sheets;
    // QFINDTESTDATA searches several places, among them the source directory, so the test does not
    // depend on the directory it is started from.
    QFile file(QFINDTESTDATA("data/stylesheets.txt"));
    // If the file cannot be opened the hash stays empty, and each CSS_ row then fails with its own
    // message.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return sheets;
    QString current;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Lines beginning with '#' count as comments. A rule in the data file must therefore not
        // begin its line with an id selector, or that line would be dropped.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A line in square brackets opens a new section: "[CSS_LABEL]" has 11 characters, and the
        // 9 from index 1 on give the key "CSS_LABEL". The lines after it are gathered under that
        // key with their line breaks, until the next header.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            current = line.mid(1, line.size() - 2);
        else
            sheets[current] += line + QLatin1Char('\n');
    }
    return sheets;
}

// Warnings of Qt's style-sheet parser, collected while a sheet is applied.
QStringList g_parseWarnings;

void collectParseWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Qt takes a plain function as message handler, so the result has to go into a global list.
    // Messages that are no parse warnings are dropped while this handler is installed.
    if (type == QtWarningMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive))
        g_parseWarnings << message;
}

// A page with every kind of widget the sheets name, so that every rule is
// matched against something when the page is polished and painted.
class SampleWidgets : public QWidget
{
public:
    SampleWidgets()
    {
        // The widgets below are created without a parent. Adding them to a layout makes them
        // children of the page, which deletes them.
        auto *layout = new QVBoxLayout(this);
        auto *frame = new QFrame;
        // Object names are set where sheets address a widget by its id. Without the name such a
        // rule would match nothing on the page.
        frame->setObjectName(QStringLiteral("frameLetterPad"));
        auto *frameLayout = new QVBoxLayout(frame);
        auto *tool = new QToolButton;
        tool->setText(QStringLiteral("Tool"));
        tool->setCheckable(true);
        // Checked and disabled buttons give rules with :checked and :disabled something to act on.
        tool->setChecked(true);
        frameLayout->addWidget(tool);
        auto *disabledTool = new QToolButton;
        disabledTool->setObjectName(QStringLiteral("MeasureModeSideTabButton"));
        disabledTool->setEnabled(false);
        frameLayout->addWidget(disabledTool);
        layout->addWidget(frame);

        layout->addWidget(new QPushButton(QStringLiteral("Push")));
        auto *label = new QLabel(QStringLiteral("Label"));
        label->setObjectName(QStringLiteral("LB_Title"));
        layout->addWidget(label);
        auto *edit = new QLineEdit(QStringLiteral("12.5"));
        // The state hint is set as a plain number, because sheets compare the property by its
        // number.
        edit->setProperty("stateHint", 2);
        layout->addWidget(edit);
        auto *combo = new QComboBox;
        combo->addItems({QStringLiteral("Steel"), QStringLiteral("Copper")});
        combo->setProperty("stateHint", 1);
        layout->addWidget(combo);
        auto *check = new QCheckBox(QStringLiteral("Check"));
        check->setChecked(true);
        layout->addWidget(check);
        layout->addWidget(new QRadioButton(QStringLiteral("Radio")));
        auto *group = new QGroupBox(QStringLiteral("Group"));
        (new QVBoxLayout(group))->addWidget(new QPushButton(QStringLiteral("In group")));
        layout->addWidget(group);
        auto *tabs = new QTabWidget;
        // Three tabs, so that there is a first, a middle and a last one for the matching
        // pseudo-states.
        tabs->addTab(new QWidget, QStringLiteral("First"));
        tabs->addTab(new QWidget, QStringLiteral("Middle"));
        tabs->addTab(new QWidget, QStringLiteral("Last"));
        layout->addWidget(tabs);

        // The table, the list and the tree share this model. A view does not take ownership of its
        // model, so the page keeps it as a member.
        _model.setColumnCount(3);
        // Thirty rows are more than views of this height can show, so their vertical scroll bars
        // are painted too.
        for (int row = 0; row < 30; ++row)
            _model.appendRow({new QStandardItem(QStringLiteral("a")), new QStandardItem(QStringLiteral("b")),
                              new QStandardItem(QStringLiteral("c"))});
        auto *table = new QTableView;
        table->setModel(&_model);
        layout->addWidget(table);
        auto *list = new QListView;
        list->setModel(&_model);
        layout->addWidget(list);
        auto *tree = new QTreeView;
        tree->setModel(&_model);
        layout->addWidget(tree);
        layout->addWidget(new QScrollBar(Qt::Horizontal));
        layout->addWidget(new QTextEdit(QStringLiteral("Text")));
        layout->addWidget(new QTextBrowser);
        auto *progress = new QProgressBar;
        progress->setValue(40);
        layout->addWidget(progress);
        auto *view = new QGraphicsView;
        view->setObjectName(QStringLiteral("smallSequenceView"));
        layout->addWidget(view);
        // The page is tall enough to give the stacked widgets room, since a widget squeezed to
        // nothing would not be painted.
        resize(600, 1400);
    }

private:
    QStandardItemModel _model;
};

} // namespace

class tst_Style : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void colours_data();
    void colours();

    void sheetFollowsItsRules_data();
    void sheetFollowsItsRules();
    void sheetParsesOnWidgets_data();
    void sheetParsesOnWidgets();
    void composedSheets();

    void pushButtonStyle_data();
    void pushButtonStyle();
    void toolButtonStyle();
    void profileTypeWidgetStyle_data();
    void profileTypeWidgetStyle();
    void makeTransparent();
    void groupBoxTitleStandsOnTheBox();
};

void tst_Style::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_Style::colours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("alpha");

    // The material colours and the colours that differ only in alpha: in a
    // sheet the latter read the same, in painting they do not.
    QTest::addRow("BLUE_9") << QColor(Style::BLUE_9) << "#00adee" << 255;
    QTest::addRow("GREEN_8") << QColor(Style::GREEN_8) << "#a7c767" << 255;
    QTest::addRow("BLUE_10") << QColor(Style::BLUE_10) << "#7766ff" << 255;
    QTest::addRow("MAGENTA") << QColor(Style::MAGENTA) << "#ff00ff" << 255;
    QTest::addRow("ORANGE_2") << QColor(Style::ORANGE_2) << "#ff9900" << 255;
    QTest::addRow("GREEN_9") << QColor(Style::GREEN_9) << "#7c944b" << 255;
    QTest::addRow("YELLOW") << QColor(Style::YELLOW) << "#ffff00" << 255;
    // Shares its name with GREEN_8 above and GREEN_7 below; the three differ only in their alpha
    // of 190, 255 and 50.
    QTest::addRow("GREEN_4") << QColor(Style::GREEN_4) << "#a7c767" << 190;
    QTest::addRow("GREEN_7") << QColor(Style::GREEN_7) << "#a7c767" << 50;
    QTest::addRow("GREY_11") << QColor(Style::GREY_11) << "#000000" << 50;
    QTest::addRow("TRANSPARENTCOLOR") << QColor(Style::TRANSPARENTCOLOR) << "#000000" << 0;
    QTest::addRow("COLOR_BEND_AUX") << QColor(Style::COLOR_BEND_AUX) << "#8c0050" << 127;
    QTest::addRow("COLOR_SELECTION_BACKGROUND") << QColor(Style::COLOR_SELECTION_BACKGROUND) << "#c80000" << 50;
}

void tst_Style::colours()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QFETCH(int, alpha);
    // QColor::name() gives #rrggbb without the alpha, which is why alpha needs a comparison of its
    // own.
    QCOMPARE(colour.name(), name);
    QCOMPARE(colour.alpha(), alpha);
}

// Every sheet of the table, and one of each generated kind.
static void addSheetRows()
{
    QTest::addColumn<QString>("sheet");

// The name serves twice: as text it becomes the row's tag, and as a constant it supplies the
// sheet. The tag is later the key into the data file, so a new sheet needs a line here and a
// section of the same name there.
#define SHEET(name) QTest::addRow(#name) << Style::name
    SHEET(CSS_PROCESSTABLE);
    SHEET(CSS_PROCESSTABLE_EDITOR);
    SHEET(CSS_PROCESSTABLESELECTOR);
    SHEET(CSS_BENDTABLE);
    SHEET(CSS_BENDTABLEDELEGATE);
    SHEET(CSS_MATERIALPROPERTIES);
    SHEET(CSS_BUTTON_BLUE);
    SHEET(CSS_BUTTON_TRANSPARENT);
    SHEET(CSS_MESSAGEDIALOG);
    SHEET(CSS_UPDATEDIALOG);
    SHEET(CSS_PROFILEINFODIALOG);
    SHEET(CSS_FULL_SCREEN_DIALOG);
    SHEET(CSS_FULL_SCREEN_DIALOG_BLUE);
    SHEET(CSS_COMBOBOX);
    SHEET(CSS_CHECKBOX);
    SHEET(CSS_LINEEDIT);
    SHEET(CSS_LINEEDIT_ERROR);
    SHEET(CSS_SCROLLBAR);
    SHEET(CSS_PAVRIKEXPLORER);
    SHEET(CSS_SMALL_SEQUENCE_VIEW);
    SHEET(CSS_TREEVIEW);
    SHEET(CSS_BUTTON_BAR);
    SHEET(CSS_TABLEVIEW);
    SHEET(CSS_LISTVIEW);
    SHEET(CSS_GRAPHICS_VIEW);
    SHEET(CSS_TILEDVIEWWIDGET);
    SHEET(CSS_HOMEMODE);
    SHEET(CSS_LEGALMODE);
    SHEET(CSS_CONFIGURATIONMODE);
    SHEET(CSS_HANDMODE);
    SHEET(CSS_REFERENCINGMODE);
    SHEET(CSS_REFERENCEGENERAL);
    SHEET(CSS_REFERENCINGADJUSTMENT);
    SHEET(CSS_SERVICEMODE_BASE);
    SHEET(CSS_SERVICEMODE_REMOTECONTROL);
    SHEET(CSS_SERVICEMODE_BROWSER);
    SHEET(CSS_SERVICEMODE_SETTINGS);
    SHEET(CSS_PARAMETER);
    SHEET(CSS_PARAMETER_PROGRAM);
    SHEET(CSS_PARAMETER_LIST);
    SHEET(CSS_PARAMETER_TOOLS);
    SHEET(CSS_PARAMETER_UPDATE);
    SHEET(CSS_PARAMETER_EXPORT);
    SHEET(CSS_PARAMETER_DIAGNOSE);
    SHEET(CSS_PARAMETER_STATISTICS);
    SHEET(CSS_PARAMETER_MANUAL);
    SHEET(CSS_PARAMETER_UPGRADEKITS);
    SHEET(CSS_PARAMETER_SIDEMENU);
    SHEET(CSS_MATERIALMODE);
    SHEET(CSS_MATERIALEDITOR);
    SHEET(CSS_LABEL);
    SHEET(CSS_LABEL_RED);
    SHEET(CSS_LABEL_ORANGE);
    SHEET(CSS_PROFILEBASEDATAEDITOR);
    SHEET(CSS_PROFILETYPESELECTION);
    SHEET(CSS_PRECUTDIALOG);
    SHEET(CSS_VIEWSETTINGS);
    SHEET(CSS_KEYBOARD);
    SHEET(CSS_KEYBOARD_CE);
    SHEET(CSS_PAVRIKLETTERBUTTON);
    SHEET(CSS_PAVRIKLETTERBUTTON_PRESSED);
    SHEET(CSS_PAVRIKLETTERBUTTON_CE);
    SHEET(CSS_PAVRIKLETTERBUTTON_CE_PRESSED);
    SHEET(CSS_PAVRIKDIGITBUTTON);
    SHEET(CSS_PAVRIKDIGITBUTTON_PRESSED);
    SHEET(CSS_PAVRIKDIGITBUTTON_CE);
    SHEET(CSS_PAVRIKDIGITBUTTON_CE_PRESSED);
    SHEET(CSS_NAVIGATION);
    SHEET(CSS_INPUTDIALOG);
    SHEET(CSS_SIDETABBUTTON);
    SHEET(CSS_APPLICATION);
#undef SHEET
    // Generated sheets go through the same parser.
    QTest::addRow("push button") << Style::createPushButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(), 10,
                                                                   true, Style::FONTSIZE_21);
    // The tags of the generated sheets do not begin with "CSS_", and this is how the comparison
    // with the data file tells them apart.
    QTest::addRow("tool button") << Style::createToolButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(),
                                                                   Style::FONTSIZE_16, QMargins(5, 5, 5, 5), false,
                                                                   Style::GREEN.name(), Style::BLUE_3.name());
    QTest::addRow("profile type tile") << Style::profileTypeWidgetStyle(true, false);
}

void tst_Style::sheetFollowsItsRules_data()
{
    addSheetRows();
}

void tst_Style::sheetFollowsItsRules()
{
    QFETCH(QString, sheet);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    if (!name.startsWith(QLatin1String("CSS_")))
        QSKIP("generated sheets are checked by their own cases");

    // Static, so the file is read for the first CSS_ row and reused for the others.
    static const QHash<QString, QString> expected = expectedSheets();
    QVERIFY2(expected.contains(name), "no rules on file for this sheet");
    const QList<Rule> actual = rulesOf(sheet);
    const QList<Rule> wanted = rulesOf(expected.value(name));
    // The rules both lists have in common come first and the sizes last. With 5 actual and 4
    // expected rules the first 4 are compared before the size fails, so a failure names the first
    // differing rule rather than a bare count.
    for (int i = 0; i < qMin(actual.size(), wanted.size()); ++i) {
        QCOMPARE(actual.at(i).first, wanted.at(i).first);
        // The order of rules and declarations counts as well, since in a sheet a later one
        // overrides an earlier one of equal weight.
        QCOMPARE(actual.at(i).second, wanted.at(i).second);
    }
    QCOMPARE(actual.size(), wanted.size());
}

void tst_Style::sheetParsesOnWidgets_data()
{
    addSheetRows();
}

void tst_Style::sheetParsesOnWidgets()
{
    QFETCH(QString, sheet);

    SampleWidgets page;
    // The list is global and outlives a row, so warnings from the previous sheet must go first.
    g_parseWarnings.clear();
    // The handler has to be in place before the sheet is set, because parsing starts there and
    // goes on while the page is shown and painted.
    const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
    page.setStyleSheet(sheet);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Painting applies every rule that matches a visible widget.
    const QImage painted = page.grab().toImage();
    // The former handler returns before the checks, so that later messages take their usual way
    // again.
    qInstallMessageHandler(previous);

    QVERIFY(!painted.isNull());
    // The collected warnings become the failure text, one per line.
    QVERIFY2(g_parseWarnings.isEmpty(), qPrintable(g_parseWarnings.join(QLatin1Char('\n'))));
}

void tst_Style::composedSheets()
{
    // The shared part stands at the front, so rules that follow it can override it.
    QVERIFY(Style::CSS_LEGALMODE.startsWith(Style::CSS_FULL_SCREEN_DIALOG));
    QVERIFY(Style::CSS_APPLICATION.endsWith(Style::CSS_SCROLLBAR));
    // Two names for the same text: a change to one has to be made to the other too.
    QCOMPARE(Style::CSS_PROFILEBASEDATAEDITOR, Style::CSS_PRECUTDIALOG);
    QVERIFY(Style::CSS_REFERENCINGADJUSTMENT.contains(Style::CSS_LINEEDIT));
    // Sheets never carry alpha: every colour is #rrggbb.
    QVERIFY(!Style::CSS_APPLICATION.contains(QRegularExpression(QStringLiteral("#[0-9a-f]{8}"))));
}

void tst_Style::pushButtonStyle_data()
{
    QTest::addColumn<QString>("textColor");
    QTest::addColumn<bool>("pressed");
    // Padding for the top and left edges, and in the next column for the bottom and right edges.
    // The case passes a padding of 10. When pressed, 4 moves from one side to the other, 10 + 4 =
    // 14 and 10 - 4 = 6, so the label shifts down and right while the sum stays 20.
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("bottomRight");
    // The colour of a disabled button is not passed in but chosen from the text colour: white and
    // blue text have a colour of their own, and other text falls back to the background.
    QTest::addColumn<QString>("disabledColor");

    QTest::addRow("white, pressed") << Style::WHITE.name() << true << "14px" << "6px" << "#004477";
    QTest::addRow("white, released") << Style::WHITE.name() << false << "10px" << "10px" << "#004477";
    QTest::addRow("blue") << Style::BLUE.name() << false << "10px" << "10px" << "#f8f8f8";
    // Any other text colour vanishes into the background when disabled.
    QTest::addRow("black") << Style::BLACK.name() << false << "10px" << "10px" << "#0d4d7e";
}

void tst_Style::pushButtonStyle()
{
    QFETCH(QString, textColor);
    QFETCH(bool, pressed);
    QFETCH(QString, topLeft);
    QFETCH(QString, bottomRight);
    QFETCH(QString, disabledColor);

    const QList<Rule> rules = rulesOf(Style::createPushButtonStyle(Style::BLUE_2.name(), textColor, 10, pressed, 21));
    // One rule for the normal look and one for the disabled look, and nothing else.
    QCOMPARE(rules.size(), 2);
    QCOMPARE(rules.at(0).first, QStringLiteral("QPushButton"));
    // The whole list is compared, so a changed order of declarations fails just like a changed
    // value.
    QCOMPARE(rules.at(0).second,
             QStringList({QStringLiteral("background-color: #0d4d7e"), QStringLiteral("color: ") + textColor,
                          QStringLiteral("font-size: 21px"), QStringLiteral("padding-bottom: ") + bottomRight,
                          QStringLiteral("padding-right: ") + bottomRight, QStringLiteral("padding-left: ") + topLeft,
                          QStringLiteral("padding-top: ") + topLeft}));
    QCOMPARE(rules.at(1), Rule(QStringLiteral("QPushButton::disabled"), {QStringLiteral("color: ") + disabledColor}));
}

void tst_Style::toolButtonStyle()
{
    // QMargins takes left, top, right, bottom, here four different values so that a mix-up of
    // sides shows. With the flag set, left and top grow by 4 and right and bottom shrink by 4: 1
    // gives 5, 2 gives 6, 3 gives -1 and 4 gives 0. The negative result is kept, not raised to
    // zero.
    const QString sheet = Style::createToolButtonStyle(QStringLiteral("#004477"), QStringLiteral("#ffffff"), 16,
                                                       QMargins(1, 2, 3, 4), true, QStringLiteral("#00c800"),
                                                       QStringLiteral("#2e6189"));
    const QList<Rule> rules = rulesOf(sheet);
    QCOMPARE(rules.at(0).second,
             QStringList({QStringLiteral("background-color: #004477"), QStringLiteral("border: none"),
                          QStringLiteral("color: #ffffff"), QStringLiteral("font-size: 16px"),
                          QStringLiteral("padding-bottom: 0px"), QStringLiteral("padding-right: -1px"),
                          QStringLiteral("padding-left: 5px"), QStringLiteral("padding-top: 6px")}));
    QCOMPARE(rules.at(1), Rule(QStringLiteral("QToolButton:checked"), {QStringLiteral("color: #00c800")}));
    // The disabled rule follows the checked one. Both weigh the same, so a button that is checked
    // and disabled takes the disabled colour.
    QCOMPARE(rules.at(2), Rule(QStringLiteral("QToolButton:disabled"), {QStringLiteral("color: #2e6189")}));
    // The side tab rules are appended unchanged, which is why the rules above are compared by
    // index and their number is left open.
    QVERIFY(sheet.endsWith(Style::CSS_SIDETABBUTTON));
}

void tst_Style::profileTypeWidgetStyle_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<QString>("background");

    QTest::addRow("idle") << false << false << "#f8f8f8";
    QTest::addRow("selected") << true << false << "#94f092";
    QTest::addRow("pressed") << false << true << "#bbbbbb";
    // With both flags set the background is the pressed one, #bbbbbb, not the selected #94f092.
    QTest::addRow("pressing wins over selection") << true << true << "#bbbbbb";
}

void tst_Style::profileTypeWidgetStyle()
{
    QFETCH(bool, selected);
    QFETCH(bool, pressed);
    QFETCH(QString, background);

    const QList<Rule> rules = rulesOf(Style::profileTypeWidgetStyle(selected, pressed));
    // A QWidget selector also matches subclasses such as QLabel. The label rule has to come second
    // and switch the border off, or the labels inside the tile would get the 2px frame as well.
    QCOMPARE(rules,
             QList<Rule>({Rule(QStringLiteral("QWidget"), {QStringLiteral("background-color: ") + background,
                                                           QStringLiteral("border: 2px solid #004477")}),
                          Rule(QStringLiteral("QLabel"), {QStringLiteral("border: none"), QStringLiteral("color: #004477"),
                                                          QStringLiteral("font-size: 22px")})}));
}

void tst_Style::makeTransparent()
{
    // A null pixmap has to come back as null, so a caller may pass on an icon that was not found.
    QVERIFY(Style::makeTransparent(QPixmap()).isNull());

    QPixmap source(8, 6);
    // A new pixmap has undefined content, so it is cleared before the left half is painted.
    source.fill(Qt::transparent);
    {
        // The painter lives in its own block, so that it has finished with the pixmap before the
        // pixmap is read.
        QPainter painter(&source);
        // Columns 0 to 3 are opaque blue, and columns 4 to 7 stay transparent.
        painter.fillRect(0, 0, 4, 6, Style::BLUE);
    }
    const QImage result = Style::makeTransparent(source).toImage();
    QCOMPARE(result.size(), QSize(8, 6));
    // Half opacity, the colour itself kept (up to rounding).
    const QColor half = result.pixelColor(1, 1);
    // Half of 255 is 127.5, so 127 and 128 both have to pass. Colours may be off by one because
    // they can be stored multiplied by the alpha and divided again when read.
    QVERIFY(qAbs(half.alpha() - 128) <= 1);
    QVERIFY(qAbs(half.red() - Style::BLUE.red()) <= 1);
    QVERIFY(qAbs(half.green() - Style::BLUE.green()) <= 1);
    QVERIFY(qAbs(half.blue() - Style::BLUE.blue()) <= 1);
    // A pixel that was fully transparent must stay so; halving the opacity must not fill in the
    // empty half.
    QCOMPARE(qAlpha(result.pixel(6, 1)), 0);
}

// A group box under the application's sheet on its blue: its title stands
// at the box's top, half above the frame, as on every grey page. Without a
// ground of its own the upper half of the title stood on the blue beside
// the button row above it, its blue letters barely to be seen and read as
// cut off by that row.
void tst_Style::groupBoxTitleStandsOnTheBox()
{
    // initStyleOption() is protected in QGroupBox, so a small subclass is needed to ask the style
    // where it puts the title.
    class TitledBox : public QGroupBox
    {
    public:
        using QGroupBox::QGroupBox;
        QRect titleRect() const
        {
            QStyleOptionGroupBox option;
            initStyleOption(&option);
            // The widget is passed along so that the style can find the sheet rules that apply to
            // this box. The rectangle counts from the box's own corner.
            return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
        }
    };

    QWidget page;
    page.setStyleSheet(Style::CSS_APPLICATION);
    auto *layout = new QVBoxLayout(&page);
    auto *row = new QPushButton(QStringLiteral("Push"));
    layout->addWidget(row);
    auto *box = new TitledBox(QStringLiteral("Group box"));
    (new QVBoxLayout(box))->addWidget(new QCheckBox(QStringLiteral("Checked")));
    layout->addWidget(box);
    // The stretch takes up the spare height, so the button and the box stay together at the top.
    layout->addStretch(1);
    page.resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // The box is a direct child of the page, so adding its position turns the title's rectangle
    // into page coordinates, those of the button and of the picture.
    const QRect title = box->titleRect().translated(box->pos());
    // An empty rectangle would let the pixel loop below pass without looking at a single pixel.
    QVERIFY(!title.isEmpty());
    QVERIFY(!title.intersects(row->geometry()));
    // The title may not stick out of the box, where the page's ground would be behind it.
    QVERIFY(box->geometry().contains(title));
    const QImage picture = page.grab().toImage();
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=. One
    // pixel in the page's blue is enough to fail, and the message gives its place.
    for (int y = title.top(); y <= title.bottom(); ++y) {
        for (int x = title.left(); x <= title.right(); ++x)
            QVERIFY2(picture.pixelColor(x, y) != Style::BLUE, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
    }
    // The loop would also accept letters that hardly differ from their ground, so the contrast
    // within the title is measured too.
    QVERIFY(testsupport::drawnContrast(picture, title) >= 4.5);
}

QTEST_MAIN(tst_Style)
#include "tst_style.moc"
