/*
 * Tests the lookup of a machine's data record in an XML catalogue by model code, length code and
 * control code. The matching rule is tried alone through recordFits, then through readFromFile on
 * a small catalogue, on unusable or incomplete files and on the shipped catalogues. readFromFile
 * hands back the record and the catalogue version through out parameters, so stale values are put
 * in first to see that they are replaced. Qt Test pairs each _data slot with its test by name.
 */
#include "datasheet/torvanekmachine.h"

#include "testsupport/testenvironment.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

// The order of the records matters, as the first fitting one wins. KORU-3100 comes early to catch
// a comparison by prefix, and the ECT record stands ahead of the CNC ones to catch an ignored
// control. The model of kor310 sits one level deeper, in a group, so it must be found as a
// descendant and not just as a child.
const char CATALOGUE[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <data-set version="7.1">
    <record><model>KORU-3100</model><steuerung>CNC</steuerung><id>koru</id></record>
    <record><model>KOR-1250</model><steuerung>CNC</steuerung><id>kor125</id></record>
    <record><model>KOR-3100</model><steuerung>ECT</steuerung><id>kor310ect</id></record>
    <record><group><model>KOR-3100</model></group><steuerung>CNC</steuerung><id>kor310</id></record>
    <record><model>KOR-3100</model><steuerung>CNC</steuerung><id>kor310second</id></record>
    <record><model>KEL34-2500</model><steuerung>CNC</steuerung><id>kel34</id></record>
    <record><steuerung>STD</steuerung><id>nomodel</id></record>
  </data-set>
</catalogue>
)";

// A null record gives an empty string here, because Qt DOM calls on a null node yield null or
// empty results. That lets a row expect "" when no record fits.
QString idOf(const QDomElement &record)
{
    return record.elementsByTagName(QStringLiteral("id")).item(0).toElement().text();
}

void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

} // namespace

