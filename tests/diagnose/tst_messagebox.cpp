/*
 * Checks how 32-bit message words become operator texts, when a change of them is logged, and how
 * a MessageBox lists them by kind, element and limit. The low 16 bits of a word name the element;
 * the bits above carry the content number, read from bit 16 for an info and from bit 23 for an
 * error. Texts come out in ascending order of the words, whatever order they were passed in.
 */
#include "core/logfilelogger.h"
#include "diagnose/messagebox.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using diagnose::MessageBox;
using machine::MachineGlobal;

class tst_MessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wordsDecodeToTexts_data();
    void wordsDecodeToTexts();
    void changesAreLoggedOnce();
    void textsByKindAndElement();
    void limitEndsTheList();
};

void tst_MessageBox::initTestCase()
{
    testsupport::isolateStandardPaths();
}

// In these rows a word is an info as soon as one of bits 16 to 22 is set, and an error when only
// higher bits are. So 0x00078000 is I7, and 0x03808000 >> 23 gives E7. Infos name the element
// without its side, errors with it where it has one, and a number with no text of its own leaves
// just the prefix.
void tst_MessageBox::wordsDecodeToTexts_data()
{
    QTest::addColumn<quint32>("word");
    QTest::addColumn<QString>("text");
    QTest::addRow("info CB 1") << 0x00010001u << "I1: CB, Clamping beam insufficiently opened";
    QTest::addRow("info both CB sides 2") << 0x00020003u << "I2: CB, Clamping beam insufficiently closed";
    QTest::addRow("info CB other") << 0x00050002u << "I5: CB";
    QTest::addRow("info CB adjustment") << 0x00010008u << "I1: CB Adj";
    QTest::addRow("info BB 1") << 0x00010020u << "I1: BB, Bending beam open";
    QTest::addRow("info BB Adj 2") << 0x00020040u << "I2: BB Adj, Position changed in switched off state (right)";
    QTest::addRow("info BG") << 0x00030200u << "I3: BG";
    QTest::addRow("info pivot") << 0x00030400u << "I3: Pivot Adj";
    QTest::addRow("info general") << 0x00078000u << "I7: General";
    QTest::addRow("error general 1") << 0x00808000u << "E1: General, Emergency stop is activated!";
    QTest::addRow("error general 7") << 0x03808000u << "E7: General, Bending Beam Adjustment not synchronous";
    QTest::addRow("error general other") << 0x04008000u << "E8: General";
    QTest::addRow("error CB left 202") << ((202u << 23) | 0x1u) << "E202: CB Left, Error 15mm switch monitoring";
    QTest::addRow("error CB right 201") << ((201u << 23) | 0x2u) << "E201: CB Right";
    QTest::addRow("error BB left 203") << ((203u << 23) | 0x10u) << "E203: BB Left, Error Brake Request";
    QTest::addRow("error BG left 201") << ((201u << 23) | 0x100u) << "E201: BG Left, CAN Error";
    QTest::addRow("error pivot right") << ((3u << 23) | 0x800u) << "E3: Pivot Right Adj";
    // Both kinds of bits: an info whose number holds the error bits too.
    QTest::addRow("info with error bits") << 0x00818000u << "I129: General";
    // An element without a number gives no text; in the next row the number is there, but 0x1000
    // is no known element.
    QTest::addRow("no content") << 0x00008000u << "";
    QTest::addRow("no known element") << 0x00801000u << "";
}

void tst_MessageBox::wordsDecodeToTexts()
{
    QFETCH(quint32, word);
    QFETCH(QString, text);
    const QMap<quint32, QString> map = MessageBox::convertMessagesToMap({static_cast<int>(word)});
    QCOMPARE(map.value(word), text);
    // value() also returns an empty string for a missing key, so the size tells that a word
    // without a text was left out.
    QCOMPARE(map.size(), text.isEmpty() ? 0 : 1);
}

