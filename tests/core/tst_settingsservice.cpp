#include "core/settingsservice.h"

#include "core/logfilelogger.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

QString lastWarning()
{
    const QStringList warnings = logging::LogfileLogger::getWarnings();
    return warnings.isEmpty() ? QString() : warnings.constLast().section(QStringLiteral("] : "), 1);
}

QStringList keysOf(const QSignalSpy &spy)
{
    QStringList keys;
    for (const QList<QVariant> &call : spy)
        keys << call.at(0).toString();
    return keys;
}

// How the unit reaches the settings: chosen through the service, written
// with other keys, written to the file by another program, removed.
enum class UnitWrite { Chosen, Written, WrittenBehind, Removed };

} // namespace

Q_DECLARE_METATYPE(UnitWrite)

class tst_SettingsService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void writesAnnounceWhatChanged();
    void changesBehindTheServiceAreNoticed_data();
    void changesBehindTheServiceAreNoticed();
    void removedFileFallsBackToTheDefaults();
    void failedSaveIsLoggedNotHidden();
    void unitSystem_data();
    void unitSystem();
    void unitSystemWrittenBehindTheService();
    void unitSystemIsInForceForTextsWhenAnnounced_data();
    void unitSystemIsInForceForTextsWhenAnnounced();
};

void tst_SettingsService::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SettingsService::init()
{
    PavrikSettings settings;
    settings.clear();
    settings.sync();
    // A service whose unit changes puts it in force for the whole process.
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_SettingsService::writesAnnounceWhatChanged()
{
    SettingsService service;
    QSignalSpy changed(&service, &SettingsService::valueChanged);

    service.set(&PavrikSettings::setSnapLength, 12.5);
    QCOMPARE(keysOf(changed), QStringList{SNAPLENGTH});
    QCOMPARE(service.values().snapLength(), 12.5);
    // Written through, so a fresh settings object of the file reads it too.
    QCOMPARE(PavrikSettings().snapLength(), 12.5);

    // The same value again changes nothing and announces nothing.
    changed.clear();
    service.set(&PavrikSettings::setSnapLength, 12.5);
    QCOMPARE(changed.count(), 0);

    // One edit of several keys announces each changed one once; a setter's
    // answer comes back.
    const bool taken = service.write([](PavrikSettings &settings) {
        settings.setSnapAngle(45);
        settings.setSnapSegmentCount(20);
        settings.setSnapLength(12.5);
        return settings.setHemInOneLineEnabled(true);
    });
    QVERIFY(taken);
    QCOMPARE(keysOf(changed), (QStringList{SNAPANGLE, SNAPSEGMENTCOUNT, HEM_ONE_LINE}));
}

void tst_SettingsService::changesBehindTheServiceAreNoticed_data()
{
    QTest::addColumn<bool>("otherProgram");
    // Another settings object of this program (a store below the screens).
    QTest::addRow("settings object") << false;
    // Another program edits the file on disk.
    QTest::addRow("file edited") << true;
}

void tst_SettingsService::changesBehindTheServiceAreNoticed()
{
    QFETCH(bool, otherProgram);
    SettingsService service;
    service.set(&PavrikSettings::setSnapLength, 5.0);
    QSignalSpy changed(&service, &SettingsService::valueChanged);

    if (otherProgram) {
        const QString file = service.values().fileName();
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[SETTINGS]\nGRAPHICMODE-SnapLength=33\n");
        ini.close();
    } else {
        PavrikSettings other;
        other.setSnapLength(33.0);
    }
    QTRY_VERIFY(keysOf(changed).contains(SNAPLENGTH));
    QCOMPARE(service.values().snapLength(), 33.0);
}

void tst_SettingsService::removedFileFallsBackToTheDefaults()
{
    SettingsService service;
    service.set(&PavrikSettings::setSnapLength, 7.0);
    const QString file = service.values().fileName();
    QVERIFY(QFile::exists(file));
    QSignalSpy changed(&service, &SettingsService::valueChanged);

    QVERIFY(QFile::remove(file));
    QTRY_VERIFY(keysOf(changed).contains(SNAPLENGTH));
    QCOMPARE(lastWarning(),
             QStringLiteral("The settings file %1 was removed; the built-in defaults apply until a value is saved "
                            "again.")
                 .arg(file));
    QCOMPARE(service.values().snapLength(), 10.0);

    // The next value saved brings the file back, and its changes are heard.
    service.set(&PavrikSettings::setSnapAngle, 15);
    QVERIFY(QFile::exists(file));
    changed.clear();
    PavrikSettings().setSnapAngle(20);
    QTRY_VERIFY(keysOf(changed).contains(SNAPANGLE));
}

void tst_SettingsService::failedSaveIsLoggedNotHidden()
{
    testsupport::CaseDir dir;
    // A file where the settings' folder should be: nothing can be saved.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QDir configuration(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    SettingsService service(configuration.relativeFilePath(dir.filePath(QStringLiteral("blocked/pavrik.ini"))));
    const int errors = logging::LogfileLogger::getCounterErrors();

    service.set(&PavrikSettings::setSnapLength, 8.0);
    QCOMPARE(logging::LogfileLogger::getCounterErrors(), errors + 1);
    QVERIFY(logging::LogfileLogger::getErrors().constLast().contains(QStringLiteral("could not be saved")));
    // The value holds for this run.
    QCOMPARE(service.values().snapLength(), 8.0);
}

// The unit is announced when the system it stands for changes, however
// the key was written; a write that leaves the system as it was is not.
void tst_SettingsService::unitSystem_data()
{
    QTest::addColumn<QVariant>("before");  // the stored number, or none
    QTest::addColumn<QVariant>("written"); // the number written, or none: the key removed
    QTest::addColumn<int>("system");
    QTest::addColumn<bool>("announced");
    QTest::addRow("none, metric written") << QVariant() << QVariant(0) << 0 << false;
    QTest::addRow("none, imperial written") << QVariant() << QVariant(1) << 1 << true;
    QTest::addRow("metric, imperial written") << QVariant(0) << QVariant(1) << 1 << true;
    QTest::addRow("imperial, metric written") << QVariant(1) << QVariant(0) << 0 << true;
    QTest::addRow("imperial, imperial written") << QVariant(1) << QVariant(1) << 1 << false;
    QTest::addRow("imperial, key removed") << QVariant(1) << QVariant() << 0 << true;
    QTest::addRow("metric, unknown number written") << QVariant(0) << QVariant(7) << 0 << false;
}

void tst_SettingsService::unitSystem()
{
    QFETCH(QVariant, before);
    QFETCH(QVariant, written);
    QFETCH(int, system);
    QFETCH(bool, announced);
    {
        PavrikSettings settings;
        settings.clear();
        if (before.isValid())
            settings.setValue(UNITSYSTEM, before);
    }
    SettingsService service;
    QSignalSpy changed(&service, &SettingsService::unitSystemChanged);
    // A listener reads the new system when it is told.
    int heard = -1;
    connect(&service, &SettingsService::unitSystemChanged, this, [&] { heard = int(service.unitSystem()); });
    service.write([&written](PavrikSettings &settings) {
        if (written.isValid())
            settings.setValue(UNITSYSTEM, written);
        else
            settings.remove(UNITSYSTEM);
    });
    QCOMPARE(int(service.unitSystem()), system);
    QCOMPARE(changed.count(), announced ? 1 : 0);
    QCOMPARE(heard, announced ? system : -1);
}

// A unit chosen by another writer of the file reaches the listeners too.
void tst_SettingsService::unitSystemWrittenBehindTheService()
{
    PavrikSettings().clear();
    SettingsService service;
    QSignalSpy changed(&service, &SettingsService::unitSystemChanged);
    {
        PavrikSettings other;
        other.setUnitSystem(1);
    }
    service.reload();
    QCOMPARE(service.unitSystem(), UnitTransformer::IMPERIAL);
    QCOMPARE(changed.count(), 1);
}

// The texts formatted without a system (the classes below the screens) are
// in the service's system as soon as it changes: a view that hears of the
// change and formats anew never writes the old unit.
void tst_SettingsService::unitSystemIsInForceForTextsWhenAnnounced_data()
{
    QTest::addColumn<int>("stored");  // the number in the file before
    QTest::addColumn<int>("inForce"); // the process-wide system before
    QTest::addColumn<UnitWrite>("how");
    QTest::addColumn<int>("system"); // chosen or written
    QTest::addColumn<bool>("announced");
    QTest::addRow("imperial chosen") << 0 << 0 << UnitWrite::Chosen << 1 << true;
    QTest::addRow("metric chosen") << 1 << 1 << UnitWrite::Chosen << 0 << true;
    QTest::addRow("stored system chosen again, texts in another") << 0 << 1 << UnitWrite::Chosen << 0 << false;
    QTest::addRow("imperial written") << 0 << 0 << UnitWrite::Written << 1 << true;
    QTest::addRow("imperial written by another program") << 0 << 0 << UnitWrite::WrittenBehind << 1 << true;
    QTest::addRow("metric written by another program") << 1 << 1 << UnitWrite::WrittenBehind << 0 << true;
    QTest::addRow("imperial key removed") << 1 << 1 << UnitWrite::Removed << 0 << true;
}

void tst_SettingsService::unitSystemIsInForceForTextsWhenAnnounced()
{
    QFETCH(int, stored);
    QFETCH(int, inForce);
    QFETCH(UnitWrite, how);
    QFETCH(int, system);
    QFETCH(bool, announced);
    const auto metricAtEnd = qScopeGuard([] { UnitTransformer::setUnitSystem(UnitTransformer::METRIC); });
    PavrikSettings().setUnitSystem(stored);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(inForce));
    SettingsService service;
    const auto texts = [] {
        return UnitTransformer(25.4, UnitTransformer::METRIC).valueToString(-1) + QLatin1Char(' ')
               + UnitTransformer::label();
    };
    QStringList heard;
    connect(&service, &SettingsService::unitSystemChanged, this, [&] { heard << texts(); });

    switch (how) {
    case UnitWrite::Chosen:
        service.setUnitSystem(UnitTransformer::fromInt(system));
        break;
    case UnitWrite::Written:
        service.set(&PavrikSettings::setUnitSystem, system);
        break;
    case UnitWrite::WrittenBehind:
        PavrikSettings().setUnitSystem(system);
        service.reload();
        break;
    case UnitWrite::Removed:
        service.write([](PavrikSettings &settings) { settings.remove(UNITSYSTEM); });
        break;
    }

    const QString expected = system == 1 ? QStringLiteral("1.000 ''") : QStringLiteral("25.4 mm");
    QCOMPARE(int(service.unitSystem()), system);
    QCOMPARE(UnitTransformer::getUnitSystem(), UnitTransformer::fromInt(system));
    QCOMPARE(texts(), expected);
    QCOMPARE(heard, announced ? QStringList{expected} : QStringList());
}

QTEST_GUILESS_MAIN(tst_SettingsService)
#include "tst_settingsservice.moc"
