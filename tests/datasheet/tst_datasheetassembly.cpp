#include "datasheet/datasheetassembly.h"

#include "core/pavriksettings.h"
#include "datasheet/torvanekmachine.h"
#include "diagnose/diagnosticinfo.h"
#include "machine/machinenodebase.h"
#include "testsupport/operatorlog.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <vector>

using Tag = TorvanekData::DataTag;

namespace {

// A controller that answers with fixed versions and one serial number per
// module.
class AnsweringNode : public machine::MachineNodeBase
{
public:
    bool getFirmwareVersion(int &major, int &minor, int &patch) override
    {
        major = 1, minor = 2, patch = 3;
        return true;
    }
    bool getFirmwareVersionSty(int &major, int &minor, int &patch) override
    {
        major = 4, minor = 5, patch = 6;
        return true;
    }
    bool getDiagnosticInfo(diagnose::DiagnosticInfo &info) override
    {
        info.set(std::vector<int>(size_t(info.getNrOfInfos()), 77));
        return true;
    }
};

// Two voltages with different ratings, so a test sees which file was read.
void writeCatalogue(const QString &distribution, const QString &voltage, const QString &current)
{
    QDir().mkpath(distribution + QStringLiteral("/machine"));
    QFile file(TorvanekMachine::catalogueFilePath(distribution, voltage));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString xml = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<catalogue><data-set version=\"3\">"
                            "<record><model>KOR-3100</model><steuerung>CNC</steuerung>"
                            "<nennstrom>%1</nennstrom></record>"
                            "<record><model>KOR-3100</model><steuerung>ECT</steuerung>"
                            "<nennstrom>ECT %1</nennstrom></record>"
                            "</data-set></catalogue>\n")
                            .arg(current);
    file.write(xml.toUtf8());
}

ParameterContainer korMachine(int length = 3100, int voltage = 400, int drives = 0)
{
    ParameterContainer parameters;
    const auto add = [&parameters](double number, double value) {
        parameters.add(number, QString(), value, -1e9, 1e9, ParameterType(), false);
    };
    add(904, 8);
    add(907, length);
    add(908, 1234);
    add(909, 2021);
    add(911, voltage);
    add(930, drives);
    return parameters;
}

} // namespace