void tst_MessageBox::changesAreLoggedOnce()
{
    // The counters are static and may already have counted something, so the test compares with
    // their values at its start.
    const int warnings = logging::LogfileLogger::getCounterWarnings();
    const int infos = logging::LogfileLogger::getCounterInfos();
    const int emergency = 0x00808000;
    const int clamping = 0x00010001;

    MessageBox box;
    // Both words make one warning. The info comes first, since 0x00010001 is smaller than
    // 0x00808000. The doubled backslashes mean that the log holds a backslash and an n in place of
    // a line break.
    box.setMessages({emergency, clamping}, true);
    QCOMPARE(logging::LogfileLogger::getCounterWarnings(), warnings + 1);
    QVERIFY(logging::LogfileLogger::getWarnings().last().endsWith(
            QStringLiteral("Control messages present:\\n[\\nI1: CB, Clamping beam insufficiently opened\\n"
                           "E1: General, Emergency stop is activated!\\n]")));
    // The same words in another order are no change.
    box.setMessages({clamping, emergency, clamping}, true);
    QCOMPARE(logging::LogfileLogger::getCounterWarnings(), warnings + 1);
    box.setMessages({clamping}, true);
    QCOMPARE(logging::LogfileLogger::getCounterWarnings(), warnings + 2);
    // An empty list after messages is a change too, but logged as an info and not as a warning.
    box.setMessages({}, true);
    QCOMPARE(logging::LogfileLogger::getCounterInfos(), infos + 1);
    QVERIFY(logging::LogfileLogger::getInfos().last().endsWith(QStringLiteral("No control messages present.")));
    box.setMessages({}, true);
    QCOMPARE(logging::LogfileLogger::getCounterInfos(), infos + 1);
    // Without the flag nothing is logged.
    box.setMessages({emergency}, false);
    QCOMPARE(logging::LogfileLogger::getCounterWarnings(), warnings + 2);
}

void tst_MessageBox::textsByKindAndElement()
{
    const MessageBox box({0x00808000, (201 << 23) | 0x100, 0x00030200, 0x00010001});
    // With true the element given does not narrow the list: BG Left appears although GENERAL is
    // asked for. -1 sets no limit.
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::GENERAL, true, -1),
             QStringLiteral("E1: General, Emergency stop is activated!\nE201: BG Left, CAN Error\n"));
    QCOMPARE(box.toString(MessageBox::INFO, MachineGlobal::GENERAL, true, -1),
             QStringLiteral("I1: CB, Clamping beam insufficiently opened\nI3: BG\n"));
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::BG_LEFT, false, -1),
             QStringLiteral("E201: BG Left, CAN Error\n"));
    // 0x200 is the bit of the right side, so the info fits here although its text names no side.
    QCOMPARE(box.toString(MessageBox::ALL, MachineGlobal::BG_RIGHT, false, -1), QStringLiteral("I3: BG\n"));
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::CB_LEFT, false, -1), QString());
}

// The limit counts entries, each ending in a line break: 4 of the six errors, none for 0, all for
// -1.
void tst_MessageBox::limitEndsTheList()
{
    std::vector<int> words;
    for (int content = 1; content <= 6; ++content)
        words.push_back((content << 23) | 0x8000);
    const MessageBox box(words);
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::GENERAL, true, 4).count(QLatin1Char('\n')), 4);
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::GENERAL, true, 0), QString());
    QCOMPARE(box.toString(MessageBox::ERROR, MachineGlobal::GENERAL, true, -1).count(QLatin1Char('\n')), 6);
    // The same word read both ways: 0x00808000 >> 23 is 1, while >> 16 gives 0x80.
    QCOMPARE(MessageBox::msgContent(0x00808000u, MessageBox::ERROR), 1u);
    QCOMPARE(MessageBox::msgContent(0x00808000u, MessageBox::INFO), 0x80u);
    QCOMPARE(MessageBox::msgElement(0x00808000u), 0x8000u);
}

QTEST_GUILESS_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
