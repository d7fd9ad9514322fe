#include "datasheet/torvanekexporter.h"

#include "testsupport/fulldisk.h"
#include "testsupport/linkedstick.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using Tag = TorvanekData::DataTag;

namespace {

const QString NAME = QStringLiteral("KOR-310-2021-1234-ger.txt");

ParameterContainer goldenParameters()
{
    ParameterContainer parameters;
    const auto add = [&](double number, double value) {
        parameters.add(number, QStringLiteral("p"), value, -1000, 10000, ParameterType(), false);
    };
    add(99.5, 1);
    add(104, 12.3456);
    add(250, 1500);
    add(699.9, 3);
    add(750, 4);
    add(903.13, -0.5);
    add(905, 1);
    add(908, 1234);
    add(909, 2021);
    add(1000, 5);
    return parameters;
}

// A record as the input page would hand it over, with umlauts and an
// over-long value.
TorvanekData goldenRecord()
{
    TorvanekData data;
    const QMap<Tag, QString> texts = {
        {TorvanekData::MACHINE_TYPE, QStringLiteral("KOR-3100 / CNC")},
        {TorvanekData::MACHINE_NO, QStringLiteral("1234")},
        {TorvanekData::CIRCUIT_DIAGRAM_NO, QStringLiteral("12-345")},
        {TorvanekData::YEAR_OF_MANUFACTURE, QStringLiteral("2021")},
        {TorvanekData::TEST_NO, QStringLiteral("12.345.7")},
        {TorvanekData::BACKGAUGE, QStringLiteral("750")},
        {TorvanekData::ROLLER_SHEAR, QStringLiteral("1")},
        {TorvanekData::OPERATING_VOLTAGE, QStringLiteral("400V")},
        {TorvanekData::CONTROL_VOLTAGE, QStringLiteral("24V DC")},
        {TorvanekData::RATED_CURRENT, QStringLiteral("9,6 A")},
        {TorvanekData::XML_VERSION, QStringLiteral("2026.1-dev")},
        {TorvanekData::SUPPLY_FUSE, QStringLiteral("16 A")},
        {TorvanekData::USABLE_LENGTH, QStringLiteral("3100 mm")},
        {TorvanekData::WEIGHT, QStringLiteral("1480 kg")},
        {TorvanekData::HMI_SOFTWARE, QStringLiteral("Pavrik 1.0-latest")},
        {TorvanekData::CONTROLLER_NO, QStringLiteral("123456789012345678")},
        {TorvanekData::MODULE_1_TYPE, QStringLiteral("Digital-E/A-Modul DIO-16")},
        {TorvanekData::BB_LEFT_ENGINE_TYPE, QStringLiteral("Servomotor SM-BBH")},
        {TorvanekData::BB_LEFT_ENGINE_NO, QStringLiteral("12345")},
        {TorvanekData::BB_LEFT_DRIVE_SOFTWARE, QStringLiteral("**")},
        {TorvanekData::BG_RIGHT_ENGINE_TYPE, QStringLiteral("Servomotor SM-TAH")},
        {TorvanekData::BG_RIGHT_DRIVE_NO, QStringLiteral("-1")},
        {TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_NO, QStringLiteral("**")},
        {TorvanekData::ADDITIONAL_INFO_1,
         QStringLiteral("Geprüft mit Überlänge; Schutzzaun  nach Kundenwunsch.")},
        {TorvanekData::ASSEMBLY_STEP_1, QStringLiteral("Müller")},
        {TorvanekData::ASSEMBLY_ENGINE_BG, QStringLiteral("Schäfer")},
    };
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        data.set(it.key(), it.value());
    return data;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_TorvanekExporter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void goldenSheet_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("golden");
        QTest::newRow("de") << true << QStringLiteral("data/sheet-de.txt");
        QTest::newRow("en") << false << QStringLiteral("data/sheet-en.txt");
    }

