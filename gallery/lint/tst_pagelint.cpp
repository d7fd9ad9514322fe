#include "lint/allowlist.h"
#include "lint/lintreport.h"
#include "lint/pagelint.h"
#include "lint/sampletable.h"
#include "lint/translationspy.h"
#include "lint/vocabulary.h"

#include "core/apptimer.h"
#include "widgets/pathlabel.h"
#include "widgets/pavriklabel.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <stdexcept>

using gallery::PageLint;

Q_DECLARE_METATYPE(PageLint::Builder)
Q_DECLARE_METATYPE(gallery::Finding)

namespace {

const QSize SMALL(1024, 768);
const QSize LARGE(1920, 1080);

// The frame's sheet: black text on a white page, unless a fixture says
// otherwise.
const QString FRAME_SHEET = QStringLiteral(
    "QWidget#page { background-color: #ffffff; }"
    "QLabel, QAbstractButton, QAbstractItemView { color: #000000; font-size: 20px; }");

// Answers the one text of the catalogue that has a translation.
class ProductTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Fixture") == 0 && qstrcmp(source, "Reset") == 0)
            return QStringLiteral("Zurücksetzen");
        if (qstrcmp(context, "Fixture") == 0 && qstrcmp(source, "OK") == 0)
            return QStringLiteral("OK");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// A page holding the widgets one below the other, at their own sizes.
std::unique_ptr<QWidget> page(const QList<QWidget *> &widgets, const QString &sheet = QString())
{
    auto page = std::make_unique<QWidget>();
    page->setObjectName(QStringLiteral("page"));
    page->setStyleSheet(sheet);
    auto *layout = new QVBoxLayout(page.get());
    for (QWidget *widget : widgets) {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("fixture"));
        layout->addWidget(widget, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    layout->addStretch(1);
    return page;
}

QLabel *label(const QString &text, const QString &sheet = QString())
{
    auto *label = new QLabel(text);
    label->setStyleSheet(sheet);
    return label;
}

QLabel *named(QLabel *label, const char *name)
{
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// An icon drawn in one colour, on a transparent ground.
QIcon disc(const QColor &colour)
{
    QPixmap pixmap(40, 40);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(4, 4, 32, 32));
    return QIcon(pixmap);
}

// A picture of one colour, to lay texts over.
QLabel *picture(const QColor &colour, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    auto *label = new QLabel;
    label->setPixmap(pixmap);
    label->setFixedSize(size);
    return label;
}

// A label laid over another widget of the page, where the layout does not
// place it.
QLabel *over(QWidget *page, const QString &text, const QString &sheet, const QRect &geometry)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(QStringLiteral("over"));
    label->setStyleSheet(sheet);
    label->setGeometry(geometry);
    return label;
}

// A list that shows its names in full and scrolls sideways for a long one,
// its rows painted as the program's touch lists paint them.
QListWidget *names(const QStringList &texts, int width)
{
    auto *list = new QListWidget;
    list->setItemDelegate(new QItemDelegate(list));
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    for (const QString &text : texts)
        (new QListWidgetItem(text, list))->setSizeHint(QSize(360, 48));
    list->setFixedSize(width, 200);
    return list;
}

// A scroll area showing 200 px of a column of labels, each `step` px high.
QScrollArea *column(int step, Qt::ScrollBarPolicy bars, int rows = 3)
{
    auto *area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setVerticalScrollBarPolicy(bars);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setFixedSize(200, rows * step);
    for (int i = 0; i < rows; ++i) {
        auto *row = new QLabel(QStringLiteral("Werkzeug %1").arg(i + 1), content);
        row->setGeometry(0, i * step, 180, step);
    }
    area->setWidget(content);
    area->setFixedSize(200, 200);
    return area;
}

gallery::Finding finding(const QString &page, const QString &widget, const QString &kind,
                         const QString &text = QString(), const QString &detail = QStringLiteral("detail"))
{
    return {page, QStringLiteral("1024x768"), QStringLiteral("de"), widget, kind, text, detail};
}

// "<widget> <kind>" of every finding, sorted; the findings' lines into
// `lines` for the failure message.
QStringList widgetsAndKinds(const PageLint &lint, QStringList *lines)
{
    QStringList found;
    for (const gallery::Finding &finding : lint.findings()) {
        found << finding.widget + QLatin1Char(' ') + finding.kind;
        *lines << finding.line();
    }
    found.sort();
    return found;
}

// --- units, margins and decimal marks -------------------------------------------

// A caption, a unit and, where asked, a field on one line, `gap` px apart.
QWidget *captionAndUnit(const QString &caption, const QString &unit, int gap, bool field = false)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(gap);
    layout->addWidget(named(label(caption), "caption"));
    if (field) {
        auto *edit = new QLineEdit(QStringLiteral("250.0"));
        edit->setObjectName(QStringLiteral("field"));
        edit->setFixedWidth(160);
        layout->addWidget(edit);
    }
    layout->addWidget(named(label(unit), "unit"));
    return row;
}

// Paints every cell's text right-aligned, `inset` px in from the cell's
// right edge: 0 as a delegate without a margin of its own does.
class InsetDelegate : public QItemDelegate
{
public:
    InsetDelegate(int inset, QObject *parent)
        : QItemDelegate(parent)
        , _inset(inset)
    {
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setPen(Qt::black);
        painter->drawText(option.rect.adjusted(0, 0, -_inset, 0), int(Qt::AlignRight | Qt::AlignVCenter),
                          index.data().toString());
        painter->restore();
    }

private:
    int _inset;
};

QTableWidget *values(int inset)
{
    auto *table = new QTableWidget(2, 2);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setItemDelegate(new InsetDelegate(inset, table));
    const char *texts[] = {"250.0", "0.0", "120.0", "0.0"};
    for (int i = 0; i < 4; ++i) {
        auto *item = new QTableWidgetItem(QString::fromLatin1(texts[i]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(i / 2, i % 2, item);
    }
    table->setFrameShape(QFrame::NoFrame);
    table->setColumnWidth(0, 140);
    table->setColumnWidth(1, 140);
    table->setFixedSize(280, 60);
    return table;
}


} // namespace

// The lint on fixtures that hold one fault each, and on ones that hold none.
class tst_PageLint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void findsWhatThePageShows_data();
    void findsWhatThePageShows();
    void anUnrenderablePageIsOneFinding_data();
    void anUnrenderablePageIsOneFinding();
    void findingLineNamesPlaceKindAndAmount();
    void looksOnlyForTheKindsAsked();
    void judgesThePageAsItWillBeLaidOut();
    void findsCrowdedUnitsFlushTextsAndMixedMarks_data();
    void findsCrowdedUnitsFlushTextsAndMixedMarks();

    void judgesHowMuchOfThePanelAPageFills_data();
    void judgesHowMuchOfThePanelAPageFills();
    void vocabularyTellsForeignWords_data();
    void vocabularyTellsForeignWords();
    void vocabularyJudgesEnglishPagesByTheLanguagesShown();
    void vocabularyLeavesCopiedTranslationsOut();
    void vocabularyKnowsTheWordsALanguageSharesWithEnglish();
    void unreadableAllowedWordsAreErrors();

    void sampleTableTellsWhatASampleLacks_data();
    void sampleTableTellsWhatASampleLacks();
    void everySampleIsGivenInEveryLanguage();

    void allowListMatches_data();
    void allowListMatches();
    void unreadableAllowListLinesAreErrors();
    void staleLinesAreToldOnlyWhereEverythingTheyNameWasRendered();
    void staleLinesOfALanguageLintedOnOneSize();
    void recordsOfSplitRunsAreJudgedTogether();

private:
    ProductTranslator _product;
    gallery::TranslationSpy _spy{&_product};
    gallery::Vocabulary _vocabulary;
};

void tst_PageLint::initTestCase()
{
    testsupport::isolateStandardPaths();
    QApplication::setFont(QFont(QStringLiteral("Arial")));
    // An elided label stays at rest, however long the run takes.
    AppTimer::instance()->blockSignals(true);
    QVERIFY(_spy.loadCatalogue(QFINDTESTDATA("testdata/catalogue_de.ts")));
    QCoreApplication::installTranslator(&_product);
    QCoreApplication::installTranslator(&_spy);
    QVERIFY(_vocabulary.loadCatalogue(QStringLiteral("de"), QFINDTESTDATA("testdata/vocabulary_de.ts")));
    _vocabulary.parseAllowed(QStringLiteral("* Standard | the name of a tool system\n"));
    QVERIFY(_vocabulary.errors().isEmpty());
}

