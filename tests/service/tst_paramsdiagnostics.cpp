/*
 * Checks the diagnostics page against a DiagnosticNode that plays the machine: a test fills the
 * node's inputs, increments or module values or reports message words, works the page, then
 * compares label texts and the modes the node was given. One node is installed process-wide for
 * the run; init() clears it and builds a fresh page on it, and cleanup() drops that page. Polled
 * inputs and increments are waited for with QTRY macros, while presses and reports are compared at
 * once. Tests on a whole Parameter screen or on a second node drop the prepared page first and
 * build their own.
 */
#include "service/paramsdiagnostics.h"

#include "core/globals.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "machine/controlmode.h"
#include "modes/parametermode.h"
#include "shell/pavrikmainwindow.h"
#include "testsupport/diagnosticnode.h"
#include "testsupport/fixedtranslator.h"
#include "testsupport/mainwindowcase.h"
#include "testsupport/panelfont.h"
#include "testsupport/programlanguage.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/pressablelabel.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextLayout>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <vector>

using testsupport::DiagnosticNode;

namespace {

// Position p of the module vector holds 1000 + p, so each shown value names
// the position it came from.
std::vector<int> moduleValues(int count)
{
    // The length matters as much as the values, since the page is tested with 49 and with 50
    // positions. A count of 15 ends with position 14 holding 1014; a count of 0 gives an empty
    // vector.
    std::vector<int> values(std::size_t(count), 0);
    for (int position = 0; position < count; ++position)
        values[std::size_t(position)] = 1000 + position;
    return values;
}

// The number sits from bit 23 up, the element bits below it. The number may be at most 255,
// because 256 << 23 no longer fits a signed 32-bit int, and an element bit at 23 or above would
// change the number. errorWord(201, 1 | 2) names two elements under the one number 201.
constexpr int errorWord(int number, int elements)
{
    return (number << 23) | elements;
}

// The German words of the controller's value headings, as a catalogue holds
// them.
class GermanHeadings : public QTranslator
{
public:
    // A QTranslator without a loaded catalogue calls itself empty, and installTranslator() returns
    // false and sends no LanguageChange for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // FPGA has an entry here on purpose of the test: should the page ever look that heading
        // up, the wrong words appear in the info box and the comparison in
        // moduleHeadingsFollowTheLanguage() fails.
        static const QMap<QByteArray, QString> words{{"SERIAL", QStringLiteral("Seriennummer")},
                                                     {"ERRORCODE", QStringLiteral("Fehlercode")},
                                                     {"REASONCODE 0", QStringLiteral("Ursachencode 0")},
                                                     {"REASONCODE 1", QStringLiteral("Ursachencode 1")},
                                                     {"FPGA", QStringLiteral("not to be translated")}};
        // A null string means "no translation", so Qt goes on to the next translator and in the
        // end to the source text. A word missing from the map gives a null string as well.
        if (QByteArray(context) != "ParamsDiagnostics")
            return QString();
        return words.value(QByteArray(source));
    }
};

} // namespace

// Qt Test runs initTestCase() once, but init() and cleanup() around each data row, so no row sees
// labels or a selection left by the row before. A slot ending in _data fills the table for the
// slot of the same name and is not a test itself.
class tst_ParamsDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void showAndHideSetTheMode();
    void inputsShowAsDigits_data();
    void inputsShowAsDigits();
    void moduleInfo_data();
    void moduleInfo();
    void moduleHeadingsFollowTheLanguage();
    void messagesBreakBetweenWords();
    void modulesFitTheSmallPanel();
    void longRowNamesAreReadWhole();
    void errorWords_data();
    void errorWords();
    void incrementsFollowTheSelectedRow_data();
    void incrementsFollowTheSelectedRow();
    void languageChangeKeepsTheIndicators();
    void valveLabelsAsTheLanguageJoinsThem_data();
    void valveLabelsAsTheLanguageJoinsThem();
    void reachedByTouchFromTheParameterScreen();
    void drivesAndHearsTheNodeOfItsScreen();
    void pollsTheNodeOfItsContext();

private:
    // Null when the page has no label of that name. The tests use the result directly, so a name
    // given here has to match an object name of the page.
    QLabel *label(const QString &name) const { return _page->findChild<QLabel *>(name); }
    void press(const QString &name) const;
    // The input-state labels (not those of the hardware and controller tabs).
    QList<QLabel *> inputLabels() const;

    // Not owned: machine::installControl() takes the node over, and this pointer is kept to feed
    // and read it.
    DiagnosticNode *_node = nullptr;
    std::unique_ptr<testsupport::ScreenFixture> _fixture;
    // Built on the context of _fixture, so it has to go first. cleanup() does so, and the order of
    // these members gives the same order on destruction.
    std::unique_ptr<ParamsDiagnostics> _page;
};

