#include "datasheet/torvanekdata.h"

#include "core/pavrikversions.h"
#include "diagnose/diagnosticinfo.h"
#include "parameter/parametercontainer.h"
#include "testsupport/testenvironment.h"

#include <QDomDocument>
#include <QtTest>

using Tag = TorvanekData::DataTag;

namespace {

// One catalogue record whose every element holds its own name, so a test can
// see which element reached which tag.
QDomElement catalogueRecord(QDomDocument &document)
{
    const QStringList names = {
        QStringLiteral("model"), QStringLiteral("steuerung"), QStringLiteral("nennstrom"),
        QStringLiteral("steuerung-hmi"), QStringLiteral("antrieb-bw-motor"),
        QStringLiteral("antrieb-bw-motor-leistung"), QStringLiteral("antrieb-bw-motor-drehzahl"),
        QStringLiteral("antrieb-bw-drehgeber"), QStringLiteral("antrieb-bw-drive"),
        QStringLiteral("antrieb-ow-motor"), QStringLiteral("antrieb-ta-motor"),
        QStringLiteral("antrieb-bw-verstellung-motor"), QStringLiteral("nutzlänge")};
    QDomElement record = document.createElement(QStringLiteral("record"));
    // Nested at any depth counts.
    QDomElement group = document.createElement(QStringLiteral("group"));
    record.appendChild(group);
    for (const QString &name : names) {
        QDomElement element = document.createElement(name);
        element.appendChild(document.createTextNode(name));
        group.appendChild(element);
    }
    document.appendChild(record);
    return record;
}

ParameterContainer drives(int bits)
{
    ParameterContainer parameters;
    parameters.add(930, QStringLiteral("drives"), bits, 0, 1023, ParameterType(), false);
    return parameters;
}

TorvanekData fromEmptySources(const ParameterContainer &parameters = {},
                              const QDomElement &record = {})
{
    return TorvanekData(parameters, record, QString(), {}, diagnose::DiagnosticInfo(), QString(),
                        QString());
}

} // namespace