class tst_DataSheetAssembly : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void init()
    {
        _case = std::make_unique<testsupport::CaseDir>();
        PavrikSettings settings;
        settings.setDistributionDirectory(_case->filePath(QStringLiteral("distribution")));
        settings.setControlType(0);
    }
    void cleanup() { _case.reset(); }

    void machineIdentity_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("fileName");
        QTest::addRow("3100") << 3100 << "KOR 310, Nr: 1234, Jahr: 2021" << "KOR-310-2021-1234.txt";
        QTest::addRow("1290 is a 1250") << 1290 << "KOR 125, Nr: 1234, Jahr: 2021"
                                        << "KOR-125-2021-1234.txt";
        QTest::addRow("5000") << 5000 << "KOR 500, Nr: 1234, Jahr: 2021" << "KOR-500-2021-1234.txt";
    }
    void machineIdentity()
    {
        QFETCH(int, length);
        const auto identity = DataSheetAssembly::identity(korMachine(length));
        QTEST(DataSheetAssembly::infoText(identity), "info");
        QTEST(DataSheetAssembly::bareFileName(identity), "fileName");
        QCOMPARE(identity.voltageText, QStringLiteral("400V"));
    }

    void languageEnding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("expected");
        QTest::addRow("bare, German") << "/media/usb/KOR-310-2021-1234.txt" << true
                                      << "/media/usb/KOR-310-2021-1234-ger.txt";
        QTest::addRow("bare, English") << "KOR-310-2021-1234.txt" << false << "KOR-310-2021-1234-en.txt";
        QTest::addRow("German to English") << "/m/KOR-310-2021-1234-ger.txt" << false
                                           << "/m/KOR-310-2021-1234-en.txt";
        QTest::addRow("English back to German") << "/m/KOR-310-2021-1234-en.txt" << true
                                                << "/m/KOR-310-2021-1234-ger.txt";
        QTest::addRow("twice the same") << "a-ger.txt" << true << "a-ger.txt";
        QTest::addRow("no text file") << "/m/sheet.csv" << true << "/m/sheet.csv";
    }
    void languageEnding()
    {
        QFETCH(QString, text);
        QFETCH(bool, german);
        QTEST(DataSheetAssembly::withLanguageEnding(text, german), "expected");
    }

    void motorNumbers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("clamping beam left") << "ow-links-motor-nr" << "AB-12345" << "12345";
        QTest::addRow("clamping beam right") << "ow-rechts-motor-nr" << "A-B-7" << "7";
        QTest::addRow("bending beam left") << "bw-links-motor-nr" << "AB-12345" << "12345";
        QTest::addRow("bending beam right, ends with hyphen") << "bw-rechts-motor-nr" << "AB-" << "";
        QTest::addRow("no hyphen") << "bw-links-motor-nr" << "12345" << "12345";
        QTest::addRow("back gauge stays whole") << "ta-links-motor-nr" << "AB-12345" << "AB-12345";
        QTest::addRow("adjustment stays whole") << "ow-verstellung-links-motor-nr" << "AB-12345"
                                                << "AB-12345";
        QTest::addRow("encoder stays whole") << "ow-links-drehgeber-nr" << "AB-12345" << "AB-12345";
    }
    void motorNumbers()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QTEST(DataSheetAssembly::inputText(key, text), "expected");

        // The same rule when a record comes back from the data-sheet dialog.
        TorvanekData record;
        for (const auto &input : TorvanekData::inputKeys()) {
            if (input.first == key)
                record.set(input.second, text);
        }
        QTEST(DataSheetAssembly::inputsFromRecord(record).value(key), "expected");
    }

    void recordFromDialogGivesVoltageWithoutUnit()
    {
        TorvanekData record;
        record.set(TorvanekData::OPERATING_VOLTAGE, QStringLiteral("400V"));
        record.set(TorvanekData::TEST_NO, QStringLiteral("12.345.7"));
        const auto inputs = DataSheetAssembly::inputsFromRecord(record);
        QCOMPARE(inputs.value(QStringLiteral("maschinen-spannung")), QStringLiteral("400"));
        QCOMPARE(inputs.value(QStringLiteral("maschinen-prüf-nr")), QStringLiteral("12.345.7"));
        QCOMPARE(inputs.size(), TorvanekData::inputKeys().size());
    }

    void driveRows_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("shown"); // cb right, bb right, bg right, cb adj., bb adj.
        QTest::addRow("none") << 0 << "00000";
        QTest::addRow("right drives") << (2 | 32 | 512) << "11100";
        QTest::addRow("clamping adjustment, one bit") << 4 << "00000";
        QTest::addRow("clamping adjustment, other bit") << 8 << "00000";
        QTest::addRow("clamping adjustment") << (4 | 8) << "00010";
        QTest::addRow("bending adjustment, one bit") << 64 << "00000";
        QTest::addRow("bending adjustment") << (64 | 128) << "00001";
        QTest::addRow("all") << 1023 << "11111";
    }
    void driveRows()
    {
        QFETCH(int, bits);
        const auto rows = DataSheetAssembly::driveRows(korMachine(3100, 400, bits));
        const auto flag = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
        const QString shown = QString() + flag(rows.cbRight) + flag(rows.bbRight) + flag(rows.bgRight)
                              + flag(rows.cbAdjustment) + flag(rows.bbAdjustment);
        QTEST(shown, "shown");
    }

    void recordFromAllSources()
    {
        writeCatalogue(distribution(), QStringLiteral("400V"), QStringLiteral("16A"));
        AnsweringNode node;
        DataSheetAssembly assembly(node);
        const QMap<QString, QString> inputs = {{QStringLiteral("ow-links-motor-nr"), QStringLiteral("555")}};
        QVERIFY(assembly.buildRecord(korMachine(), inputs));
        const TorvanekData &record = assembly.record();
        QCOMPARE(record.at(TorvanekData::MACHINE_TYPE), QStringLiteral("KOR-3100 / CNC"));
        QCOMPARE(record.at(TorvanekData::RATED_CURRENT), QStringLiteral("16A"));
        QCOMPARE(record.at(TorvanekData::XML_VERSION), QStringLiteral("3"));
        QCOMPARE(record.at(TorvanekData::MACHINE_NO), QStringLiteral("1234"));
        QCOMPARE(record.at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("1.2.3"));
        QCOMPARE(record.at(TorvanekData::SAFETY_CONTROLLER_SOFTWARE), QStringLiteral("4.5.6"));
        QCOMPARE(record.at(TorvanekData::CONTROLLER_NO), QStringLiteral("77"));
        QCOMPARE(record.at(TorvanekData::CB_LEFT_ENGINE_NO), QStringLiteral("555"));

        // Built once: a second build keeps the record, corrections included.
        TorvanekData corrected = record;
        corrected.set(TorvanekData::RATED_CURRENT, QStringLiteral("corrected"));
        assembly.setRecord(corrected);
        QVERIFY(!assembly.buildRecord(korMachine(), {}));
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QStringLiteral("corrected"));
    }

    void silentControllerGivesDefaults()
    {
        machine::MachineNodeBase node;
        DataSheetAssembly assembly(node);
        QVERIFY(assembly.buildRecord(korMachine(), {}));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("0.0.0"));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_NO), QStringLiteral("-1"));
        QCOMPARE(assembly.record().at(TorvanekData::BG_LEFT_DRIVE_NO), QStringLiteral("-1"));
    }

    // A controller the link knows to be gone would hold the GUI thread for
    // the client's time-out per read; an answering one is asked again once
    // it is back.
    void offlineControllerIsNotAsked()
    {
        AnsweringNode node;
        node.setStatus(machine::MachineNodeBase::OFFLINE);
        DataSheetAssembly assembly(node);
        QVERIFY(assembly.buildRecord(korMachine(), {}));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("0.0.0"));
        QCOMPARE(assembly.record().at(TorvanekData::SAFETY_CONTROLLER_SOFTWARE), QStringLiteral("0.0.0"));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_NO), QStringLiteral("-1"));

        node.setStatus(machine::MachineNodeBase::ONLINE);
        assembly.refresh(korMachine());
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("1.2.3"));
        QCOMPARE(assembly.record().at(TorvanekData::SAFETY_CONTROLLER_SOFTWARE), QStringLiteral("4.5.6"));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_NO), QStringLiteral("77"));
    }

    // The catalogue is read again only when type, length or voltage changed.
    void refreshRereadsCatalogueOnlyForAnotherMachine()
    {
        writeCatalogue(distribution(), QStringLiteral("400V"), QStringLiteral("16A"));
        writeCatalogue(distribution(), QStringLiteral("230V"), QStringLiteral("32A"));
        AnsweringNode node;
        DataSheetAssembly assembly(node);
        QVERIFY(assembly.buildRecord(korMachine(), {}));
        TorvanekData corrected = assembly.record();
        corrected.set(TorvanekData::RATED_CURRENT, QStringLiteral("corrected"));
        corrected.set(TorvanekData::CONTROLLER_SOFTWARE, QStringLiteral("corrected"));
        assembly.setRecord(corrected);

        QVERIFY(!assembly.refresh(korMachine()));
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QStringLiteral("corrected"));
        QCOMPARE(assembly.record().at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("1.2.3"));

        // A voltage the operator picked lasts until the next show.
        assembly.setVoltageText(QStringLiteral("230V"));
        QVERIFY(assembly.refresh(korMachine()));
        QCOMPARE(assembly.voltageText(), QStringLiteral("400V"));
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QStringLiteral("16A"));

        QVERIFY(assembly.refresh(korMachine(3100, 230)));
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QStringLiteral("32A"));

        QVERIFY(assembly.refresh(korMachine(1250, 230)));
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QString());
        QCOMPARE(assembly.fileName(true), QStringLiteral("KOR-125-2021-1234-ger.txt"));
    }

    void catalogueChoice_data()
    {
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("controlType");
        QTest::addColumn<QString>("current");
        QTest::addRow("CNC") << 400 << 0 << "16A";
        QTest::addRow("ECT") << 400 << 1 << "ECT 16A";
        QTest::addRow("STD, none fits") << 400 << 2 << "";
        QTest::addRow("unknown control narrows nothing") << 400 << 7 << "16A";
        QTest::addRow("380 V has no catalogue") << 380 << 0 << "";
    }
    void catalogueChoice()
    {
        QFETCH(int, voltage);
        QFETCH(int, controlType);
        writeCatalogue(distribution(), QStringLiteral("400V"), QStringLiteral("16A"));
        PavrikSettings().setControlType(controlType);
        machine::MachineNodeBase node;
        DataSheetAssembly assembly(node);
        QVERIFY(assembly.buildRecord(korMachine(3100, voltage), {}));
        QTEST(assembly.record().at(TorvanekData::RATED_CURRENT), "current");
    }

    // What the page tells the operator about the catalogue: a voltage nobody
    // set names no file at all, and only a file that should be there and is
    // not reaches the log.
    void catalogueFindings_data()
    {
        QTest::addColumn<int>("voltage");
        QTest::addColumn<int>("controlType");
        QTest::addColumn<QByteArray>("file"); // written as maschinen-400V.xml
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("logged");
        using C = DataSheetAssembly::Catalogue;
        const QString none;
        const QString missing380 = QStringLiteral("/machine/maschinen-380V.xml' does not exist!");
        const QString missing400 = QStringLiteral("/machine/maschinen-400V.xml' does not exist!");
        QTest::addRow("found") << 400 << 0 << QByteArray() << int(C::Found) << "maschinen-400V.xml" << none;
        QTest::addRow("voltage not set") << 0 << 0 << QByteArray() << int(C::NoVoltage) << "maschinen-0V.xml"
                                         << none;
        QTest::addRow("negative voltage") << -400 << 0 << QByteArray() << int(C::NoVoltage)
                                          << "maschinen--400V.xml" << none;
        QTest::addRow("no catalogue of the voltage") << 380 << 0 << QByteArray() << int(C::NoFile)
                                                     << "maschinen-380V.xml" << missing380;
        QTest::addRow("damaged catalogue") << 400 << 0 << QByteArray("<catalogue><data-set") << int(C::NoFile)
                                           << "maschinen-400V.xml" << missing400;
        QTest::addRow("no record of the machine") << 400 << 2 << QByteArray() << int(C::NoRecord)
                                                  << "maschinen-400V.xml" << none;
    }
    void catalogueFindings()
    {
        QFETCH(int, voltage);
        QFETCH(int, controlType);
        QFETCH(QByteArray, file);
        QFETCH(int, found);
        QFETCH(QString, logged);
        writeCatalogue(distribution(), QStringLiteral("400V"), QStringLiteral("16A"));
        if (!file.isEmpty()) {
            QFile damaged(TorvanekMachine::catalogueFilePath(distribution(), QStringLiteral("400V")));
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(file);
        }
        PavrikSettings().setControlType(controlType);
        testsupport::OperatorLog log(_case->filePath(QStringLiteral("log")));
        machine::MachineNodeBase node;
        DataSheetAssembly assembly(node);
        QCOMPARE(int(assembly.catalogue()), int(DataSheetAssembly::Catalogue::NotRead));
        QVERIFY(assembly.buildRecord(korMachine(3100, voltage), {}));
        QCOMPARE(int(assembly.catalogue()), found);
        QTEST(assembly.catalogueFileName(), "fileName");
        const QStringList warnings = log.messages(QStringLiteral("WARNING"));
        if (logged.isEmpty()) {
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.constFirst().endsWith(logged), qPrintable(warnings.constFirst()));
        }
        const bool withData = found == int(DataSheetAssembly::Catalogue::Found);
        QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), withData ? QStringLiteral("16A") : QString());
        QCOMPARE(assembly.record().at(TorvanekData::XML_VERSION),
                 found == int(DataSheetAssembly::Catalogue::NoRecord) || withData ? QStringLiteral("3") : QString());

        // Setting the voltage later reads its catalogue at the next refresh.
        if (found == int(DataSheetAssembly::Catalogue::NoVoltage) && controlType == 0) {
            QVERIFY(assembly.refresh(korMachine(3100, 400)));
            QCOMPARE(int(assembly.catalogue()), int(DataSheetAssembly::Catalogue::Found));
            QCOMPARE(assembly.record().at(TorvanekData::RATED_CURRENT), QStringLiteral("16A"));
        }
    }

    void exportSheet_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("result"); // -1 nothing done, 0 failure, 1 written
        QTest::addRow("German") << "KOR-310-2021-1234-ger.txt" << 1;
        QTest::addRow("not a text file") << "KOR-310-2021-1234-ger.csv" << -1;
        QTest::addRow("upper-case ending") << "KOR-310-2021-1234-ger.TXT" << -1;
        QTest::addRow("missing folder") << "gone/KOR-310-2021-1234-ger.txt" << 0;
    }
    void exportSheet()
    {
        QFETCH(QString, fileName);
        QFETCH(int, result);
        writeCatalogue(distribution(), QStringLiteral("400V"), QStringLiteral("16A"));
        AnsweringNode node;
        DataSheetAssembly assembly(node);
        QVERIFY(assembly.buildRecord(korMachine(), {}));
        const QString path = _case->filePath(fileName);
        const QMap<QString, QString> inputs = {
            {QStringLiteral("ow-links-motor-nr"), DataSheetAssembly::inputText(
                                                      QStringLiteral("ow-links-motor-nr"),
                                                      QStringLiteral("AB-12345"))},
            {QStringLiteral("ta-links-motor-nr"), QStringLiteral("AB-67890")}};
        const std::optional<bool> written = assembly.exportSheet(path, korMachine(), inputs, true);
        QCOMPARE(written ? int(*written) : -1, result);
        QCOMPARE(QFile::exists(path), result == 1);
        if (result != 1)
            return;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        QVERIFY(sheet.contains(QStringLiteral("KOR-3100 / CNC")));
        QVERIFY(sheet.contains(QStringLiteral("16A")));
        QVERIFY(sheet.contains(QStringLiteral(" 12345 ")) || sheet.contains(QStringLiteral(" 12345\n")));
        QVERIFY(!sheet.contains(QStringLiteral("AB-12345")));
        QVERIFY(sheet.contains(QStringLiteral("AB-67890")));
        // The inputs of the export reach the kept record too.
        QCOMPARE(assembly.record().at(TorvanekData::CB_LEFT_ENGINE_NO), QStringLiteral("12345"));
    }

    void exportMessage()
    {
        QCOMPARE(DataSheetAssembly::exportMessage(true),
                 QStringLiteral("'TORVANEK' Parameter exported. OK!"));
        QCOMPARE(DataSheetAssembly::exportMessage(false),
                 QStringLiteral("'TORVANEK' Parameter exported. Failure!"));
    }

private:
    QString distribution() const { return _case->filePath(QStringLiteral("distribution")); }

    std::unique_ptr<testsupport::CaseDir> _case;
};

QTEST_GUILESS_MAIN(tst_DataSheetAssembly)
#include "tst_datasheetassembly.moc"
