#include "lint/allowlist.h"
#include "lint/lintreport.h"
#include "lint/pagelint.h"
#include "lint/translationspy.h"

#include "core/apptimer.h"
#include "widgets/pavriklabel.h"

#include "testsupport/testenvironment.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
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

gallery::Finding finding(const QString &page, const QString &widget, const QString &kind,
                         const QString &text = QString(), const QString &detail = QStringLiteral("detail"))
{
    return {page, QStringLiteral("1024x768"), QStringLiteral("de"), widget, kind, text, detail};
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

    void allowListMatches_data();
    void allowListMatches();
    void unreadableAllowListLinesAreErrors();
    void staleLinesAreToldOnlyWhereEverythingTheyNameWasRendered();
    void recordsOfSplitRunsAreJudgedTogether();

private:
    ProductTranslator _product;
    gallery::TranslationSpy _spy{&_product};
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
}

void tst_PageLint::findsWhatThePageShows()
{
    QFETCH(PageLint::Builder, build);
    QFETCH(QSize, screen);
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    _spy.forgetRequests();
    PageLint lint(&_spy);
    lint.begin(QStringLiteral("fixture"), screen, language);
    const std::unique_ptr<QWidget> window = lint.check(build, FRAME_SHEET);
    QVERIFY(window);

    QStringList found;
    QStringList lines;
    for (const gallery::Finding &finding : lint.findings()) {
        found << finding.widget + QLatin1Char(' ') + finding.kind;
        lines << finding.line();
    }
    found.sort();
    expected.sort();
    QVERIFY2(found == expected, qPrintable(lines.join(QLatin1Char('\n'))));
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