class tst_TorvanekData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void emptyRecord()
    {
        const TorvanekData data;
        for (int tag = 0; tag <= TorvanekData::ADDITIONAL_INFO_2; ++tag)
            QVERIFY2(data.at(Tag(tag)).isNull(), qPrintable(QString::number(tag)));
        QVERIFY(!data.hasBbRightDrive() && !data.hasCbRightDrive() && !data.hasBgRightDrive());
    }

    void recordFromEmptySources_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("expected");
        const auto row = [](int tag, const QString &text) {
            QTest::addRow("%d", tag) << tag << text;
        };
        row(TorvanekData::MACHINE_TYPE, QStringLiteral(" / "));
        for (Tag tag : {TorvanekData::MACHINE_NO, TorvanekData::YEAR_OF_MANUFACTURE,
                        TorvanekData::BACKGAUGE, TorvanekData::ROLLER_SHEAR})
            row(tag, QStringLiteral("0"));
        for (Tag tag : {TorvanekData::CONTROLLER_NO, TorvanekData::SAFETY_CONTROLLER_NO,
                        TorvanekData::MODULE_1_NO, TorvanekData::MODULE_2_NO,
                        TorvanekData::MODULE_3_NO, TorvanekData::MODULE_4_NO,
                        TorvanekData::MODULE_5_NO, TorvanekData::MODULE_6_NO,
                        TorvanekData::MODULE_7_NO, TorvanekData::BG_LEFT_DRIVE_NO,
                        TorvanekData::BG_RIGHT_DRIVE_NO})
            row(tag, QStringLiteral("-1"));
        row(TorvanekData::CONTROL_VOLTAGE, QStringLiteral("24V DC"));
        row(TorvanekData::HMI_SOFTWARE, QStringLiteral("Pavrik ") + PavrikVersions::longAppVersion());
        for (Tag tag : {TorvanekData::BB_LEFT_DRIVE_SOFTWARE, TorvanekData::BB_RIGHT_DRIVE_SOFTWARE,
                        TorvanekData::CB_LEFT_DRIVE_SOFTWARE, TorvanekData::CB_RIGHT_DRIVE_SOFTWARE,
                        TorvanekData::BG_LEFT_DRIVE_SOFTWARE, TorvanekData::BG_RIGHT_DRIVE_SOFTWARE})
            row(tag, QStringLiteral("**"));
        for (int tag = TorvanekData::PIVOT_ADJ_LEFT_ENGINE_TYPE;
             tag <= TorvanekData::PIVOT_ADJ_RIGHT_ENGINE_NO; ++tag)
            row(tag, QStringLiteral("**"));
        // Inputs, catalogue texts and firmware: written, empty.
        for (Tag tag : {TorvanekData::TEST_NO, TorvanekData::CIRCUIT_DIAGRAM_NO,
                        TorvanekData::ADDITIONAL_INFO_2, TorvanekData::BG_RIGHT_ENGINE_NO,
                        TorvanekData::XML_VERSION, TorvanekData::RATED_CURRENT,
                        TorvanekData::MODULE_7_TYPE, TorvanekData::BB_LEFT_ENGINE_TYPE,
                        TorvanekData::BB_ADJ_RIGHT_ENGINE_SPEED, TorvanekData::CB_ADJ_RIGHT_ENGINE_TYPE,
                        TorvanekData::BG_LEFT_DRIVE_TYPE, TorvanekData::CONTROLLER_SOFTWARE,
                        TorvanekData::SAFETY_CONTROLLER_SOFTWARE})
            row(tag, QString());
    }

    void recordFromEmptySources()
    {
        QFETCH(int, tag);
        QFETCH(QString, expected);
        QCOMPARE(fromEmptySources().at(Tag(tag)), expected);
    }

    void rightDrivesFollowTheirBits()
    {
        QDomDocument document;
        const QDomElement record = catalogueRecord(document);
        const TorvanekData data = fromEmptySources(drives(32), record);
        QVERIFY(data.hasBbRightDrive());
        QVERIFY(!data.hasCbRightDrive() && !data.hasBgRightDrive());
        const QVector<QPair<Tag, Tag>> copies = {
            {TorvanekData::BB_RIGHT_ENGINE_TYPE, TorvanekData::BB_LEFT_ENGINE_TYPE},
            {TorvanekData::BB_RIGHT_ENGINE_POWER, TorvanekData::BB_LEFT_ENGINE_POWER},
            {TorvanekData::BB_RIGHT_ENGINE_SPEED, TorvanekData::BB_LEFT_ENGINE_SPEED},
            {TorvanekData::BB_RIGHT_ENCODER_TYPE, TorvanekData::BB_LEFT_ENCODER_TYPE},
            {TorvanekData::BB_RIGHT_DRIVE_TYPE, TorvanekData::BB_LEFT_DRIVE_TYPE},
            {TorvanekData::BB_ADJ_RIGHT_ENGINE_TYPE, TorvanekData::BB_ADJ_LEFT_ENGINE_TYPE},
        };
        for (const auto &copy : copies) {
            QVERIFY(!data.at(copy.second).isEmpty());
            QCOMPARE(data.at(copy.first), data.at(copy.second));
        }
        QCOMPARE(data.at(TorvanekData::BB_LEFT_DRIVE_TYPE), QStringLiteral("antrieb-bw-drive"));
        // Without their flags the right clamping-beam and back-gauge texts are
        // never written: an operator's text survives a new catalogue record.
        const QVector<Tag> unflagged = {
            TorvanekData::CB_RIGHT_ENGINE_TYPE, TorvanekData::CB_RIGHT_ENGINE_POWER,
            TorvanekData::CB_RIGHT_ENGINE_SPEED, TorvanekData::CB_RIGHT_ENCODER_TYPE,
            TorvanekData::CB_RIGHT_DRIVE_TYPE, TorvanekData::BG_RIGHT_ENGINE_TYPE,
            TorvanekData::BG_RIGHT_ENGINE_POWER, TorvanekData::BG_RIGHT_ENGINE_SPEED,
            TorvanekData::BG_RIGHT_DRIVE_TYPE};
        TorvanekData edited = data;
        for (Tag tag : unflagged) {
            QVERIFY2(data.at(tag).isEmpty(), qPrintable(QString::number(tag)));
            edited.set(tag, QStringLiteral("kept"));
        }
        edited.set(TorvanekData::BB_RIGHT_ENGINE_TYPE, QStringLiteral("replaced"));
        edited.setXmlData(record, QStringLiteral("v2"));
        for (Tag tag : unflagged)
            QCOMPARE(edited.at(tag), QStringLiteral("kept"));
        QCOMPARE(edited.at(TorvanekData::BB_RIGHT_ENGINE_TYPE), QStringLiteral("antrieb-bw-motor"));
        QCOMPARE(data.at(TorvanekData::MACHINE_TYPE), QStringLiteral("model / steuerung"));
        QCOMPARE(data.at(TorvanekData::HMI_TYPE), QStringLiteral("steuerung-hmi"));
        QCOMPARE(data.at(TorvanekData::USABLE_LENGTH), QStringLiteral("nutzlänge"));
    }

    void circuitDiagramFromTestNumber_data()
    {
        QTest::addColumn<QString>("testNo");
        QTest::addColumn<QString>("circuitDiagram");
        QTest::addRow("two points") << "12.345.7" << "12-345";
        QTest::addRow("one point") << "12.345" << "12-345";
        QTest::addRow("no point") << "12345" << "";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("leading point") << ".345.7" << "-345";
    }

    void circuitDiagramFromTestNumber()
    {
        QFETCH(QString, testNo);
        QFETCH(QString, circuitDiagram);
        TorvanekData data;
        data.setInputData({{QStringLiteral("maschinen-prüf-nr"), testNo}});
        QCOMPARE(data.at(TorvanekData::TEST_NO), testNo);
        QCOMPARE(data.at(TorvanekData::CIRCUIT_DIAGRAM_NO), circuitDiagram);
    }

    void parametersAsWholeNumbers()
    {
        ParameterContainer parameters;
        parameters.add(908, QStringLiteral("no"), 1234.6, 0, 99999, ParameterType(), false);
        parameters.add(502, QStringLiteral("bg"), 100, 0, 750.2, ParameterType(), false);
        TorvanekData data;
        data.setParameterData(parameters);
        QCOMPARE(data.at(TorvanekData::MACHINE_NO), QStringLiteral("1235"));
        QCOMPARE(data.at(TorvanekData::BACKGAUGE), QStringLiteral("750"));
        QCOMPARE(data.at(TorvanekData::YEAR_OF_MANUFACTURE), QStringLiteral("0"));
    }

    void sourcesRefreshOnlyTheirOwnTags()
    {
        QDomDocument document;
        TorvanekData data = fromEmptySources({}, catalogueRecord(document));
        data.setInputData({{QStringLiteral("bw-links-motor-nr"), QStringLiteral("M-1")}});
        data.set(TorvanekData::CONTROLLER_SOFTWARE, QStringLiteral("operator"));
        data.set(TorvanekData::BB_LEFT_DRIVE_SOFTWARE, QStringLiteral("1.2"));
        const TorvanekData before = data;

        data.setXmlData(QDomElement(), QStringLiteral("v2"));
        QCOMPARE(data.at(TorvanekData::MACHINE_TYPE), QStringLiteral(" / "));
        QCOMPARE(data.at(TorvanekData::XML_VERSION), QStringLiteral("v2"));
        QCOMPARE(data.at(TorvanekData::RATED_CURRENT), QString());
        QCOMPARE(data.at(TorvanekData::BB_LEFT_ENGINE_NO), QStringLiteral("M-1"));
        QCOMPARE(data.at(TorvanekData::CONTROLLER_SOFTWARE), QStringLiteral("operator"));
        QCOMPARE(data.at(TorvanekData::BB_LEFT_DRIVE_SOFTWARE), QStringLiteral("1.2"));
        // The copy taken before stays as it was.
        QCOMPARE(before.at(TorvanekData::RATED_CURRENT), QStringLiteral("nennstrom"));

        // An absent key clears its tag.
        data.setInputData({});
        QCOMPARE(data.at(TorvanekData::BB_LEFT_ENGINE_NO), QString());
    }
};

QTEST_GUILESS_MAIN(tst_TorvanekData)
#include "tst_torvanekdata.moc"