// One node for the whole run: the window and the pages take the process-wide
// node when they are made.
void tst_ParamsDiagnostics::initTestCase()
{
    testsupport::isolateStandardPaths();
    auto node = std::make_unique<DiagnosticNode>();
    _node = node.get();
    machine::installControl(std::move(node));
}

void tst_ParamsDiagnostics::init()
{
    // The node outlives the single test. The exact mode lists and the read counts of zero compared
    // below hold only if nothing from an earlier test is left in it.
    _node->clear();
    _fixture = std::make_unique<testsupport::ScreenFixture>(testsupport::ScreenFixture::Stores::None, _node);
    _page = std::make_unique<ParamsDiagnostics>(_fixture->context());
}

void tst_ParamsDiagnostics::cleanup()
{
    _page.reset();
    _fixture.reset();
}

// Clicks the named label as the operator's touch would. If there is no such label the failure is
// recorded and only this helper returns; the calling test carries on.
void tst_ParamsDiagnostics::press(const QString &name) const
{
    auto *pressable = _page->findChild<PressableLabel *>(name);
    QVERIFY2(pressable, qPrintable(name));
    QTest::mouseClick(pressable, Qt::LeftButton);
}

// Picks the labels by name: LB_FS1_CB_DOWN_OPEN_value is taken, LB_HW_CB_LEFT_value is not, and
// LB_FS1_CB_DOWN_OPEN is a caption without the ending. A new input label has to follow this naming
// to be covered.
QList<QLabel *> tst_ParamsDiagnostics::inputLabels() const
{
    QList<QLabel *> labels;
    for (QLabel *each : _page->findChildren<QLabel *>()) {
        const QString name = each->objectName();
        if (name.endsWith(QLatin1String("_value")) && !name.startsWith(QLatin1String("LB_HW_"))
            && !name.startsWith(QLatin1String("LB_CO_")))
            labels << each;
    }
    return labels;
}

// Whatever mode the machine was in, the page puts it into DIAGNOSE and
// leaves it IDLE.
void tst_ParamsDiagnostics::showAndHideSetTheMode()
{
    _node->setMode(machine::HAND);
    _page->show();
    QCOMPARE(_node->mode(), machine::DIAGNOSE);
    _page->hide();
    QCOMPARE(_node->mode(), machine::IDLE);
    _page->show();
    // The whole list is compared, so a mode set twice on one show or hide would fail too. HAND
    // comes first because the node also records the setMode() call made by the test.
    QCOMPARE(_node->modes,
             (std::vector<machine::ControlMode>{machine::HAND, machine::DIAGNOSE, machine::IDLE, machine::DIAGNOSE}));
}

// Signals count from 1. An empty third column means that the signal has no label, so no label at
// all may read "1"; this holds for 22, which lies between shown signals, and for 43, just past the
// last one.
void tst_ParamsDiagnostics::inputsShowAsDigits_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    QTest::addRow("foot switch 1, breaker") << 1 << 100 << "LB_FS1_CB_DOWN_OPEN_value";
    QTest::addRow("foot switch 2, maker") << 12 << 100 << "LB_FS2_CB_UP_CLOSE_value";
    QTest::addRow("shear") << 13 << 100 << "LB_ES_ROLLSHEAR_value";
    QTest::addRow("clamping beam top") << 15 << 100 << "LB_ES_CB_TOP_value";
    QTest::addRow("reset button") << 20 << 100 << "LB_BTN_RESET_value";
    QTest::addRow("back-gauge key, not shown") << 22 << 100 << "";
    QTest::addRow("emergency stop, channel B") << 25 << 100 << "LB_STY_STOP_CHANNELB_value";
    QTest::addRow("drop-down valve") << 39 << 100 << "LB_MBG_OUTLET_STOP_value";
    QTest::addRow("machine on") << 42 << 100 << "LB_KS_MACHINE_ON_value";
    QTest::addRow("beyond the shown signals") << 43 << 100 << "";
    // Signal 13 is position 12, the last in a vector of 13. The labels of higher signals have no
    // value to read and must still show "0".
    QTest::addRow("short vector") << 13 << 13 << "LB_ES_ROLLSHEAR_value";
}

