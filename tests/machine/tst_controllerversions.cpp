/*
 * Fills a stub node with chosen version readings, lets `ControllerVersions::read()` turn them into
 * texts, and compares each of the three texts. The table rows supply one reading and its expected
 * text. The test places that reading in each of the three positions in turn and keeps the other
 * two at 1.2.3, so a mixed-up or shared reading shows. Two further tests run against the
 * simulator, which gives no versions, and check the fallback text, plain and translated.
 */
#include "machine/controllerversions.h"

#include "machine/machinenodebase.h"
#include "machine/machinenodesimulator.h"
#include "testsupport/fixedtranslator.h"

#include <QtTest>

namespace {

// A node that answers each version read as told: whether the read
// succeeded, and the parts it filled in.
class VersionNode : public machine::MachineNodeBase
{
public:
    struct Reading
    {
        bool read;
        int major;
        int minor;
        int patch;
    };

    bool getFirmwareVersion(int &major, int &minor, int &patch) override { return give(firmware, major, minor, patch); }
    bool getFirmwareVersionSty(int &major, int &minor, int &patch) override
    {
        return give(safetyFirmware, major, minor, patch);
    }
    bool getLasalOsVersion(int &major, int &minor, int &patch) override { return give(lasalOs, major, minor, patch); }

    Reading firmware{false, 0, 0, 0};
    Reading safetyFirmware{false, 0, 0, 0};
    Reading lasalOs{false, 0, 0, 0};

private:
    // The parts are copied before the result is returned, so a failed read can still leave
    // non-zero numbers with the caller. The row "failed with parts" needs this: 4.3.12 arrives
    // together with false and must not be shown.
    static bool give(const Reading &reading, int &major, int &minor, int &patch)
    {
        major = reading.major;
        minor = reading.minor;
        patch = reading.patch;
        return reading.read;
    }
};

} // namespace

// Lets the reading travel through the test table as a QVariant. It stands outside the unnamed
// namespace because the macro specialises a Qt template in the global namespace.
Q_DECLARE_METATYPE(VersionNode::Reading)

// Every page shows the controller's versions through one reading: a
// version the controller told as it is, anything else as not available.
class tst_ControllerVersions : public QObject
{
    Q_OBJECT

private slots:
    void eachReadingShowsAsTold_data();
    void eachReadingShowsAsTold();
    void withoutAControllerNothingIsAvailable();
    void theWordsAreThePanelsLanguage();
};

void tst_ControllerVersions::eachReadingShowsAsTold_data()
{
    QTest::addColumn<VersionNode::Reading>("reading");
    QTest::addColumn<QString>("shown");
    const QString none = QStringLiteral("not available");
    QTest::addRow("told") << VersionNode::Reading{true, 2, 14, 3} << "2.14.3";
    QTest::addRow("two-digit parts") << VersionNode::Reading{true, 11, 2, 5} << "11.2.5";
    QTest::addRow("a patch of a first release") << VersionNode::Reading{true, 0, 0, 1} << "0.0.1";
    // Success alone is not enough: 0.0.0 counts as no version, while 0.0.1 in the row above is
    // one.
    QTest::addRow("told as zeros") << VersionNode::Reading{true, 0, 0, 0} << none;
    // The controller node fills the parts from what came back even when
    // the read failed.
    QTest::addRow("failed with parts") << VersionNode::Reading{false, 4, 3, 12} << none;
    QTest::addRow("failed") << VersionNode::Reading{false, 0, 0, 0} << none;
}

void tst_ControllerVersions::eachReadingShowsAsTold()
{
    QFETCH(VersionNode::Reading, reading);
    QFETCH(QString, shown);
    // Each of the three readings on its own, the others told.
    for (int which = 0; which < 3; ++which) {
        VersionNode node;
        node.firmware = node.safetyFirmware = node.lasalOs = VersionNode::Reading{true, 1, 2, 3};
        // The pointers lead to the node's own fields, so writing through them changes what this
        // node answers. The node is new in each pass, which puts the other two back to 1.2.3.
        VersionNode::Reading *readings[] = {&node.firmware, &node.safetyFirmware, &node.lasalOs};
        *readings[which] = reading;
        const machine::ControllerVersions versions = machine::ControllerVersions::read(node);
        const QString texts[] = {versions.firmware, versions.safetyFirmware, versions.lasalOs};
        // With 2.14.3 and `which` at 1 the expected texts are "1.2.3", "2.14.3", "1.2.3".
        for (int each = 0; each < 3; ++each)
            QCOMPARE(texts[each], each == which ? shown : QStringLiteral("1.2.3"));
    }
}

void tst_ControllerVersions::withoutAControllerNothingIsAvailable()
{
    machine::MachineNodeSimulator simulator;
    const machine::ControllerVersions versions = machine::ControllerVersions::read(simulator);
    QCOMPARE(versions.firmware, QStringLiteral("not available"));
    QCOMPARE(versions.safetyFirmware, QStringLiteral("not available"));
    QCOMPARE(versions.lasalOs, QStringLiteral("not available"));
}

void tst_ControllerVersions::theWordsAreThePanelsLanguage()
{
    // The translation is looked up by context and source text, so both must match those used for
    // the fallback. The translator has to exist before `read()` is called.
    const testsupport::FixedTranslator german(
        {{{"machine::ControllerVersions", "not available"}, QStringLiteral("nicht verfügbar")}});
    machine::MachineNodeSimulator simulator;
    QCOMPARE(machine::ControllerVersions::read(simulator).firmware, QStringLiteral("nicht verfügbar"));
}

QTEST_GUILESS_MAIN(tst_ControllerVersions)
#include "tst_controllerversions.moc"