void tst_PageLint::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&_spy);
    QCoreApplication::removeTranslator(&_product);
}

void tst_PageLint::findsWhatThePageShows_data()
{
    QTest::addColumn<PageLint::Builder>("build");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("language");
    // "<widget> <kind>" of every finding.
    QTest::addColumn<QStringList>("expected");

    const QString fixture = QStringLiteral("QWidget#page/QLabel#fixture ");
    QTest::addRow("a label that fits") << PageLint::Builder([] { return page({label(QStringLiteral("Speichern"))}); })
                                       << SMALL << "en" << QStringList();
    QTest::addRow("a label too narrow for its text") << PageLint::Builder([] {
        QLabel *cut = label(QStringLiteral("Verbindungen zurücksetzen"));
        cut->setFixedWidth(80);
        return page({cut});
    }) << LARGE << "en" << QStringList{fixture + "cut"};
    QTest::addRow("a label that elides its text") << PageLint::Builder([] {
        auto *elided = new PavrikLabel;
        elided->setText(QStringLiteral("Verbindungen zurücksetzen"));
        elided->setFixedSize(100, 40);
        return page({elided});
    }) << LARGE << "en" << QStringList{"QWidget#page/PavrikLabel#fixture elided"};
    QTest::addRow("a table cell the delegate elides") << PageLint::Builder([] {
        auto *table = new QTableWidget(1, 1);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Verbindungen zurücksetzen und neu aufbauen")));
        table->setFixedSize(160, 100);
        return page({table});
    }) << LARGE << "en" << QStringList{"QWidget#page/QTableWidget#fixture elided"};

    // The style draws the label twice, each copy clipped to its side of the
    // filled part; together they show it whole.
    QTest::addRow("a progress bar's label in two colours") << PageLint::Builder([] {
        auto *bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(50);
        bar->setFixedWidth(300);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Window, Qt::white);
        bar->setPalette(palette);
        return page({bar});
    }) << LARGE << "en" << QStringList();

    const auto smallButton = [] {
        auto *button = new QPushButton;
        button->setFixedSize(30, 30);
        return page({button});
    };
    QTest::addRow("a 30 px button on the small panel")
        << PageLint::Builder(smallButton) << SMALL << "en" << QStringList{"QWidget#page/QPushButton#fixture target"};
    QTest::addRow("a 30 px button on the large panel")
        << PageLint::Builder(smallButton) << LARGE << "en" << QStringList();
    const auto lowRows = [](int height) {
        return [height] {
            auto *list = new QListWidget;
            for (const char *text : {"Eins", "Zwei", "Drei"}) {
                auto *item = new QListWidgetItem(QString::fromLatin1(text), list);
                item->setSizeHint(QSize(200, height));
            }
            list->setFixedSize(240, 200);
            return page({list});
        };
    };
    QTest::addRow("list rows 30 px high")
        << PageLint::Builder(lowRows(30)) << SMALL << "en" << QStringList{"QWidget#page/QListWidget#fixture target"};
    QTest::addRow("list rows 48 px high") << PageLint::Builder(lowRows(48)) << SMALL << "en" << QStringList();
    // The view's edge cuts the last row's text only until it is scrolled.
    QTest::addRow("a list longer than its view") << PageLint::Builder([] {
        auto *list = new QListWidget;
        for (int i = 0; i < 12; ++i)
            (new QListWidgetItem(QStringLiteral("Profil %1").arg(i), list))->setSizeHint(QSize(200, 48));
        list->setFixedSize(240, 170);
        return page({list});
    }) << SMALL << "en" << QStringList();

    QTest::addRow("grey text on its own grey") << PageLint::Builder([] {
        return page({label(QStringLiteral("Dicke"), QStringLiteral("color: #999999; background-color: #aaaaaa;"))});
    }) << LARGE << "en" << QStringList{fixture + "contrast"};
    // The label's palette still holds the frame's light window colour; only
    // what is rendered under it tells the blue it stands on.
    QTest::addRow("dim blue text on the page's blue") << PageLint::Builder([] {
        return page({label(QStringLiteral("Dicke"), QStringLiteral("color: #2e6189;"))},
                    QStringLiteral("QWidget#page { background-color: #0d4d7e; }"));
    }) << LARGE << "en" << QStringList{fixture + "contrast"};
    // The selection is painted over the text, which shows beside it only.
    QTest::addRow("a selected text in an entry field") << PageLint::Builder([] {
        auto *edit = new QLineEdit(QStringLiteral("Dachblech"));
        edit->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; background-color: #ffffff; "
                                           "selection-color: #ffffff; selection-background-color: #0d4d7e; "
                                           "font-size: 20px; }"));
        edit->setFixedSize(300, 48);
        edit->setSelection(0, 4);
        return page({edit});
    }) << LARGE << "en" << QStringList();
    // Only what shows is judged: a widget stacked over a text hides it.
    QTest::addRow("grey text under a panel stacked over it") << PageLint::Builder([] {
        auto content = page(
            {label(QStringLiteral("Dicke"), QStringLiteral("color: #999999; background-color: #aaaaaa;"))});
        auto *cover = new QFrame(content.get());
        cover->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
        cover->setGeometry(0, 0, 400, 200);
        return content;
    }) << LARGE << "en" << QStringList();
    QTest::addRow("white text on the page's blue") << PageLint::Builder([] {
        return page({label(QStringLiteral("Dicke"), QStringLiteral("color: #ffffff;"))},
                    QStringLiteral("QWidget#page { background-color: #004477; }"));
    }) << LARGE << "en" << QStringList();
    // #8a8a8a on white is 3.45:1: enough for large and disabled text only.
    QTest::addRow("3.45:1 on small text") << PageLint::Builder([] {
        return page({label(QStringLiteral("Dicke"), QStringLiteral("color: #8a8a8a; font-size: 20px;"))});
    }) << LARGE << "en" << QStringList{fixture + "contrast"};
    QTest::addRow("3.45:1 on large text") << PageLint::Builder([] {
        return page({label(QStringLiteral("Dicke"), QStringLiteral("color: #8a8a8a; font-size: 26px;"))});
    }) << LARGE << "en" << QStringList();
    QTest::addRow("3.45:1 on disabled text") << PageLint::Builder([] {
        QLabel *disabled = label(QStringLiteral("Dicke"), QStringLiteral("color: #8a8a8a; font-size: 20px;"));
        disabled->setEnabled(false);
        return page({disabled});
    }) << LARGE << "en" << QStringList();
    QTest::addRow("a grey icon on grey") << PageLint::Builder([] {
        auto *button = new QToolButton;
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        button->setIcon(disc(QColor(0xaa, 0xaa, 0xaa)));
        button->setIconSize(QSize(40, 40));
        button->setFixedSize(60, 60);
        return page({button}, QStringLiteral("QWidget#page { background-color: #bbbbbb; }"));
    }) << LARGE << "en" << QStringList{"QWidget#page/QToolButton#fixture contrast"};

    const auto wideDialog = [] {
        auto content = page({label(QStringLiteral("Speichern"))});
        auto *dialog = new QDialog(content.get());
        dialog->setObjectName(QStringLiteral("fixture"));
        dialog->setStyleSheet(QStringLiteral("QDialog { background-color: #ffffff; }"));
        dialog->setFixedSize(1030, 300);
        dialog->show();
        return content;
    };
    QTest::addRow("a dialog wider than the small panel")
        << PageLint::Builder(wideDialog) << SMALL << "de" << QStringList{"QDialog#fixture oversize"};
    QTest::addRow("a dialog within the large panel") << PageLint::Builder(wideDialog) << LARGE << "de" << QStringList();

    const auto texts = [] {
        return page({named(label(QStringLiteral("Reset")), "literal"),
                     named(label(QCoreApplication::translate("Fixture", "Apply")), "unanswered"),
                     named(label(QCoreApplication::translate("Fixture", "Reset")), "translated"),
                     named(label(QCoreApplication::translate("Fixture", "OK")), "same"),
                     named(label(QStringLiteral("Maschine 4711")), "data"),
                     named(label(QStringLiteral("E3: ") + QCoreApplication::translate("Fixture", "Guard door is open")),
                           "composed")});
    };
    QTest::addRow("catalogue texts in their source form on a German page")
        << PageLint::Builder(texts) << LARGE << "de"
        << QStringList{"QWidget#page/QLabel#literal untranslated", "QWidget#page/QLabel#unanswered untranslated",
                       "QWidget#page/QLabel#composed untranslated"};
    QTest::addRow("the same texts on an English page") << PageLint::Builder(texts) << LARGE << "en" << QStringList();
    // A name as stored (a tool system) that a catalogue also holds as a text
    // of its own is no text the program forgot to translate.
    QTest::addRow("a name of the word list that a catalogue holds too") << PageLint::Builder([] {
        return page({named(label(QStringLiteral("Standard")), "name"), named(label(QStringLiteral("Reset")), "text")});
    }) << LARGE << "de" << QStringList{"QWidget#page/QLabel#text untranslated"};
    // The last folder of a wrapped path stands on a line of its own.
    QTest::addRow("a wrapped path whose last folder a catalogue holds") << PageLint::Builder([] {
        auto *path = new PathLabel;
        path->setWrapping(true);
        path->setStyleSheet(QStringLiteral("QLabel { font-size: 21px; padding: 8px; }"));
        path->setText(QStringLiteral("/media/usb0/TORVANEK-EXPORT-KOR-3100-1234-20261217093015/Reset"));
        auto content = page({path});
        path->ensurePolished();
        // Narrow enough that the last folder takes a line of its own.
        for (int width = 100; width < 600 && !path->shownText().endsWith(QLatin1String("\nReset")); width += 10)
            path->setFixedWidth(width);
        path->setFixedHeight(path->heightForWidth(path->width()));
        return content;
    }) << LARGE << "de" << QStringList();

    // A list of names is read at its edge; a table of several columns
    // continues sideways by design.
    QTest::addRow("a name cut by the edge of a list that scrolls sideways") << PageLint::Builder([] {
        return page({names({QStringLiteral("Profile"), QStringLiteral("Sicherungen vom Dezember")}, 150)});
    }) << SMALL << "de" << QStringList{"QWidget#page/QListWidget#fixture cut"};
    QTest::addRow("the same names in a list wide enough") << PageLint::Builder([] {
        return page({names({QStringLiteral("Profile"), QStringLiteral("Sicherungen vom Dezember")}, 400)});
    }) << SMALL << "de" << QStringList();
    QTest::addRow("a folder name cut by the edge of a tree") << PageLint::Builder([] {
        auto *tree = new QTreeWidget;
        tree->setStyleSheet(QStringLiteral("QTreeView::item { height: 48px; }"));
        tree->setHeaderHidden(true);
        tree->setTextElideMode(Qt::ElideNone);
        tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tree->header()->setStretchLastSection(false);
        auto *stick = new QTreeWidgetItem(tree, {QStringLiteral("STICK")});
        new QTreeWidgetItem(stick, {QStringLiteral("Sicherungen vom Dezember")});
        tree->expandAll();
        tree->setFixedSize(150, 200);
        return page({tree});
    }) << SMALL << "de" << QStringList{"QWidget#page/QTreeWidget#fixture cut"};
    QTest::addRow("a table of several columns that scrolls sideways") << PageLint::Builder([] {
        auto *table = new QTableWidget(2, 4);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("Nummer"), QStringLiteral("Wert"), QStringLiteral("Minimum"), QStringLiteral("Maximum")});
        table->verticalHeader()->hide();
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 4; ++column)
                table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1").arg(900 + row * 10 + column)));
            table->setRowHeight(row, 48);
        }
        for (int column = 0; column < 4; ++column)
            table->setColumnWidth(column, 120);
        table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        table->setFixedSize(400, 200);
        return page({table});
    }) << SMALL << "de" << QStringList();
    const auto combo = [](int width) {
        return [width] {
            auto *box = new QComboBox;
            box->addItem(QStringLiteral("Letztes (rechts)"));
            box->setStyleSheet(QStringLiteral("QComboBox { font-size: 20px; }"));
            box->setFixedSize(width, 48);
            return page({box});
        };
    };
    QTest::addRow("a combo box too narrow for its text")
        << PageLint::Builder(combo(110)) << SMALL << "de" << QStringList{"QWidget#page/QComboBox#fixture cut"};
    QTest::addRow("a combo box wide enough") << PageLint::Builder(combo(300)) << SMALL << "de" << QStringList();

    const auto parameterTable = [](bool labels, bool header) {
        return [labels, header] {
            auto *table = new QTableWidget(2, 3);
            if (labels)
                table->setHorizontalHeaderLabels(
                    {QStringLiteral("Nummer"), QStringLiteral("Wert"), QStringLiteral("Maximum")});
            table->horizontalHeader()->setVisible(header);
            table->verticalHeader()->hide();
            for (int row = 0; row < 2; ++row) {
                table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("%1").arg(904 + row)));
                table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("0")));
                table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("10000")));
                table->setRowHeight(row, 48);
            }
            table->setFixedSize(420, 200);
            return page({table});
        };
    };
    QTest::addRow("a table that names its columns without its header row")
        << PageLint::Builder(parameterTable(true, false)) << SMALL << "de"
        << QStringList{"QWidget#page/QTableWidget#fixture header"};
    QTest::addRow("the same table with its header row")
        << PageLint::Builder(parameterTable(true, true)) << SMALL << "de" << QStringList();
    QTest::addRow("a table with unnamed columns and no header row")
        << PageLint::Builder(parameterTable(false, false)) << SMALL << "de" << QStringList();
    QTest::addRow("a column narrower than its header text") << PageLint::Builder([] {
        auto *table = new QTableWidget(1, 2);
        table->setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("Maximalwert")});
        table->verticalHeader()->hide();
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("904")));
        table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("9")));
        table->setRowHeight(0, 48);
        table->setColumnWidth(0, 60);
        table->setColumnWidth(1, 60);
        table->horizontalHeader()->setStretchLastSection(false);
        table->setFixedSize(400, 200);
        return page({table});
    }) << SMALL << "de" << QStringList{"QWidget#page/QTableWidget#fixture/QHeaderView[1] cut"};

    // A label that may grow, with nothing beside it, rests elided where its
    // row has room; one with its neighbour beside it only elides.
    const auto elidedInRow = [](bool neighbour) {
        return [neighbour] {
            auto *elided = new PavrikLabel;
            elided->setObjectName(QStringLiteral("fixture"));
            elided->setText(QStringLiteral("Verbindungen zurücksetzen"));
            elided->setMinimumWidth(60);
            elided->setMaximumWidth(100);
            elided->setFixedHeight(40);
            auto content = page({});
            auto *row = new QHBoxLayout;
            row->setSpacing(0);
            row->addWidget(elided);
            if (neighbour) {
                auto *unit = new QLabel(QStringLiteral("mm"));
                unit->setMinimumWidth(1000);
                row->addWidget(unit, 1);
            } else {
                row->addStretch(1);
            }
            static_cast<QVBoxLayout *>(content->layout())->insertLayout(0, row);
            return content;
        };
    };
    QTest::addRow("an elided label with free room beside it") << PageLint::Builder(elidedInRow(false)) << LARGE << "de"
                                                              << QStringList{"QWidget#page/PavrikLabel#fixture room"};
    // The unit beside it stands against the elided text, too.
    QTest::addRow("an elided label with its neighbour beside it")
        << PageLint::Builder(elidedInRow(true)) << LARGE << "de"
        << QStringList{"QWidget#page/PavrikLabel#fixture elided", "QWidget#page/QLabel crowded"};

    // A name shortened to one line of a label that wraps, its box holding
    // the lines the whole name needs, or only the one.
    const auto elidedWrapping = [](int height) {
        return [height] {
            const QString name = QStringLiteral("Mauerabdeckung Titanzink mit Tropfkante und Falz");
            auto *wrapping = new QLabel;
            wrapping->setWordWrap(true);
            wrapping->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            wrapping->setFixedSize(240, height);
            wrapping->setToolTip(name);
            // Shortened as a one-line caption would be, in the 20 px the
            // frame's sheet gives labels.
            QFont font = QApplication::font();
            font.setPixelSize(20);
            wrapping->setText(QFontMetrics(font).elidedText(name, Qt::ElideRight, 230));
            return page({wrapping});
        };
    };
    QTest::addRow("a wrapping label shortened to one of its free lines")
        << PageLint::Builder(elidedWrapping(120)) << LARGE << "de" << QStringList{fixture + "room"};
    QTest::addRow("a wrapping label shortened to its only line")
        << PageLint::Builder(elidedWrapping(30)) << LARGE << "de" << QStringList{fixture + "elided"};

    // The caption of a tool button centred over its icon, and one under it.
    const auto arrowButton = [](Qt::ToolButtonStyle style) {
        return [style] {
            auto *button = new PavrikToolButton(Style::GREY.name(), Style::BLACK.name(), Style::GREEN.name(),
                                                Style::GREY_3.name());
            button->setText(QStringLiteral("Vor"));
            button->setIcon(disc(QColor(0x80, 0x80, 0x80)));
            button->setIconSize(QSize(40, 40));
            button->setToolButtonStyle(style);
            button->setFixedSize(160, 100);
            return page({button});
        };
    };
    QTest::addRow("a caption printed over its button's icon")
        << PageLint::Builder(arrowButton(Qt::ToolButtonIconOnly)) << LARGE << "de"
        << QStringList{"QWidget#page/PavrikToolButton#fixture overlap"};
    QTest::addRow("a caption under its button's icon")
        << PageLint::Builder(arrowButton(Qt::ToolButtonTextUnderIcon)) << LARGE << "de" << QStringList();
    const auto captionOverNeighbour = [](int top) {
        return [top] {
            auto *button = new QToolButton;
            button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
            button->setIcon(disc(QColor(0x0d, 0x4d, 0x7e)));
            button->setIconSize(QSize(40, 40));
            button->setFixedSize(60, 60);
            auto content = page({button});
            over(content.get(), QStringLiteral("Teil 3"), QStringLiteral("background: transparent;"),
                 QRect(0, top, 160, 30));
            return content;
        };
    };
    QTest::addRow("a label laid over a neighbour's icon") << PageLint::Builder(captionOverNeighbour(20)) << LARGE
                                                          << "de" << QStringList{"QWidget#page/QLabel#over overlap"};
    QTest::addRow("a label below a neighbour's icon")
        << PageLint::Builder(captionOverNeighbour(80)) << LARGE << "de" << QStringList();

    // Contrast as drawn: what lies under a label without a face of its own.
    const auto overPicture = [](const QColor &ground) {
        return [ground] {
            auto content = page({picture(ground, QSize(400, 80))});
            over(content.get(), QStringLiteral("Teil 1 von 3"),
                 QStringLiteral("background: transparent; color: #6b6b6b; font-size: 20px;"), QRect(20, 20, 300, 40));
            return content;
        };
    };
    QTest::addRow("grey text over a blue picture") << PageLint::Builder(overPicture(QColor(0x48, 0x7e, 0xad))) << LARGE
                                                   << "de" << QStringList{"QWidget#page/QLabel#over contrast"};
    QTest::addRow("grey text over a light picture")
        << PageLint::Builder(overPicture(QColor(0xf8, 0xf8, 0xf8))) << LARGE << "de" << QStringList();
    const auto disabledButton = [](const char *colour) {
        return [colour] {
            auto *button = new QPushButton(QStringLiteral("Hinzufügen"));
            button->setStyleSheet(QStringLiteral("QPushButton { background-color: #0d4d7e; border: none; color: "
                                                 "#ffffff; font-size: 21px; } QPushButton:disabled { color: %1; }")
                                      .arg(QLatin1String(colour)));
            button->setFixedSize(200, 70);
            button->setEnabled(false);
            return page({button});
        };
    };
    QTest::addRow("a disabled button dark on dark") << PageLint::Builder(disabledButton("#004477")) << LARGE << "de"
                                                    << QStringList{"QWidget#page/QPushButton#fixture contrast"};
    QTest::addRow("a disabled button still legible")
        << PageLint::Builder(disabledButton("#b0c4d8")) << LARGE << "de" << QStringList();
    QTest::addRow("red error text on blue") << PageLint::Builder([] {
        return page({label(QStringLiteral("Falsches Passwort"), QStringLiteral("color: #ff0000;"))},
                    QStringLiteral("QWidget#page { background-color: #004477; }"));
    }) << LARGE << "de" << QStringList{fixture + "contrast"};

    // Words of the other language, from wherever the text came.
    const auto messages = [](const QString &message) {
        return [message] {
            auto *list = new QListWidget;
            (new QListWidgetItem(message, list))->setSizeHint(QSize(400, 48));
            (new QListWidgetItem(QStringLiteral("Dachblech Titanzink 0.7, BW-KOR-STANDARD, Tools_KOR.xml"), list))
                ->setSizeHint(QSize(400, 48));
            list->setFixedSize(700, 200);
            return page({list});
        };
    };
    QTest::addRow("an English controller message on a German page")
        << PageLint::Builder(messages(QStringLiteral("E1: General, Not-Aus ist aktiviert!"))) << LARGE << "de"
        << QStringList{"QWidget#page/QListWidget#fixture language"};
    QTest::addRow("a German message on a German page")
        << PageLint::Builder(messages(QStringLiteral("E1: Allgemein, Not-Aus ist aktiviert!"))) << LARGE << "de"
        << QStringList();
    QTest::addRow("a German caption on an English page")
        << PageLint::Builder([] { return page({label(QStringLiteral("Allgemein"))}); }) << LARGE << "en"
        << QStringList{fixture + "language"};
    QTest::addRow("a caption without its umlauts on a German page")
        << PageLint::Builder([] { return page({label(QStringLiteral("Nutzlaenge:"))}); }) << LARGE << "de"
        << QStringList{fixture + "language"};

    // A widget whose face ends at the edge of the frame that holds it.
    const auto inFrame = [](QWidget *inner) {
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("frame"));
        frame->setStyleSheet(QStringLiteral("QFrame#frame { background-color: #f8f8f8; }"));
        frame->setFixedSize(200, 100);
        inner->setParent(frame);
        inner->setGeometry(100, 30, 200, 40);
        return page({frame});
    };
    QTest::addRow("a combo box reaching past its frame") << PageLint::Builder([inFrame] {
        auto *box = new QComboBox;
        box->addItem(QStringLiteral("Rechteckig"));
        box->setStyleSheet(QStringLiteral("QComboBox { background: #ffffff; border: 2px solid #008c00; }"));
        return inFrame(box);
    }) << LARGE << "de" << QStringList{"QWidget#page/QFrame#frame/QComboBox outside"};
    QTest::addRow("a transparent label wider than its frame") << PageLint::Builder([inFrame] {
        QLabel *wide = label(QStringLiteral("Polski"), QStringLiteral("background: transparent;"));
        return inFrame(wide);
    }) << LARGE << "de" << QStringList();

    QTest::addRow("a column that scrolls with no sign of it")
        << PageLint::Builder([] { return page({column(200, Qt::ScrollBarAlwaysOff)}); }) << LARGE << "de"
        << QStringList{"QWidget#page/QScrollArea#fixture hidden"};
    QTest::addRow("the same column with its scroll bar")
        << PageLint::Builder([] { return page({column(200, Qt::ScrollBarAsNeeded)}); }) << LARGE << "de"
        << QStringList();
    // A row of a scrolling form stands partly past the area's edge until it
    // is scrolled; it is not cut.
    QTest::addRow("a form row at the edge of its scroll area") << PageLint::Builder([] {
        auto *area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        auto *content = new QWidget;
        content->setFixedSize(180, 400);
        QLabel *row = label(QStringLiteral("Profilordner"), QStringLiteral("font-size: 20px;"));
        row->setParent(content);
        row->setGeometry(0, 180, 180, 40);
        area->setWidget(content);
        area->setFixedSize(200, 200);
        return page({area});
    }) << LARGE << "de" << QStringList();
    QTest::addRow("a column whose next row shows cut at the edge")
        << PageLint::Builder([] { return page({column(150, Qt::ScrollBarAlwaysOff)}); }) << LARGE << "de"
        << QStringList();
    // A line cut through at the bottom with no bar reads as the last one.
    QTest::addRow("a column whose next row is cut through in mid-line")
        << PageLint::Builder([] { return page({column(56, Qt::ScrollBarAlwaysOff, 4)}); }) << LARGE << "de"
        << QStringList{"QWidget#page/QScrollArea#fixture edge"};
    QTest::addRow("the same column with its scroll bar showing")
        << PageLint::Builder([] { return page({column(56, Qt::ScrollBarAsNeeded, 4)}); }) << LARGE << "de"
        << QStringList();
    const auto listCutAtBottom = [](Qt::ScrollBarPolicy bars) {
        return [bars] {
            auto *list = new QListWidget;
            list->setFrameShape(QFrame::NoFrame);
            list->setVerticalScrollBarPolicy(bars);
            list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            for (const char *text : {"Version 2.4.1", "Version 2.4.0", "Version 2.3.7", "Version 2.3.6"})
                (new QListWidgetItem(QString::fromLatin1(text), list))->setSizeHint(QSize(300, 56));
            list->setFixedSize(320, 140);
            return page({list});
        };
    };
    QTest::addRow("a list whose third row is cut through with no bar")
        << PageLint::Builder(listCutAtBottom(Qt::ScrollBarAlwaysOff)) << LARGE << "de"
        << QStringList{"QWidget#page/QListWidget#fixture edge"};
    QTest::addRow("the same list with its scroll bar")
        << PageLint::Builder(listCutAtBottom(Qt::ScrollBarAsNeeded)) << LARGE << "de" << QStringList();

    const auto emptyTable = [](bool said) {
        return [said] {
            auto *table = new QTableWidget(0, 3);
            table->setFixedSize(400, 200);
            if (said) {
                auto *none = new QLabel(QStringLiteral("Keine Parameter"), table->viewport());
                none->setGeometry(10, 10, 300, 40);
            }
            return page({table});
        };
    };
    QTest::addRow("a table without rows that says nothing") << PageLint::Builder(emptyTable(false)) << LARGE << "de"
                                                            << QStringList{"QWidget#page/QTableWidget#fixture empty"};
    QTest::addRow("a table without rows that says it has none")
        << PageLint::Builder(emptyTable(true)) << LARGE << "de" << QStringList();
    // Below the part of a scrolling form in view, its word is no more seen
    // than the table: the table is judged where it is scrolled to.
    QTest::addRow("a saying empty table scrolled out of sight") << PageLint::Builder([] {
            auto *area = new QScrollArea;
            area->setFrameShape(QFrame::NoFrame);
            auto *content = new QWidget;
            content->setFixedSize(420, 700);
            auto *table = new QTableWidget(0, 3, content);
            table->setObjectName(QStringLiteral("fixture"));
            table->setGeometry(0, 450, 400, 200);
            auto *none = new QLabel(QStringLiteral("Keine Parameter"), table->viewport());
            none->setGeometry(10, 10, 300, 40);
            area->setWidget(content);
            area->setFixedSize(440, 300);
            area->setObjectName(QStringLiteral("area"));
            return page({area});
        }) << LARGE << "de" << QStringList();
}