// One active input among inactive ones: exactly its label reads "1".
void tst_ParamsDiagnostics::inputsShowAsDigits()
{
    QFETCH(int, signal);
    QFETCH(int, length);
    QFETCH(QString, shown);
    std::vector<bool> inputs(std::size_t(length), false);
    inputs[std::size_t(signal - 1)] = true;
    _node->inputs = inputs;
    _page->show();
    // The inputs are read by polling after show(), so the labels mean nothing until the node has
    // counted a read.
    QTRY_VERIFY(_node->stateReads > 0);

    const QList<QLabel *> labels = inputLabels();
    // Fixes how many labels the name filter finds. Without it, a renamed label would drop out of
    // the loop below unnoticed.
    QCOMPARE(labels.size(), 39);
    QStringList ones;
    for (QLabel *each : labels) {
        // Accepts nothing but the two digits, so a label that was never filled fails here even if
        // its signal is inactive.
        QVERIFY2(each->text() == QLatin1String("0") || each->text() == QLatin1String("1"),
                 qPrintable(each->objectName()));
        if (each->text() == QLatin1String("1"))
            ones << each->objectName();
    }
    QCOMPARE(ones.join(QLatin1Char(',')), shown);
}

void tst_ParamsDiagnostics::moduleInfo_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QStringList>("lines");
    // The minimum heights of the gap rows below FW, FPGA, HW, SERIAL,
    // ERRORCODE and REASONCODE 1.
    QTest::addColumn<QList<int>>("gaps");
    // The SCP values sit at positions 14, 15 and 22 to 24. FW and HW are not among them, so their
    // gap rows fall to 0 while those below the shown lines keep 10.
    QTest::addRow("SCP") << 50 << "LB_CO_SCP"
                         << QStringList{"FPGA\n1014", "SERIAL\n1015", "ERRORCODE\n1022", "REASONCODE 0\n1023",
                                        "REASONCODE 1\n1024"}
                         << QList<int>{0, 10, 0, 10, 10, 10};
    QTest::addRow("CP") << 50 << "LB_CO_CP" << QStringList{"FW\n1000", "SERIAL\n1001"}
                        << QList<int>{10, 0, 0, 10, 0, 0};
    QTest::addRow("DI") << 50 << "LB_CO_DI" << QStringList{"FPGA\n1002", "HW\n1003", "SERIAL\n1004"}
                        << QList<int>{0, 10, 10, 10, 0, 0};
    QTest::addRow("DC2") << 60 << "LB_CO_DC2" << QStringList{"FW\n1011", "HW\n1012", "SERIAL\n1013"}
                         << QList<int>{10, 0, 10, 10, 0, 0};
    QTest::addRow("SNC") << 50 << "LB_CO_SNC" << QStringList{"SERIAL\n1020"} << QList<int>{0, 0, 0, 10, 0, 0};
    // SCP needs no position above 24, yet 49 values show nothing: the page goes by the length of
    // the whole vector, not by whether the module's own positions are there.
    QTest::addRow("under 50 values") << 49 << "LB_CO_SCP" << QStringList() << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::addRow("none delivered") << 0 << "LB_CO_SCP" << QStringList() << QList<int>{0, 0, 0, 0, 0, 0};
}

// A press on a module shows the lines it delivered, hides the others and
// closes their gaps.
void tst_ParamsDiagnostics::moduleInfo()
{
    QFETCH(int, length);
    QFETCH(QString, module);
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, gaps);
    // For the row with length 0 the node keeps what init() left it with.
    if (length > 0)
        _node->modules = moduleValues(length);
    _page->show();
    press(module);

    // In the order of the lines in the box, as the expected texts are listed in that order. These
    // are endings of object names, hence REASONCODE0 without the space that its heading has.
    const QStringList types{"FW", "FPGA", "HW", "SERIAL", "ERRORCODE", "REASONCODE0", "REASONCODE1"};
    QStringList shown;
    for (const QString &type : types) {
        QLabel *info = label(QStringLiteral("TE_CO_Info") + type);
        if (!info->isHidden())
            shown << info->text();
    }
    QCOMPARE(shown, lines);
    auto *box = _page->findChild<QGridLayout *>(QStringLiteral("gridLayout_TE_CO_Info"));
    QList<int> heights;
    // The gap rows are the odd ones. There are six gaps for seven lines, because REASONCODE 0 has
    // none of its own in the table.
    for (int row : {1, 3, 5, 7, 9, 11})
        heights << box->rowMinimumHeight(row);
    QCOMPARE(heights, gaps);
    // The pressed module is marked, the others are not.
    QVERIFY(label(module)->styleSheet() != label(QStringLiteral("LB_CO_NC"))->styleSheet());
}