class tst_TorvanekMachine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    // A model reads as code, hyphen, length. The length code fits when it equals the number after
    // the hyphen or a tenth of it, so 3100 is met by 310. An empty code puts no condition on its
    // part.
    void recordFits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("modelCode");
        QTest::addColumn<QString>("lengthCode");
        QTest::addColumn<bool>("fits");
        QTest::addRow("hyphenated, length / 10") << "KOR-3100" << "KOR" << "310" << true;
        QTest::addRow("length itself") << "KOR-310" << "KOR" << "310" << true;
        QTest::addRow("longer model code") << "KORU-3100" << "KOR" << "310" << false;
        QTest::addRow("model with digits") << "KEL34-2500" << "KEL34" << "250" << true;
        QTest::addRow("digits of the model are not length") << "KEL34-2500" << "KEL" << "250"
                                                            << false;
        QTest::addRow("length only as a part") << "KOR-3100" << "KOR" << "100" << false;
        // 1250 / 10 is 125; 250 is merely the tail of 1250 and equals neither number, so it must
        // not fit.
        QTest::addRow("half the length") << "KOR-1250" << "KOR" << "250" << false;
        QTest::addRow("letters after the length") << "KOR-3100X" << "KOR" << "310" << false;
        QTest::addRow("no length code") << "KOR-3100" << "KOR" << "" << true;
        QTest::addRow("no model code") << "KORU-3100" << "" << "310" << true;
        QTest::addRow("no codes") << "anything" << "" << "" << true;
        QTest::addRow("no model, a length") << "" << "" << "310" << false;
        QTest::addRow("no model, a model code") << "" << "KOR" << "" << false;
        QTest::addRow("case matters") << "kor-3100" << "KOR" << "310" << false;
    }

    void recordFits()
    {
        QFETCH(QString, model);
        QFETCH(QString, modelCode);
        QFETCH(QString, lengthCode);
        QFETCH(bool, fits);
        QCOMPARE(TorvanekMachine::recordFits(model, QStringLiteral("CNC"), modelCode, lengthCode,
                                             QStringLiteral("CNC")),
                 fits);
    }

    void firstFittingRecord_data()
    {
        QTest::addColumn<QString>("modelCode");
        QTest::addColumn<QString>("lengthCode");
        QTest::addColumn<QString>("controlCode");
        QTest::addColumn<QString>("id");
        // koru, kor125 and kor310ect are passed over for model code, length and control in turn;
        // kor310 then fits before kor310second is reached.
        QTest::addRow("nested model, first of two") << "KOR" << "310" << "CNC" << "kor310";
        QTest::addRow("control narrows") << "KOR" << "310" << "ECT" << "kor310ect";
        QTest::addRow("empty control") << "KOR" << "310" << "" << "kor310ect";
        QTest::addRow("other length") << "KOR" << "125" << "CNC" << "kor125";
        QTest::addRow("none fits") << "KOR" << "100" << "CNC" << "";
        QTest::addRow("no codes: the first") << "" << "" << "" << "koru";
        // With no model or length asked for, the missing model is no obstacle and the control
        // alone selects the record.
        QTest::addRow("record without a model") << "" << "" << "STD" << "nomodel";
    }

    void firstFittingRecord()
    {
        QFETCH(QString, modelCode);
        QFETCH(QString, lengthCode);
        QFETCH(QString, controlCode);
        QFETCH(QString, id);
        const testsupport::CaseDir dir;
        const QString path = dir.filePath(QStringLiteral("catalogue.xml"));
        write(path, CATALOGUE);
        // Starts as a real element: when no record fits, it must come back null, which shows that
        // it was reset and not just left alone.
        QDomElement record = QDomDocument().createElement(QStringLiteral("stale"));
        QString version = QStringLiteral("stale");
        TorvanekMachine::readFromFile(path, modelCode, lengthCode, controlCode, record, version);
        QCOMPARE(version, QStringLiteral("7.1"));
        QCOMPARE(record.isNull(), id.isEmpty());
        QCOMPARE(idOf(record), id);
    }

    void unreadableCatalogue_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("found");
        QTest::addRow("missing") << QByteArray() << "" << false;
        // The version attribute precedes the break in the XML, yet the version must come back
        // empty.
        QTest::addRow("malformed") << QByteArray("<data-set version=\"1\"><record>") << "" << false;
        // A record outside a data-set is still found and just leaves the version empty.
        QTest::addRow("no data-set") << QByteArray("<r><record><model>KOR-3100</model>"
                                                   "<steuerung>CNC</steuerung></record></r>")
                                     << "" << true;
    }

    void unreadableCatalogue()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, version);
        QFETCH(bool, found);
        const testsupport::CaseDir dir;
        const QString path = dir.filePath(QStringLiteral("maschinen-380V.xml"));
        if (!content.isEmpty())
            write(path, content);
        // A missing and a malformed file give the same message. ignoreMessage also fails the test
        // when the message does not come, so this is a check too. The path is escaped because its
        // dots would otherwise match any character.
        if (!found) {
            // The operator log's echo, behind its time stamp.
            QTest::ignoreMessage(QtDebugMsg,
                                 QRegularExpression(QRegularExpression::escape(
                                                        QStringLiteral("[WARNING] : Torvanek machine file '")
                                                        + path + QStringLiteral("' does not exist!"))
                                                    + QLatin1Char('$')));
        }
        QDomElement record;
        QString read = QStringLiteral("stale");
        TorvanekMachine::readFromFile(path, QStringLiteral("KOR"), QStringLiteral("310"),
                                      QStringLiteral("CNC"), record, read);
        QCOMPARE(read, version);
        QCOMPARE(!record.isNull(), found);
    }

    // The shipped catalogues: every model and length the configuration offers
    // finds its CNC record in both voltages, and each names its own length.
    void shippedCatalogues_data()
    {
        QTest::addColumn<QString>("fileKey");
        QTest::newRow("230V") << QStringLiteral("230V");
        QTest::newRow("400V") << QStringLiteral("400V");
    }

    void shippedCatalogues()
    {
        QFETCH(QString, fileKey);
        const QString path = QFINDTESTDATA(QStringLiteral("../../resources/machine/maschinen-")
                                           + fileKey + QStringLiteral(".xml"));
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        const QDomNodeList records = document.elementsByTagName(QStringLiteral("record"));
        // Guards against a loop that passes because it has little or nothing to go through.
        QVERIFY(records.size() > 20);
        for (int i = 0; i < records.size(); ++i) {
            const QDomElement record = records.item(i).toElement();
            // Every element once, and the model found back by its own codes.
            QCOMPARE(record.childNodes().size(), 38);
            const QString model =
                record.elementsByTagName(QStringLiteral("model")).item(0).toElement().text();
            const QString control =
                record.elementsByTagName(QStringLiteral("steuerung")).item(0).toElement().text();
            const QStringList parts = model.split(QLatin1Char('-'));
            QCOMPARE(parts.size(), 2);
            // The matching rule in reverse: a model KOR-3100 gives the codes KOR and 310.
            const QString lengthCode = QString::number(parts.at(1).toInt() / 10);
            QDomElement found;
            QString version;
            // The search returns the first fit, so two records with the same model and control
            // pass only if they agree in the four texts compared below.
            TorvanekMachine::readFromFile(path, parts.at(0), lengthCode, control, found, version);
            QVERIFY(!version.isEmpty());
            // fromUtf8 because nutzlänge holds a non-ASCII letter, which a Latin-1 reading of the
            // bytes would turn into two.
            const auto text = [](const QDomElement &element, const char *name) {
                return element.elementsByTagName(QString::fromUtf8(name)).item(0).toElement().text();
            };
            for (const char *name : {"model", "steuerung", "nutzlänge", "nennstrom"})
                QCOMPARE(text(found, name), text(record, name));
        }
    }
};

QTEST_GUILESS_MAIN(tst_TorvanekMachine)
#include "tst_torvanekmachine.moc"