    void goldenSheet()
    {
        QFETCH(bool, german);
        QFETCH(QString, golden);
        const testsupport::CaseDir dir;
        // An earlier, longer file is replaced whole.
        QFile old(dir.filePath(NAME));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();

        TorvanekExporter exporter(dir.path(), NAME, goldenParameters(), goldenRecord(), german);
        QVERIFY(exporter.expor());
        const QByteArray written = readAll(dir.filePath(NAME));
        const QByteArray expected = readAll(QFINDTESTDATA(golden));
        if (written != expected) {
            QFile actual(dir.filePath(QStringLiteral("actual.txt")));
            QVERIFY(actual.open(QIODevice::WriteOnly));
            actual.write(written);
            QFAIL(qPrintable(QStringLiteral("differs from %1, see %2")
                                 .arg(golden, actual.fileName())));
        }
        QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!written.contains('\r'));
    }

    // The lines the golden sheets must hold, so a regenerated golden file
    // cannot quietly take a layout fault in.
    void landmarks_data()
    {
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("line");
        const QString dashes(75, QLatin1Char('-'));
        const QString pad33(33, QLatin1Char(' '));
        const QString pad34(34, QLatin1Char(' '));
        QTest::addRow("rule") << true << dashes;
        QTest::addRow("general de") << true << pad33 + QStringLiteral("ALLGEMEIN") + pad33;
        QTest::addRow("general en") << false << pad34 + QStringLiteral("GENERAL") + pad34;
        QTest::addRow("machine type") << true
                                      << QStringLiteral("Motor Schwenkbiegemaschine: KOR-3100 / CNC");
        QTest::addRow("machine number")
            << true
            << QStringLiteral("Maschinennummer:         1234           Schaltplan-Nr:      12-345         ");
        QTest::addRow("shear")
            << true
            << QStringLiteral("Rollenschere:            ja             Betriebsspannung:   400V           ");
        QTest::addRow("shear en") << false << QStringLiteral("Shear:") + QString(19, QLatin1Char(' '))
                                                  + QStringLiteral("yes") + QString(12, QLatin1Char(' '))
                                                  + QStringLiteral("Operation voltage:  400V           ");
        QTest::addRow("beam title") << true
                                    << QString(29, QLatin1Char('-')) + QStringLiteral("BIEGEWANGE LINKS")
                                           + QString(30, QLatin1Char('-'));
        QTest::addRow("beam title en") << false
                                       << QString(29, QLatin1Char('-'))
                                              + QStringLiteral("BENDING BEAM LEFT")
                                              + QString(29, QLatin1Char('-'));
        QTest::addRow("additional title")
            << true
            << QString(25, QLatin1Char(' ')) + QStringLiteral("ZUSÄTZLICHE INFORMATIONEN")
                   + QString(25, QLatin1Char(' '));
        QTest::addRow("p104") << true << QStringLiteral("P    104                   12.346");
        QTest::addRow("p903.13") << true << QStringLiteral("P    903.13                -0.500");
        QTest::addRow("p699.9") << true << QStringLiteral("P    699.9                  3.000");
        QTest::addRow("over-long value")
            << true
            << QStringLiteral("Controller-Nr:                123456789012345678            ");
    }

    void landmarks()
    {
        QFETCH(bool, german);
        QFETCH(QString, line);
        TorvanekExporter exporter(QString(), NAME, goldenParameters(), goldenRecord(), german);
        const QStringList lines = exporter.sheet().split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(line), qPrintable(line));
    }

    void parametersOutsideTheGroups()
    {
        TorvanekExporter exporter(QString(), NAME, goldenParameters(), goldenRecord(), true);
        const QString sheet = exporter.sheet();
        for (const char *number : {"P    99.5 ", "P    1000 ", "P    750 "})
            QVERIFY2(!sheet.contains(QLatin1String(number)), number);
    }

    void missingRightBackgauge_data()
    {
        QTest::addColumn<QString>("engineNo");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("shownDriveType");
        QTest::newRow("absent") << QString() << QStringLiteral("**") << QStringLiteral("**");
        QTest::newRow("present") << QStringLiteral("77") << QStringLiteral("Servomotor SM-TAH")
                                 << QString();
    }

    void missingRightBackgauge()
    {
        QFETCH(QString, engineNo);
        QFETCH(QString, shownType);
        QFETCH(QString, shownDriveType);
        TorvanekData data = goldenRecord();
        data.set(TorvanekData::BG_RIGHT_ENGINE_NO, engineNo);
        TorvanekExporter exporter(QString(), NAME, ParameterContainer(), data, true);
        const QStringList lines = exporter.sheet().split(QLatin1Char('\n'));
        const int title = lines.indexOf(QRegularExpression(QStringLiteral("-+TIEFENANSCHLAG RECHTS-+")));
        QVERIFY(title > 0);
        const auto row = [](const char *label, const QString &value) {
            return QString::fromUtf8(label).leftJustified(30) + value.leftJustified(30);
        };
        QCOMPARE(lines.at(title + 1), row("Motor-Typ:", shownType));
        QCOMPARE(lines.at(title + 4), row("Motor-Nr:", engineNo.isEmpty() ? QStringLiteral("**") : engineNo));
        QCOMPARE(lines.at(title + 6), row("Drive-Typ:", shownDriveType));
        QCOMPARE(lines.at(title + 7),
                 row("Drive-Nr:", engineNo.isEmpty() ? QStringLiteral("**") : QStringLiteral("-1")));
    }

    void sheetEnd()
    {
        TorvanekExporter exporter(QString(), NAME, ParameterContainer(), TorvanekData(), false);
        QVERIFY(exporter.sheet().endsWith(QStringLiteral("Engine BG:     ") + QString(15, QLatin1Char(' '))
                                          + QStringLiteral("\n\n\n")));
    }

    void rollerShear_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("word");
        QTest::newRow("1") << "1" << "ja";
        QTest::newRow("2") << "2" << "ja";
        QTest::newRow("0") << "0" << "nein";
        QTest::newRow("-1") << "-1" << "nein";
        QTest::newRow("empty") << "" << "nein";
        QTest::newRow("no number") << "x1" << "nein";
    }

    void rollerShear()
    {
        QFETCH(QString, value);
        QFETCH(QString, word);
        TorvanekData data;
        data.set(TorvanekData::ROLLER_SHEAR, value);
        TorvanekExporter exporter(QString(), NAME, ParameterContainer(), data, true);
        QVERIFY(exporter.sheet().contains(QStringLiteral("\nRollenschere:            ")
                                          + word.leftJustified(15) + QStringLiteral("Betriebsspannung:")));
    }

    void splitText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QStringList words;
        QStringList seventy;
        for (int i = 0; i < 100; ++i)
            words.append(QStringLiteral("abcdefgh") + QChar(QLatin1Char('a' + i % 26)));
        for (int line = 0; line < 14; ++line)
            seventy.append(QLatin1Char(' ') + words.mid(line * 7, 7).join(QLatin1Char(' ')));
        seventy.append(QLatin1Char(' ') + words.mid(98).join(QLatin1Char(' ')));
        const QString longWord(80, QLatin1Char('w'));
        QTest::newRow("double space") << "ab  cd" << QStringList{QStringLiteral(" ab  cd")};
        QTest::newRow("empty") << "" << QStringList{QStringLiteral(" ")};
        QTest::newRow("100 words") << words.join(QLatin1Char(' ')) << seventy;
        QTest::newRow("long word") << "ab " + longWord
                                   << QStringList{QStringLiteral(" ab"), QLatin1Char(' ') + longWord};
        QTest::newRow("long word alone") << longWord << QStringList{QLatin1Char(' ') + longWord};
        QTest::newRow("line feed word") << "ab \n cd" << QStringList{QStringLiteral(" ab cd")};
        QTest::newRow("line feed inside") << "ab c\nd" << QStringList{QStringLiteral(" ab c\nd")};
    }

    void splitText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        const TorvanekExporter exporter(QString(), NAME, ParameterContainer(), TorvanekData(), true);
        const QStringList split = exporter.splitText(text, 75);
        QCOMPARE(split, lines);
        if (lines.size() == 15) {
            QCOMPARE(split.first().size(), 70);
            QCOMPARE(split.last().size(), 20);
        }
    }

    void translate()
    {
        TorvanekExporter english(QString(), NAME, ParameterContainer(), TorvanekData(), false);
        QCOMPARE(english.translate(QStringLiteral("ZUSÄTZLICHE INFORMATIONEN")),
                 QStringLiteral("ADDITIONAL INFORMATION"));
        QCOMPARE(english.translate(QStringLiteral("unknown")), QString());
        TorvanekExporter german(QString(), NAME, ParameterContainer(), TorvanekData(), true);
        QCOMPARE(german.translate(QStringLiteral("unknown")), QStringLiteral("unknown"));
        // No English label is missing.
        const QStringList lines = english.sheet().split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            QVERIFY2(line.isEmpty() || !line.at(0).isSpace() || line.size() == 75
                         || line == QLatin1String(" "),
                     qPrintable(line));
        }
    }

    void missingFolder()
    {
        const testsupport::CaseDir dir;
        const QString folder = dir.filePath(QStringLiteral("unplugged"));
        TorvanekExporter exporter(folder, NAME, ParameterContainer(), TorvanekData(), true);
        QVERIFY(!exporter.expor());
        QVERIFY(!QFileInfo::exists(folder));
    }

    // A write that fails leaves the earlier sheet whole and no stray file.
    void failedWriteKeepsEarlierFile_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("full disk") << true;
        QTest::newRow("read-only folder") << false;
    }

    void failedWriteKeepsEarlierFile()
    {
        QFETCH(bool, fullDisk);
        const testsupport::CaseDir dir;
        const QString path = dir.filePath(NAME);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier sheet\n");
        old.close();
        TorvanekExporter exporter(dir.path(), NAME, goldenParameters(), goldenRecord(), true);
        bool written = true;
        if (fullDisk) {
            const testsupport::FullDisk disk(1024);
            written = exporter.expor();
        } else {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            if (QFileInfo(dir.path()).isWritable() || QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) {
                QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("folder permissions do not stop this user");
            }
            written = exporter.expor();
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!written);
        QCOMPARE(readAll(path), QByteArray("earlier sheet\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{NAME});
    }

    // The folder is the operator's choice, often a stick, which may hold a
    // link under the sheet's name: the export fails, and the link and
    // whatever it points to stay as they were.
    void neverWritesThroughALink_data()
    {
        QTest::addColumn<QString>("pointsTo"); // in the folder elsewhere
        QTest::newRow("link to a file elsewhere") << "victim";
        QTest::newRow("link to a file not there yet") << "new.txt";
    }

    void neverWritesThroughALink()
    {
        QFETCH(QString, pointsTo);
        const testsupport::LinkedStick stick;
        QVERIFY(stick.plantLink(NAME, pointsTo));

        TorvanekExporter exporter(stick.stick(), NAME, goldenParameters(), goldenRecord(), true);
        QVERIFY(!exporter.expor());

        QCOMPARE(QFileInfo(stick.onStick(NAME)).symLinkTarget(), stick.elsewhere(pointsTo));
        QVERIFY(stick.elsewhereUntouched());
        QCOMPARE(stick.stickEntries(), QStringList{NAME});
    }
};

QTEST_GUILESS_MAIN(tst_TorvanekExporter)
#include "tst_torvanekexporter.moc"