void tst_ParamsDiagnostics::errorWords_data()
{
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("detail");
    const QString canError = QStringLiteral("E201: CB Left, CAN Error\n");
    QTest::addRow("CAN error, clamping beam left")
            << QList<int>{errorWord(201, 1)} << "LB_HW_CB_LEFT" << "LB_HW_CB_LEFT_value" << canError + "\n";
    QTest::addRow("one word, both clamping beam drives")
            << QList<int>{errorWord(201, 1 | 2)} << "LB_HW_CB_LEFT" << "LB_HW_CB_LEFT_value,LB_HW_CB_RIGHT_value"
            << canError + "\n" + canError;
    // The row is named after its left drive but stands for both, so selecting LB_HW_BB_LEFT also
    // brings up a message of the right drive.
    QTest::addRow("right drive only") << QList<int>{errorWord(201, 32)} << "LB_HW_BB_LEFT" << "LB_HW_BB_RIGHT_value"
                                      << "E201: BB Right\n";
    // Reported as 203 then 201 and expected as 201 then 203: the texts follow the message number,
    // not the order of arrival.
    QTest::addRow("ascending words") << QList<int>{errorWord(203, 16), errorWord(201, 16)} << "LB_HW_BB_LEFT"
                                     << "LB_HW_BB_LEFT_value"
                                     << "E201: BB Left, CAN Error\nE203: BB Left, Error Brake Request\n\n";
    QTest::addRow("general") << QList<int>{errorWord(1, 0x8000)} << "LB_HW_GENERAL" << "LB_HW_GENERAL_value"
                             << "E1: General, Emergency stop is activated!\n";
    // Number 250 has no text, so the line ends after the name of the element; the drive is marked
    // all the same.
    QTest::addRow("unknown number") << QList<int>{errorWord(250, 0x400)} << "LB_HW_PIVOTADJ_LEFT"
                                    << "LB_HW_PIVOTADJ_LEFT_value" << "E250: Pivot Left Adj\n\n";
    // The word is 65537, with nothing at bit 23 or above. Its message number is therefore 0, and
    // element bit 1 alone neither marks the drive nor gives a text.
    QTest::addRow("information only") << QList<int>{(1 << 16) | 1} << "LB_HW_CB_LEFT" << "" << "";
    QTest::addRow("element outside the rows") << QList<int>{errorWord(201, 0x1000)} << "LB_HW_CB_LEFT" << "" << "";
    QTest::addRow("zero words") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0} << "LB_HW_CB_LEFT" << "" << "";
}

// The drives named by the message words read "E" and the selected row shows
// their texts; when the messages go, everything reads "0" again.
void tst_ParamsDiagnostics::errorWords()
{
    QFETCH(QList<int>, words);
    QFETCH(QString, row);
    QFETCH(QString, marked);
    QFETCH(QString, detail);
    // Reads the marks of all hardware rows, not only of the selected one, so a mark on a wrong
    // drive shows up too. Sorting makes the joined names independent of the order in which
    // findChildren() returns them.
    const auto markedIndicators = [this]() {
        QStringList names;
        for (QLabel *each : _page->findChildren<QLabel *>()) {
            if (each->objectName().startsWith(QLatin1String("LB_HW_")) && each->text() == QLatin1String("E"))
                names << each->objectName();
        }
        names.sort();
        return names.join(QLatin1Char(','));
    };
    _page->show();
    // The row is selected before the words arrive, so the detail text has to follow the report
    // without another press.
    press(row);
    _node->report(std::vector<int>(words.cbegin(), words.cend()));
    QCOMPARE(markedIndicators(), marked);
    QCOMPARE(label(QStringLiteral("TE_HW_Error"))->text(), detail);

    // Ten zero words are a report without any message; it has to take back both the marks and the
    // detail text.
    _node->report(std::vector<int>(10, 0));
    QCOMPARE(markedIndicators(), QString());
    QCOMPARE(label(QStringLiteral("TE_HW_Error"))->text(), QString());
}

// The expected 80 and 90 place the back gauge's drives at elements 8 and 9. With four values only
// elements 0 to 3 exist, so the clamping beam still reads 0 and 10 while the back gauge stays
// empty. The general row has no drives and shows nothing even with all 32 values.
void tst_ParamsDiagnostics::incrementsFollowTheSelectedRow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addRow("back gauge") << 32 << "LB_HW_BG_LEFT" << "80" << "90";
    QTest::addRow("clamping beam, four values") << 4 << "LB_HW_CB_LEFT" << "0" << "10";
    QTest::addRow("back gauge, four values") << 4 << "LB_HW_BG_LEFT" << "" << "";
    QTest::addRow("general") << 32 << "LB_HW_GENERAL" << "" << "";
}