void tst_PageLint::findsWhatThePageShows()
{
    QFETCH(PageLint::Builder, build);
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    _spy.forgetRequests();
    PageLint lint(&_spy);
    lint.setVocabulary(&_vocabulary);
    lint.begin(QStringLiteral("fixture"), screen, language);
    const std::unique_ptr<QWidget> window = lint.check(build, FRAME_SHEET);
    QVERIFY(window);

    QStringList lines;
    const QStringList found = widgetsAndKinds(lint, &lines);
    expected.sort();
    QVERIFY2(found == expected, qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_PageLint::findsCrowdedUnitsFlushTextsAndMixedMarks_data()
{
    QTest::addColumn<PageLint::Builder>("build");
    // "<widget> <kind>" of every finding.
    QTest::addColumn<QStringList>("expected");

    const QString row = QStringLiteral("QWidget#page/QWidget#fixture/");
    QTest::addRow("a unit against its caption") << PageLint::Builder([] {
        return page({captionAndUnit(QStringLiteral("Zuschnitt"), QStringLiteral("mm"), 0)});
    }) << QStringList{row + "QLabel#unit crowded"};
    QTest::addRow("a unit against its field") << PageLint::Builder([] {
        return page({captionAndUnit(QStringLiteral("Position"), QStringLiteral("mm"), 1, true)});
    }) << QStringList{row + "QLabel#unit crowded"};
    QTest::addRow("a unit over its caption") << PageLint::Builder([] {
        auto built = page({label(QStringLiteral("Klemmkorrektur"))});
        over(built.get(), QStringLiteral("mm"), QString(), QRect(60, 9, 40, 30));
        return built;
    }) << QStringList{"QWidget#page/QLabel#over crowded"};
    QTest::addRow("a unit at the gap") << PageLint::Builder([] {
        return page({captionAndUnit(QStringLiteral("Zuschnitt"), QStringLiteral("mm"), 8)});
    }) << QStringList();
    QTest::addRow("a unit at the gap from its field") << PageLint::Builder([] {
        return page({captionAndUnit(QStringLiteral("Position"), QStringLiteral("°"), 10, true)});
    }) << QStringList();
    QTest::addRow("a unit on the line under its caption") << PageLint::Builder([] {
        return page({label(QStringLiteral("Zuschnitt")), label(QStringLiteral("mm"))});
    }) << QStringList();
    QTest::addRow("a value and its unit in one text") << PageLint::Builder([] {
        return page({captionAndUnit(QStringLiteral("Dicke"), QStringLiteral("1.5 mm"), 0)});
    }) << QStringList();

    // The last column ends on the table's edge, which the blue page shows;
    // between the columns no edge shows.
    const QString blue = QStringLiteral("QWidget#page { background-color: #004477; }");
    QTest::addRow("values flush on their table's edge") << PageLint::Builder([blue] {
        return page({values(0)}, blue);
    }) << QStringList{"QWidget#page/QTableWidget#fixture margin"};
    QTest::addRow("values set in from their table's edge") << PageLint::Builder([blue] {
        return page({values(8)}, blue);
    }) << QStringList();
    QTest::addRow("a text flush on its label's face") << PageLint::Builder([] {
        QLabel *flush = label(QStringLiteral("Export und Import"),
                              QStringLiteral("background-color: #004477; color: #ffffff; padding: 0px;"));
        flush->setFixedWidth(300);
        return page({flush});
    }) << QStringList{"QWidget#page/QLabel#fixture margin"};
    QTest::addRow("a text set in on its label's face") << PageLint::Builder([] {
        QLabel *inset = label(QStringLiteral("Export und Import"),
                              QStringLiteral("background-color: #004477; color: #ffffff; padding: 0px 8px;"));
        inset->setFixedWidth(300);
        return page({inset});
    }) << QStringList();
    QTest::addRow("a label without a face of its own") << PageLint::Builder([] {
        return page({label(QStringLiteral("Export und Import"), QStringLiteral("padding: 0px;"))});
    }) << QStringList();
    QTest::addRow("a decimal comma beside a decimal point") << PageLint::Builder([] {
        return page({named(label(QStringLiteral("Kupfer vorpatiniert 0,7")), "material"),
                     named(label(QStringLiteral("1000.0 mm")), "length")});
    }) << QStringList{"QWidget#page/QLabel#material decimal"};
    QTest::addRow("one decimal mark") << PageLint::Builder([] {
        return page({named(label(QStringLiteral("Kupfer vorpatiniert 0.7")), "material"),
                     named(label(QStringLiteral("1000.0 mm")), "length")});
    }) << QStringList();
    QTest::addRow("a date, a version and an address beside a decimal comma") << PageLint::Builder([] {
        return page({named(label(QStringLiteral("Getauscht am 02.05.2024")), "date"),
                     named(label(QStringLiteral("Version 4.3.1, 192.168.0.10")), "version"),
                     named(label(QStringLiteral("Kupfer 0,7")), "material")});
    }) << QStringList();
}

// The kinds of the style's gaps and marks, each with a page that shows the
// fault and one that does not.
void tst_PageLint::findsCrowdedUnitsFlushTextsAndMixedMarks()
{
    QFETCH(PageLint::Builder, build);
    QFETCH(QStringList, expected);

    PageLint lint;
    lint.setKinds({QStringLiteral("crowded"), QStringLiteral("margin"), QStringLiteral("decimal")});
    lint.begin(QStringLiteral("fixture"), LARGE, QStringLiteral("de"));
    const std::unique_ptr<QWidget> window = lint.check(build, FRAME_SHEET);
    QVERIFY(window);

    QStringList lines;
    const QStringList found = widgetsAndKinds(lint, &lines);
    expected.sort();
    QVERIFY2(found == expected, qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_PageLint::judgesHowMuchOfThePanelAPageFills_data()
{
    QTest::addColumn<PageLint::Builder>("build");
    QTest::addColumn<bool>("sparse");

    QTest::addRow("a side menu alone in a corner") << PageLint::Builder([] {
        auto *menu = new QWidget;
        auto *buttons = new QVBoxLayout(menu);
        for (const char *text : {"Profil bearbeiten", "Stecken", "Konisch"}) {
            auto *button = new QPushButton(QString::fromLatin1(text));
            button->setFixedSize(180, 90);
            buttons->addWidget(button);
        }
        return page({menu});
    }) << true;
    QTest::addRow("a screen of rows and fields") << PageLint::Builder([] {
        auto content = std::make_unique<QWidget>();
        content->setObjectName(QStringLiteral("page"));
        auto *grid = new QGridLayout(content.get());
        for (int row = 0; row < 6; ++row) {
            grid->addWidget(new QLabel(QStringLiteral("Länge (%1):").arg(row + 1)), row, 0);
            grid->addWidget(new QLineEdit(QStringLiteral("%1.0").arg(row * 100)), row, 1);
            grid->addWidget(new QLabel(QStringLiteral("mm")), row, 2);
            grid->addWidget(new QPushButton(QStringLiteral("Berechnen")), row, 3);
        }
        return content;
    }) << false;
    // A dialog is as large as it asks to be; the dimmed screen around it is
    // no empty page.
    QTest::addRow("a dialog over the dimmed screen") << PageLint::Builder([] {
        auto content = std::make_unique<QWidget>();
        content->setObjectName(QStringLiteral("page"));
        auto *layout = new QGridLayout(content.get());
        auto *dialog = new QDialog;
        auto *inner = new QVBoxLayout(dialog);
        inner->addWidget(new QLabel(QStringLiteral("Profil löschen?")));
        layout->addWidget(dialog, 0, 0, Qt::AlignCenter);
        return content;
    }) << false;
}

void tst_PageLint::judgesHowMuchOfThePanelAPageFills()
{
    QFETCH(PageLint::Builder, build);
    QFETCH(bool, sparse);

    PageLint lint;
    lint.setJudgesFill(true);
    lint.begin(QStringLiteral("fixture"), LARGE, QStringLiteral("de"));
    const std::unique_ptr<QWidget> window = lint.check(build, FRAME_SHEET);
    QVERIFY(window);
    QStringList lines;
    bool found = false;
    for (const gallery::Finding &finding : lint.findings()) {
        lines << finding.line();
        found = found || finding.kind == QLatin1String("sparse");
    }
    QVERIFY2(found == sparse, qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_PageLint::vocabularyTellsForeignWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    // "<word> <language>" or "<word> for <meant>" of every foreign word.
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("an element named in English in a German message") << "E201: CB Left, CAN-Fehler"
                                                                     << "de" << QStringList{"Left en"};
    QTest::addRow("the same message in German") << "E201: OW links, CAN-Fehler"
                                                << "de" << QStringList();
    QTest::addRow("a German caption on an English page") << "Betriebsspannung:"
                                                         << "en" << QStringList{"Betriebsspannung de"};
    QTest::addRow("English on an English page") << "Emergency stop is activated!"
                                                << "en" << QStringList();
    QTest::addRow("umlauts written out") << "Pruef-Nr: 12, Nutzlaenge: 3100 mm"
                                         << "de" << QStringList{"Pruef for Prüf", "Nutzlaenge for Nutzlänge"};
    // Letters that stand for themselves: a diphthong before "e", "qu".
    QTest::addRow("words that hold ue and ae of their own") << "Steuerung neue Dauer Quelle"
                                                            << "de" << QStringList();
    QTest::addRow("a word cut by an ellipsis") << "E201: CB Left…" << "de" << QStringList();
    QTest::addRow("names, numbers, codes and file names")
        << "Dachblech Titanzink 0.7 BW-KOR-STANDARD KT52 Tools_KOR.xml /media/usb/Left"
        << "de" << QStringList();
    QTest::addRow("short words are never judged") << "CB OK on"
                                                  << "de" << QStringList();
    QTest::addRow("an allowed name") << "Tjerk Left"
                                     << "de" << QStringList{"Left en"};
    // A language no catalogue holds has no words to tell by.
    QTest::addRow("a language without a catalogue") << "General"
                                                    << "fi" << QStringList();
}

void tst_PageLint::vocabularyTellsForeignWords()
{
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    gallery::Vocabulary vocabulary;
    QVERIFY(vocabulary.loadCatalogue(QStringLiteral("de"), QFINDTESTDATA("testdata/vocabulary_de.ts")));
    vocabulary.parseAllowed(QStringLiteral("* Tjerk | a name\n"));
    QVERIFY(vocabulary.errors().isEmpty());
    QStringList found;
    for (const gallery::Vocabulary::Foreign &word : vocabulary.foreignWords(text, language))
        found << (word.meant.isEmpty() ? word.word + QLatin1Char(' ') + word.language
                                       : word.word + QStringLiteral(" for ") + word.meant);
    QCOMPARE(found, expected);
}

void tst_PageLint::vocabularyJudgesEnglishPagesByTheLanguagesShown()
{
    // "Betriebsspannung" is a word of the German catalogue only: on an
    // English page it is German while German pages are shown, and a word of
    // no language judged while they are not.
    gallery::Vocabulary vocabulary;
    QVERIFY(vocabulary.loadCatalogue(QStringLiteral("de"), QFINDTESTDATA("testdata/vocabulary_de.ts")));
    vocabulary.setShownLanguages({QStringLiteral("de"), QStringLiteral("en")});
    QCOMPARE(vocabulary.foreignWords(QStringLiteral("Betriebsspannung"), QStringLiteral("en")).size(), 1);
    vocabulary.setShownLanguages({QStringLiteral("fi"), QStringLiteral("en")});
    QVERIFY(vocabulary.foreignWords(QStringLiteral("Betriebsspannung"), QStringLiteral("en")).isEmpty());
    // A page in another language still reads English words as foreign.
    QCOMPARE(vocabulary.foreignWords(QStringLiteral("CB Left"), QStringLiteral("de")).size(), 1);
}

void tst_PageLint::vocabularyLeavesCopiedTranslationsOut()
{
    // The German catalogue copies "Safety" for "Safety" and "Hardware" for
    // "Hardware": neither tells a German word, so both read as English on a
    // German page until the list of shared words names one.
    gallery::Vocabulary vocabulary;
    QVERIFY(vocabulary.loadCatalogue(QStringLiteral("de"), QFINDTESTDATA("testdata/vocabulary_de.ts")));
    QCOMPARE(vocabulary.foreignWords(QStringLiteral("Safety Hardware"), QStringLiteral("de")).size(), 2);
    vocabulary.parseAllowed(QStringLiteral("de Hardware | German writes it as English does\n"));
    const QList<gallery::Vocabulary::Foreign> foreign = vocabulary.foreignWords(QStringLiteral("Safety Hardware"),
                                                                                QStringLiteral("de"));
    QCOMPARE(foreign.size(), 1);
    QCOMPARE(foreign.first().word, QStringLiteral("Safety"));
    QVERIFY(!vocabulary.loadCatalogue(QStringLiteral("de"), QStringLiteral("/nonexistent/catalogue.ts")));
}

void tst_PageLint::vocabularyKnowsTheWordsALanguageSharesWithEnglish()
{
    // The catalogue copies "Safety" and "Hardware"; the catalogues' list of
    // entries that rightly read as their source vouches for "Hardware" in
    // German (and for "Safety" only in Dutch).
    gallery::Vocabulary vocabulary;
    QVERIFY(vocabulary.loadCatalogue(QStringLiteral("de"), QFINDTESTDATA("testdata/vocabulary_de.ts")));
    vocabulary.parseSameAsSource(QStringLiteral("# language, context, source, reason\n"
                                                "de\tParamsDiagnostics\tHardware\tGerman usage\n"
                                                "nl\tParamsDiagnostics\tSafety\tDutch usage\n"
                                                "a line that is no entry\n"
                                                "\n"));
    const QList<gallery::Vocabulary::Foreign> foreign = vocabulary.foreignWords(QStringLiteral("Safety Hardware"),
                                                                                QStringLiteral("de"));
    QCOMPARE(foreign.size(), 1);
    QCOMPARE(foreign.first().word, QStringLiteral("Safety"));
    // The words stay English: no English page reads them as another
    // language's.
    vocabulary.setShownLanguages({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("nl")});
    QVERIFY(vocabulary.foreignWords(QStringLiteral("Safety Hardware"), QStringLiteral("en")).isEmpty());
    QVERIFY(!vocabulary.loadSameAsSource(QStringLiteral("/nonexistent/same-as-source.tsv")));
}

void tst_PageLint::unreadableAllowedWordsAreErrors()
{
    gallery::Vocabulary vocabulary;
    vocabulary.parseAllowed(QStringLiteral("de Hardware\n"
                                           "de | no words\n"
                                           "# a comment\n"
                                           "de Info |\n"
                                           "* SCP SDI | module names\n"),
                            QStringLiteral("words.txt"));
    QCOMPARE(vocabulary.errors(),
             QStringList({"words.txt:1: no reason (a line ends with | and why the words may stand)",
                          "words.txt:2: no words after the language",
                          "words.txt:4: no reason (a line ends with | and why the words may stand)"}));
}

void tst_PageLint::sampleTableTellsWhatASampleLacks_data()
{
    QTest::addColumn<QString>("contents");
    QTest::addColumn<QStringList>("errors");

    QTest::addRow("every language") << "# a comment\n"
                                       "en Gutter bracket\n"
                                       "de Rinnenhalter\n"
                                       "fr Crochet de gouttière\n"
                                    << QStringList();
    QTest::addRow("a language missing") << "en Gutter bracket\n"
                                           "de Rinnenhalter\n"
                                           "\n"
                                           "en Ridge cap\n"
                                           "fr Faîtière\n"
                                        << QStringList{"samples.txt:1: \"Gutter bracket\" has no text in fr",
                                                       "samples.txt:4: \"Ridge cap\" has no text in de"};
    QTest::addRow("a language given twice") << "en Ridge cap\n"
                                               "de Firstkappe\n"
                                               "de Firstblech\n"
                                               "fr Faîtière\n"
                                            << QStringList{"samples.txt:3: a second de text of \"Ridge cap\""};
    QTest::addRow("an English text given twice")
        << "en Ridge cap\nde Firstkappe\nfr Faîtière\nen Ridge cap\nde Firstkappe\nfr Faîtière\n"
        << QStringList{"samples.txt:4: \"Ridge cap\" stands twice"};
    QTest::addRow("a text before its English") << "de Firstkappe\n"
                                                  "en Ridge cap\n"
                                                  "de Firstkappe\n"
                                                  "fr Faîtière\n"
                                               << QStringList{"samples.txt:1: a de text before any English one"};
    QTest::addRow("no language of the program") << "en Ridge cap\n"
                                                   "de Firstkappe\n"
                                                   "fr Faîtière\n"
                                                   "xx Ridge\n"
                                                << QStringList{"samples.txt:4: \"xx\" is no language of the program"};
    QTest::addRow("a language without its text") << "en Ridge cap\n"
                                                    "de\n"
                                                    "fr Faîtière\n"
                                                 << QStringList{"samples.txt:2: no text after the language",
                                                                "samples.txt:1: \"Ridge cap\" has no text in de"};
}

void tst_PageLint::sampleTableTellsWhatASampleLacks()
{
    QFETCH(QString, contents);
    QFETCH(QStringList, errors);

    gallery::SampleTable table({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")});
    table.parse(contents, QStringLiteral("samples.txt"));
    QCOMPARE(table.errors(), errors);
}

void tst_PageLint::everySampleIsGivenInEveryLanguage()
{
    // The gallery's own list, in every language the program has a catalogue
    // for; a line break written as "\n".
    QStringList languages;
    const QStringList catalogues = QDir(QStringLiteral(PAVRIK_TRANSLATIONS_DIR))
                                       .entryList({QStringLiteral("pavrik_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &catalogue : catalogues)
        languages << catalogue.mid(7, catalogue.size() - 10);
    QCOMPARE(languages.size(), 15);
    gallery::SampleTable table(languages);
    QVERIFY2(table.load(QStringLiteral(PAVRIK_GALLERY_SAMPLES)), qPrintable(table.errors().join(QLatin1Char('\n'))));
    QVERIFY(table.contains(QStringLiteral("Galvanised steel")));
    QCOMPARE(table.text(QStringLiteral("Galvanised steel"), QStringLiteral("en")), QStringLiteral("Galvanised steel"));
    QCOMPARE(table.text(QStringLiteral("Galvanised steel"), QStringLiteral("de")), QStringLiteral("Stahl verzinkt"));
    const QString message = QStringLiteral("Machine installed in hall 3.\nBending beam tool 30° changed on 2024-05-02.");
    QVERIFY(table.text(message, QStringLiteral("fr")).contains(QLatin1Char('\n')));
    QVERIFY(table.text(QStringLiteral("no sample of the gallery"), QStringLiteral("fr")).isEmpty());
}

void tst_PageLint::anUnrenderablePageIsOneFinding_data()
{
    QTest::addColumn<PageLint::Builder>("build");
    QTest::addColumn<QString>("detail");

    QTest::addRow("no widget") << PageLint::Builder([] { return std::unique_ptr<QWidget>(); })
                               << "the page built no widget";
    QTest::addRow("an exception") << PageLint::Builder([]() -> std::unique_ptr<QWidget> {
        throw std::runtime_error("no machine configured");
    }) << "building the page failed: no machine configured";
}

void tst_PageLint::anUnrenderablePageIsOneFinding()
{
    QFETCH(PageLint::Builder, build);
    QFETCH(QString, detail);

    PageLint lint;
    lint.begin(QStringLiteral("broken"), SMALL, QStringLiteral("de"));
    QVERIFY(!lint.check(build, FRAME_SHEET));
    QCOMPARE(lint.findings().size(), 1);
    QCOMPARE(lint.findings().first().line(), QStringLiteral("broken 1024x768 de - unrenderable: ") + detail);
}

void tst_PageLint::findingLineNamesPlaceKindAndAmount()
{
    PageLint lint;
    lint.begin(QStringLiteral("buttons"), SMALL, QStringLiteral("de"));
    const std::unique_ptr<QWidget> window = lint.check(
        [] {
            auto *button = new QPushButton;
            button->setFixedSize(36, 30);
            auto content = page({new QWidget});
            content->layout()->addWidget(button);
            return content;
        },
        FRAME_SHEET);
    QCOMPARE(lint.findings().size(), 1);
    // The button has no name and no unnamed sibling of its class: its class
    // alone names it.
    QCOMPARE(lint.findings().first().line(),
             QStringLiteral("buttons 1024x768 de QWidget#page/QPushButton target: 36 x 30 px, 10 px short of 40"));
}

void tst_PageLint::looksOnlyForTheKindsAsked()
{
    // A button too small to tap whose caption is cut: two findings of which
    // only the text's is one its language makes.
    const PageLint::Builder build = [] {
        auto *button = new QPushButton(QStringLiteral("Verbindungen zurücksetzen"));
        button->setFixedSize(36, 30);
        return page({button});
    };
    const auto kinds = [](const PageLint &lint) {
        QStringList found;
        for (const gallery::Finding &finding : lint.findings())
            found << finding.kind;
        found.sort();
        return found;
    };
    PageLint lint;
    lint.begin(QStringLiteral("buttons"), SMALL, QStringLiteral("de"));
    QVERIFY(lint.check(build, FRAME_SHEET));
    QCOMPARE(kinds(lint), QStringList({"cut", "target"}));

    lint.setKinds(PageLint::textKinds());
    lint.begin(QStringLiteral("buttons"), SMALL, QStringLiteral("de"));
    QVERIFY(lint.check(build, FRAME_SHEET));
    QCOMPARE(kinds(lint), QStringList({"cut"}));
    // A page that could not be built is told whatever is looked for.
    lint.begin(QStringLiteral("broken"), SMALL, QStringLiteral("de"));
    QVERIFY(!lint.check([] { return std::unique_ptr<QWidget>(); }, FRAME_SHEET));
    QCOMPARE(kinds(lint), QStringList({"unrenderable"}));

    lint.setKinds({});
    lint.begin(QStringLiteral("buttons"), SMALL, QStringLiteral("de"));
    QVERIFY(lint.check(build, FRAME_SHEET));
    QCOMPARE(kinds(lint), QStringList({"cut", "target"}));
}

// A live value that arrives in the last pass of settling has asked for a new
// layout that the event loop has not given it yet. The panel lays a page out
// before it paints it, so the lint has to judge the laid-out page, not the
// moment in between.
void tst_PageLint::judgesThePageAsItWillBeLaidOut()
{
    PageLint lint;
    lint.setSettle([](QWidget &window) {
        QApplication::processEvents();
        QApplication::processEvents();
        window.findChild<QLabel *>(QStringLiteral("fixture"))->setText(QStringLiteral("1234.5 Verbindungen"));
    });
    lint.begin(QStringLiteral("live"), LARGE, QStringLiteral("de"));
    const std::unique_ptr<QWidget> window = lint.check([] { return page({label(QStringLiteral("0.0"))}); },
                                                       FRAME_SHEET);
    QVERIFY(window);
    QStringList lines;
    const QStringList found = widgetsAndKinds(lint, &lines);
    QVERIFY2(found.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
}

void tst_PageLint::allowListMatches_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<gallery::Finding>("finding");
    QTest::addColumn<int>("line");

    const QString list = QStringLiteral("# comment\n"
                                        "\n"
                                        "home * * Home/QToolButton#BTN_Easy target | the mode buttons' own size\n"
                                        "dialogs_* 1024x768 de */QPushButton contrast | the sheet's disabled colour\n"
                                        "status * de * untranslated \"Auf | catalogue being regenerated\n"
                                        "* * * * contrast #2e6189 on #0d4d7e | the disabled colour\n");
    QTest::addRow("every size and language")
        << list
        << finding(QStringLiteral("home"), QStringLiteral("Home/QToolButton#BTN_Easy"), QStringLiteral("target")) << 3;
    QTest::addRow("a path pattern across steps")
        << list
        << finding(QStringLiteral("dialogs_reset"), QStringLiteral("ResetDialog/QWidget/QPushButton"),
                   QStringLiteral("contrast"))
        << 4;
    QTest::addRow("another kind") << list
                                  << finding(QStringLiteral("home"), QStringLiteral("Home/QToolButton#BTN_Easy"),
                                             QStringLiteral("cut"))
                                  << 0;
    QTest::addRow("a matching text") << list
                                     << finding(QStringLiteral("status"), QStringLiteral("Status"),
                                                QStringLiteral("untranslated"), QStringLiteral("Auftrag"))
                                     << 5;
    QTest::addRow("words of the detail") << list
                                         << finding(QStringLiteral("home"), QStringLiteral("Home/QToolButton"),
                                                    QStringLiteral("contrast"), QStringLiteral("Save"),
                                                    QStringLiteral("#2e6189 on #0d4d7e is 1.43:1, needs 3:1"))
                                         << 6;
    QTest::addRow("another text") << list
                                  << finding(QStringLiteral("status"), QStringLiteral("Status"),
                                             QStringLiteral("untranslated"), QStringLiteral("Job"))
                                  << 0;
}

void tst_PageLint::allowListMatches()
{
    QFETCH(QString, list);
    QFETCH(gallery::Finding, finding);
    QFETCH(int, line);

    gallery::AllowList allowList;
    allowList.parse(list);
    QVERIFY(allowList.errors().isEmpty());
    QCOMPARE(allowList.allowing(finding), line);
}

void tst_PageLint::unreadableAllowListLinesAreErrors()
{
    gallery::AllowList allowList;
    allowList.parse(QStringLiteral("home * * Home/QToolButton target\n"
                                   "home * * target | four fields\n"
                                   "home * * Home cut |\n"
                                   "  # a comment\n"
                                   "home * * Home cut \"Auf | fine\n"));
    QCOMPARE(allowList.entries().size(), 1);
    QCOMPARE(allowList.entries().first().words, QStringLiteral("\"Auf"));
    QCOMPARE(allowList.errors(), QStringList({":1: no reason (a line ends with | and why the finding may stand)",
                                              ":2: 4 fields where page, size, language, widget and kind are five",
                                              ":3: no reason after |"}));
}

void tst_PageLint::staleLinesAreToldOnlyWhereEverythingTheyNameWasRendered()
{
    gallery::AllowList allowList;
    allowList.parse(QStringLiteral("home * * Home cut | used\n"
                                   "home 1024x768 de Home target | unused, and everything it names rendered\n"
                                   "home * * Home target | unused, but the large panel was not rendered\n"
                                   "gone * * Home cut | names no page\n"));
    gallery::LintReport report(allowList);
    report.add(QStringLiteral("home"), QStringLiteral("1024x768"), QStringLiteral("de"),
               {finding(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("cut")),
                finding(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("oversize"))});

    QCOMPARE(report.failures().size(), 1);
    QVERIFY(report.failures().first().contains(QLatin1String(" oversize")));
    QCOMPARE(report.allowedCount(), 1);
    const QStringList stale = report.staleLines({QStringLiteral("home")},
                                                {QStringLiteral("1920x1080"), QStringLiteral("1024x768")},
                                                {QStringLiteral("de"), QStringLiteral("en")});
    QCOMPARE(stale,
             QStringList({":2: stale: lets no finding pass: home 1024x768 de Home target",
                          ":4: stale: names no page, size and language the gallery renders: gone * * Home cut"}));
}

// Russian is linted on the small panel only: a line for it names what the
// gallery renders, and a line for every language is judged once the
// Russian small panel was rendered too, not waiting for a large one.
void tst_PageLint::staleLinesOfALanguageLintedOnOneSize()
{
    gallery::AllowList allowList;
    allowList.parse(QStringLiteral("home 1024x768 ru Home cut | used in Russian\n"
                                   "home * * Home target | unused anywhere\n"
                                   "home 1920x1080 ru Home cut | Russian is not linted on the large panel\n"));
    const QList<QPair<QString, QString>> linted{{QStringLiteral("1920x1080"), QStringLiteral("de")},
                                                {QStringLiteral("1024x768"), QStringLiteral("de")},
                                                {QStringLiteral("1024x768"), QStringLiteral("ru")}};
    const auto add = [](gallery::LintReport &report, const QString &size, const QString &language, bool cut) {
        QList<gallery::Finding> findings;
        if (cut) {
            gallery::Finding cutHome = finding(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("cut"));
            cutHome.size = size;
            cutHome.language = language;
            findings.append(cutHome);
        }
        report.add(QStringLiteral("home"), size, language, findings);
    };

    gallery::LintReport german(allowList);
    add(german, QStringLiteral("1920x1080"), QStringLiteral("de"), false);
    add(german, QStringLiteral("1024x768"), QStringLiteral("de"), false);
    // Alone, the German runs judge neither Russian line nor the one for all.
    QCOMPARE(german.staleLines({QStringLiteral("home")}, linted),
             QStringList{":3: stale: names no page, size and language the gallery renders: home 1920x1080 ru Home cut"});

    gallery::LintReport all(allowList);
    add(all, QStringLiteral("1920x1080"), QStringLiteral("de"), false);
    add(all, QStringLiteral("1024x768"), QStringLiteral("de"), false);
    add(all, QStringLiteral("1024x768"), QStringLiteral("ru"), true);
    QCOMPARE(all.failures(), QStringList());
    QCOMPARE(all.staleLines({QStringLiteral("home")}, linted),
             QStringList({":2: stale: lets no finding pass: home * * Home target",
                          ":3: stale: names no page, size and language the gallery renders: home 1920x1080 ru Home cut"}));
}

void tst_PageLint::recordsOfSplitRunsAreJudgedTogether()
{
    testsupport::CaseDir dir;
    gallery::AllowList allowList;
    allowList.parse(QStringLiteral("home * * Home cut | only the small panel cuts\n"
                                   "home * * Home target | nowhere\n"));
    const QStringList sizes{QStringLiteral("1920x1080"), QStringLiteral("1024x768")};
    const QStringList languages{QStringLiteral("de")};

    gallery::LintReport large(allowList);
    large.add(QStringLiteral("home"), sizes.at(0), languages.at(0), {});
    gallery::LintReport small(allowList);
    small.add(QStringLiteral("home"), sizes.at(1), languages.at(0),
              {finding(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("cut"))});
    // Each run alone rendered only part of what the lines name.
    QVERIFY(large.staleLines({QStringLiteral("home")}, sizes, languages).isEmpty());
    QVERIFY(small.staleLines({QStringLiteral("home")}, sizes, languages).isEmpty());
    QVERIFY(large.writeRecord(dir.filePath(QStringLiteral("large.txt"))));
    QVERIFY(small.writeRecord(dir.filePath(QStringLiteral("small.txt"))));

    gallery::LintReport together(allowList);
    QVERIFY(together.readRecord(dir.filePath(QStringLiteral("large.txt"))));
    QVERIFY(together.readRecord(dir.filePath(QStringLiteral("small.txt"))));
    QVERIFY(!together.readRecord(dir.filePath(QStringLiteral("missing.txt"))));
    QCOMPARE(together.staleLines({QStringLiteral("home")}, sizes, languages),
             QStringList{":2: stale: lets no finding pass: home * * Home target"});
}

QTEST_MAIN(tst_PageLint)

#include "tst_pagelint.moc"