// Element i's increment is value i of the vector; the selected row shows
// each update.
void tst_ParamsDiagnostics::incrementsFollowTheSelectedRow()
{
    QFETCH(int, count);
    QFETCH(QString, row);
    QFETCH(QString, left);
    QFETCH(QString, right);
    std::vector<int> increments(static_cast<std::size_t>(count));
    for (int at = 0; at < count; ++at)
        increments[std::size_t(at)] = 10 * at;
    _node->increments = increments;
    // Pressed while the page is still hidden, so the selection has to last through show() for the
    // values to appear.
    press(row);
    _page->show();
    QTRY_VERIFY(_node->incrementReads > 0);
    QCOMPARE(label(QStringLiteral("LB_IncrementsLeft"))->text(), left);
    QCOMPARE(label(QStringLiteral("LB_IncrementsRight"))->text(), right);
}

// Texts are set anew, every value reads "0", but a drive with a message keeps
// its "E".
void tst_ParamsDiagnostics::valveLabelsAsTheLanguageJoinsThem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstValve");
    QTest::addColumn<QString>("dropDownValve");
    // Every language names the valve first and what it does after it, in the
    // case its language needs, or in brackets where the valve's capital
    // leads.
    QTest::newRow("cs") << "cs" << "Magnetický ventil 1" << "Magnetický ventil spouštění";
    QTest::newRow("da") << "da" << "Magnetventil 1" << "Magnetventil til sænkning";
    QTest::newRow("de") << "de" << "Magnetventil 1" << "Magnetventil Absenkung";
    QTest::newRow("en") << "en" << "Solenoid valve 1" << "Solenoid valve for lowering";
    QTest::newRow("es") << "es" << "Electroválvula 1" << "Electroválvula de descenso";
    QTest::newRow("fi") << "fi" << "Magneettiventtiili 1" << "Magneettiventtiili (alaslasku)";
    QTest::newRow("fr") << "fr" << "Électrovanne 1" << "Électrovanne d'abaissement";
    QTest::newRow("it") << "it" << "Elettrovalvola 1" << "Elettrovalvola di abbassamento";
    QTest::newRow("nb") << "nb" << "Magnetventil 1" << "Magnetventil for senking";
    QTest::newRow("nl") << "nl" << "Magneetventiel 1" << "Magneetventiel voor neerlaten";
    QTest::newRow("pl") << "pl" << "Elektrozawór 1" << "Elektrozawór opuszczania";
    QTest::newRow("ru") << "ru" << "Электроклапан 1" << "Электроклапан опускания";
    QTest::newRow("sk") << "sk" << "Magnetický ventil 1" << "Magnetický ventil spúšťania";
    QTest::newRow("sv") << "sv" << "Magnetventil 1" << "Magnetventil för sänkning";
    QTest::newRow("tr") << "tr" << "Manyetik valf 1" << "Manyetik valf (indirme)";
}

// Through the program's own catalogues: the drop-down valve's label joins
// its two texts in the language's own order and case, and the numbered
// valves keep the valve's own name.
void tst_ParamsDiagnostics::valveLabelsAsTheLanguageJoinsThem()
{
    QFETCH(QString, language);
    QFETCH(QString, firstValve);
    QFETCH(QString, dropDownValve);
    const testsupport::ProgramLanguage shown(language);
    QVERIFY(shown.isLoaded());
    // The page from init() took its texts before this language was loaded. The new one is built
    // while the catalogue is in place and replaces it.
    _page = std::make_unique<ParamsDiagnostics>(_fixture->context());
    QCOMPARE(label(QStringLiteral("LB_MBG_OUTLET1"))->text(), firstValve);
    QCOMPARE(label(QStringLiteral("LB_MBG_STOP"))->text(), dropDownValve);
}

void tst_ParamsDiagnostics::languageChangeKeepsTheIndicators()
{
    std::vector<bool> inputs(100, true);
    _node->inputs = inputs;
    _page->show();
    QTRY_COMPARE(label(QStringLiteral("LB_KS_MACHINE_ON_value"))->text(), QStringLiteral("1"));
    // The inputs stay active in the node from here on, so the "0" expected below can only come
    // from the page resetting its labels, not from a new reading.
    _page->hide();
    _node->report({errorWord(201, 1)});

    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event within the call, so the labels can be compared on the next
    // line. No translator is installed, which is why the caption is expected in English again.
    QCoreApplication::sendEvent(_page.get(), &change);
    QCOMPARE(label(QStringLiteral("LB_KS_MACHINE_ON_value"))->text(), QStringLiteral("0"));
    QCOMPARE(label(QStringLiteral("LB_HW_CB_LEFT_value"))->text(), QStringLiteral("E"));
    QCOMPARE(label(QStringLiteral("LB_HW_CB_RIGHT_value"))->text(), QStringLiteral("0"));
    QCOMPARE(label(QStringLiteral("LB_FS1_CB_DOWN_OPEN"))->text(), QStringLiteral("Clamping beam down (Breaker/Maker)"));
}

// The operator reaches the page from the Parameter screen's side menu; the
// machine is in DIAGNOSE while it shows and IDLE after Home.
void tst_ParamsDiagnostics::reachedByTouchFromTheParameterScreen()
{
    // The window brings a diagnostics page of its own; without this, two pages would be working on
    // the same node.
    _page.reset();
    _node->inputs = std::vector<bool>(100, true);
    testsupport::MainWindowCase windowCase;
    PavrikMainWindow &window = windowCase.open();
    ParameterMode *screen = window.parameterScreen();
    // Opened on a page that runs no system tools.
    screen->changeState(ParameterMode::Statistics);
    window.showParameterMode();
    PavrikToolButton *diagnostics = nullptr;
    // The menu button is found by its text, and isCheckable() leaves out other buttons that may
    // carry the same one. If the text changes, the pointer stays null and the check below ends the
    // test.
    for (auto *button : screen->findChildren<PavrikToolButton *>()) {
        if (button->isCheckable() && button->fullText() == QLatin1String("Diagnostics"))
            diagnostics = button;
    }
    QVERIFY(diagnostics);
    QTest::mouseClick(diagnostics, Qt::LeftButton);
    auto *page = screen->findChild<ParamsDiagnostics *>();
    QVERIFY(page->isVisible());
    QCOMPARE(_node->mode(), machine::DIAGNOSE);
    // All inputs were set active before the window opened, so this one label reading "1" is enough
    // to show that the page inside the screen polls the node.
    QTRY_COMPARE(page->findChild<QLabel *>(QStringLiteral("LB_FS1_CB_DOWN_OPEN_value"))->text(), QStringLiteral("1"));

    QTest::mouseClick(screen->findChild<PavrikToolButton *>(QStringLiteral("BTN_Home")), Qt::LeftButton);
    QVERIFY(!page->isVisible());
    QCOMPARE(_node->mode(), machine::IDLE);
}

// The Parameter screen on the small panel, showing the diagnostics page.
struct SmallPanelPage
{
    // The comma expression first stores the small size in the settings and then yields the same
    // size for panel. This has to happen before screen is made, so that the screen finds the small
    // size when it is built.
    explicit SmallPanelPage(testsupport::ScreenFixture &fixture)
        : panel((fixture.settings().set(&PavrikSettings::setFullScreenSize, Globals::SIZE_MIN), Globals::SIZE_MIN))
        , screen(fixture.context())
    {
        screen.changeState(ParameterMode::Diagnostics);
        screen.setFixedSize(panel);
        screen.show();
    }
    ParamsDiagnostics *page() const { return screen.findChild<ParamsDiagnostics *>(); }

    // Must stay declared before screen: members are initialised in this order, and the initialiser
    // of panel is what writes the setting.
    QSize panel;
    ParameterMode screen;
};

// On the small panel the eleven modules, each a finger's height, fit in the
// controller group with the info box beside them.
void tst_ParamsDiagnostics::modulesFitTheSmallPanel()
{
    _page.reset();
    testsupport::ScreenFixture fixture;
    // Declared after the fixture whose context it uses, so it is destroyed before it.
    SmallPanelPage small(fixture);
    QVERIFY(QTest::qWaitForWindowExposed(&small.screen));
    ParamsDiagnostics *page = small.page();
    QVERIFY(page && page->isVisible());
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_Control")), Qt::LeftButton);
    auto *group = page->findChild<QGroupBox *>(QStringLiteral("GB_Control"));
    QVERIFY(group->isVisible());
    // In the group's own coordinates and without its margins. It can be compared with geometry(),
    // which is relative to the parent widget, as long as the modules lie directly in the group;
    // the mapTo() checks below do not depend on that.
    const QRect inside = group->contentsRect();
    const QRect info = page->findChild<QFrame *>(QStringLiteral("FR_CO_Info"))->geometry();
    int modules = 0;
    for (auto *module : group->findChildren<PressableLabel *>()) {
        if (!module->objectName().startsWith(QLatin1String("LB_CO_")))
            continue;
        ++modules;
        QVERIFY2(inside.contains(module->geometry()), qPrintable(module->objectName()));
        const QRect onPage(module->mapTo(page, QPoint(0, 0)), module->size());
        QVERIFY2(page->rect().contains(onPage), qPrintable(module->objectName()));
        QVERIFY2(group->rect().contains(QRect(module->mapTo(group, QPoint(0, 0)), module->size())),
                 qPrintable(module->objectName()));
        QVERIFY2(module->height() >= 40, qPrintable(module->objectName()));
        QVERIFY2(!module->geometry().intersects(info), qPrintable(module->objectName()));
    }
    // The loop would pass without checking anything if no name matched, so the number of modules
    // is part of the test.
    QCOMPARE(modules, 11);
}

// The hardware rows' names in a long language, on the small panel: each is
// read whole, on two lines where one will not do, none elided.
void tst_ParamsDiagnostics::longRowNamesAreReadWhole()
{
    _page.reset();
    const testsupport::PanelFont panelFont;
    // Serves both as the source of the translations and as the expected texts, keyed by the label
    // that shows each of them.
    const QHash<QString, QString> names{
        {QStringLiteral("LB_HW_CBADJ_LEFT"), QStringLiteral("Регулировка прижимной балки слева/справа")},
        {QStringLiteral("LB_HW_BBADJ_LEFT"), QStringLiteral("Регулировка гибочной балки слева/справа")},
        {QStringLiteral("LB_HW_PIVOTADJ_LEFT"), QStringLiteral("Регулировка точки поворота слева/справа")},
        {QStringLiteral("LB_HW_BG_LEFT"), QStringLiteral("Задний упор слева/справа")}};
    testsupport::FixedTranslator russian(
        {{{"ParamsDiagnostics", "Clamping beam adjustment left/right"}, names.value(QStringLiteral("LB_HW_CBADJ_LEFT"))},
         {{"ParamsDiagnostics", "Bending beam adjustment left/right"}, names.value(QStringLiteral("LB_HW_BBADJ_LEFT"))},
         {{"ParamsDiagnostics", "Pivot point adjustment left/right"},
          names.value(QStringLiteral("LB_HW_PIVOTADJ_LEFT"))},
         {{"ParamsDiagnostics", "Backgauge left/right"}, names.value(QStringLiteral("LB_HW_BG_LEFT"))}});
    // Installed before the screen is made, so the page takes the Russian names as it is built.
    QCoreApplication::installTranslator(&russian);
    // Runs after the screen and the fixture are gone but before the translator is destroyed, also
    // when a check ends the test early.
    const auto uninstall = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
    testsupport::ScreenFixture fixture;
    SmallPanelPage small(fixture);
    QVERIFY(QTest::qWaitForWindowExposed(&small.screen));
    ParamsDiagnostics *page = small.page();
    QTest::mouseClick(page->findChild<QToolButton *>(QStringLiteral("BTN_HW")), Qt::LeftButton);
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        auto *row = page->findChild<PressableLabel *>(it.key());
        QVERIFY2(row && row->isVisible(), qPrintable(it.key()));
        QCOMPARE(row->text(), it.value());
        // text() is the name as it was set, shownText() what is displayed of it; equal texts mean
        // that nothing was cut off.
        QCOMPARE(row->shownText(), it.value());
        // Keeps the name from being made to fit by shrinking the font: 14 pixels is the smallest
        // size accepted.
        QVERIFY2(QFontInfo(row->shownFont()).pixelSize() >= 14, qPrintable(it.key()));
    }
}

// German message texts as the catalogue holds them, with a hyphenated
// compound.
class GermanMessages : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Only this one text is German. All else falls through to English, so the reported line
        // still begins with "E201: CB Left, ".
        if (QByteArray(context) == "QObject" && QByteArray(source) == "CAN Error")
            return QStringLiteral("CAN-Fehler");
        return QString();
    }
};

// A message breaks where its words end, never inside a hyphenated word, in
// whatever width the detail box has.
void tst_ParamsDiagnostics::messagesBreakBetweenWords()
{
    GermanMessages german;
    QCoreApplication::installTranslator(&german);
    _page->show();
    press(QStringLiteral("LB_HW_CB_LEFT"));
    _node->report({errorWord(201, 1)});
    // The label already holds its German text, as report() updates the page within the call.
    // Removing the translator here also keeps it from staying installed when one of the checks
    // below ends the test.
    QCoreApplication::removeTranslator(&german);
    QLabel *detail = label(QStringLiteral("TE_HW_Error"));
    const QString text = detail->text();
    QVERIFY2(text.contains(QStringLiteral("CAN-")), qPrintable(text));

    // As narrow as the small panel's box can get: room for the line up to
    // the hyphen, not for the word after it.
    const QFontMetrics metrics(detail->font());
    // Two pixels to spare beyond the hyphen. If a break were allowed there, the first line would
    // end in "CAN-"; as it is not, the whole compound has to move to the second line.
    const int width = metrics.horizontalAdvance(QStringLiteral("E201: CB Left, CAN-")) + 2;
    // Only the text up to the first line feed is laid out, so each line counted below comes from
    // wrapping and not from the message's own line ends.
    QTextLayout layout(text.section(QLatin1Char('\n'), 0, 0), detail->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // createLine() returns an invalid line once the text is used up. Each line needs its width
    // before the next one is made, since the width decides where the following line starts.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << layout.text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    QCOMPARE(lines.size(), 2);
    // The first line has to end with the comma after "Left". trimmed() takes off the space at the
    // break, which still counts as part of that line.
    QVERIFY2(lines.first().trimmed().endsWith(QLatin1Char(',')), qPrintable(lines.join(QLatin1Char('|'))));
}

// The headings of a module's values are the page's words, in the language it
// shows; the module values themselves and FPGA stay as they are.
void tst_ParamsDiagnostics::moduleHeadingsFollowTheLanguage()
{
    _node->modules = moduleValues(50);
    _page->show();
    GermanHeadings german;
    QCoreApplication::installTranslator(&german);
    press(QStringLiteral("LB_CO_SCP"));
    QStringList shown;
    // Collects all info lines by the start of their name; the hidden ones are left out because
    // their text plays no part in what the operator sees.
    for (QLabel *info : _page->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^TE_CO_Info")))) {
        if (!info->isHidden())
            shown << info->text();
    }
    QCoreApplication::removeTranslator(&german);
    // Sorted by character code, so capitals come before small letters and "FPGA" stands ahead of
    // "Fehlercode".
    shown.sort();
    QCOMPARE(shown, (QStringList{"FPGA\n1014", "Fehlercode\n1022", "Seriennummer\n1015", "Ursachencode 0\n1023",
                                 "Ursachencode 1\n1024"}));

    // Back in English at the next press.
    press(QStringLiteral("LB_CO_SCP"));
    QCOMPARE(label(QStringLiteral("TE_CO_InfoSERIAL"))->text(), QStringLiteral("SERIAL\n1015"));
}

// A Parameter screen made on another node than the process-wide one sets
// the mode of its own node and shows that node's messages, also those that
// came before the page was made; the process-wide node hears nothing.
void tst_ParamsDiagnostics::drivesAndHearsTheNodeOfItsScreen()
{
    _page.reset();
    DiagnosticNode own;
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None, &own);
    ParameterMode screen(fixture.context());
    // Reported before the screen is switched to its diagnostics page, so the page has to pick the
    // message up from the node when it opens.
    own.report({errorWord(201, 1)});
    screen.changeState(ParameterMode::Diagnostics);
    screen.resize(1920, 1080);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto *page = screen.findChild<ParamsDiagnostics *>();
    QVERIFY(page && page->isVisible());
    QCOMPARE(own.mode(), machine::DIAGNOSE);
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("LB_HW_CB_LEFT_value"))->text(), QStringLiteral("E"));
    screen.changeState(ParameterMode::Statistics);
    // Leaving for Statistics hides the page, and that alone sets IDLE. The process-wide node must
    // have been given no mode at all.
    QCOMPARE(own.modes, (std::vector<machine::ControlMode>{machine::DIAGNOSE, machine::IDLE}));
    QCOMPARE(_node->modes, std::vector<machine::ControlMode>{});
}

// The inputs shown are those of the machine the page sets into DIAGNOSE:
// its context's node, not the process-wide one.
void tst_ParamsDiagnostics::pollsTheNodeOfItsContext()
{
    _page.reset();
    DiagnosticNode own;
    std::vector<bool> inputs(100, false);
    // Active here and inactive in the process-wide node, so a "1" on the label of signal 1 can
    // only come from this one.
    inputs[0] = true;
    own.inputs = inputs;
    own.increments = std::vector<int>(32, 7);
    _node->inputs = std::vector<bool>(100, false);
    _node->increments = std::vector<int>(32, 0);
    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None, &own);
    _page = std::make_unique<ParamsDiagnostics>(fixture.context());
    _page->show();
    QCOMPARE(own.mode(), machine::DIAGNOSE);
    QTRY_VERIFY(own.stateReads > 0 && own.incrementReads > 0);
    QCOMPARE(label(QStringLiteral("LB_FS1_CB_DOWN_OPEN_value"))->text(), QStringLiteral("1"));
    _page->hide();
    QCOMPARE(own.mode(), machine::IDLE);
    QCOMPARE(_node->stateReads, 0);
    QCOMPARE(_node->incrementReads, 0);
    QCOMPARE(_node->modes, std::vector<machine::ControlMode>{});
    // The page has to go before own and fixture, which are local to this test; left to cleanup(),
    // it would outlive the node and the context it was built on.
    _page.reset();
}

// The pages are widgets and need the QApplication that this macro sets up; QTEST_GUILESS_MAIN
// makes only a QCoreApplication.
QTEST_MAIN(tst_ParamsDiagnostics)
#include "tst_paramsdiagnostics.moc"
