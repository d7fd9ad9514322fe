#include "core/pavriksettings.h"
#include "core/settingsfolder.h"
#include "testsupport/standingfifo.h"
#include "testsupport/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// One key of pavrik.ini as seen through its typed accessors.
struct KeyAccess
{
    const char *name;
    QString key;
    std::function<QVariant(const PavrikSettings &)> get;
    // Returns the setter's bool for the setters that report a change, else
    // an invalid QVariant.
    std::function<QVariant(PavrikSettings &, const QVariant &)> set;
    QVariant defaultValue;
    QVariant written;
    QVariant readBack;
};

template<typename C, typename R, typename A>
A setterArgument(R (C::*)(A));

template<typename Get, typename Set>
KeyAccess access(const char *name, const QString &key, Get get, Set set, const QVariant &defaultValue,
                 const QVariant &written, const QVariant &readBack = QVariant())
{
    using Argument = std::decay_t<decltype(setterArgument(set))>;
    return KeyAccess{
        name,
        key,
        [get](const PavrikSettings &s) { return QVariant::fromValue((s.*get)()); },
        [set](PavrikSettings &s, const QVariant &v) {
            if constexpr (std::is_same_v<decltype((s.*set)(v.value<Argument>())), bool>)
                return QVariant((s.*set)(v.value<Argument>()));
            else {
                (s.*set)(v.value<Argument>());
                return QVariant();
            }
        },
        defaultValue,
        written,
        readBack.isValid() ? readBack : written,
    };
}

QString configFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).path();
}

QString homeFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).path();
}

QString appFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).path();
}

const QDateTime &fixedEnd()
{
    static const QDateTime end(QDate(2026, 3, 14), QTime(15, 9, 26));
    return end;
}

std::vector<KeyAccess> allKeys()
{
    using S = PavrikSettings;
    const QString db = configFolder() + QStringLiteral("/database");
    const QUuid id(QStringLiteral("0f3b7e52-41a3-4a8f-9d56-1c2b3d4e5f60"));
    const QSize size(1280, 800);
    const QString text = QStringLiteral("Nutzlänge, \"x\"; y=z");
    auto startTime = [](const S &s) { return QVariant(s.timeSinceApplicationStart(fixedEnd())); };
    auto setStartTime = [](S &s, const QVariant &v) {
        s.setApplicationStartTime(v.toDateTime());
        return QVariant();
    };
    KeyAccess start{"StartTime", QStringLiteral("APPLICATION/StartTime"), startTime, setStartTime,
                    QStringLiteral("00:00"), fixedEnd().addSecs(-(3 * 3600 + 7 * 60 + 59)), QStringLiteral("03:07")};

    auto setRole = [](S &s, const QVariant &v) {
        s.setRole(dx_core::UserRole::USER_ROLE(v.toInt()));
        return QVariant();
    };
    KeyAccess role{"Role", QStringLiteral("APPLICATION/ROLE"), [](const S &s) { return QVariant(s.role()); }, setRole, 0, 2, 2};

    return {
        access("ControlType", "APPLICATION/ControlType", &S::controlType, &S::setControlType, 2, 0),
        access("FullScreenSize", "APPLICATION/FullScreenSize", &S::fullScreenSize, &S::setFullScreenSize, QSize(600, 400), size),
        access("LastMainWindowState", "APPLICATION/LastMainWindowState", &S::lastMainWindowState, &S::setLastMainWindowState, -1, 4),
        access("LastMainWindowSize", "APPLICATION/LastMainWindowSize", &S::lastMainWindowSize, &S::setLastMainWindowSize, QSize(), size),
        start,
        access("ApplicationDirectory", "APPLICATION/APPLICATION-Directory", &S::applicationDirectory, &S::setApplicationDirectory, appFolder(), text),
        access("DatabaseDirectory", "APPLICATION/DATABASE-Directory", &S::databaseDirectory, &S::setDatabaseDirectory, db, text),
        access("DatabaseMaterial", "APPLICATION/DATABASE-Material", &S::databaseMaterialDirectory, &S::setDatabaseMaterialDirectory, db + "/MaterialDb", text),
        access("DatabaseParameter", "APPLICATION/DATABASE-Parameter", &S::databaseParameterDirectory, &S::setDatabaseParameterDirectory, db + "/ParameterDb", text),
        access("DatabaseProfile", "APPLICATION/DATABASE-Profile", &S::databaseProfileDirectory, &S::setDatabaseProfilDirectory, db + "/ProfileDb", text),
        access("DatabaseTool", "APPLICATION/DATABASE-Tool", &S::databaseToolDirectory, &S::setDatabaseToolDirectory, db + "/ToolDb", text),
        access("Distribution", "APPLICATION/DISTRIBUTION-Directory", &S::distributionDirectory, &S::setDistributionDirectory, appFolder() + "/resources", text),
        access("Logfile", "APPLICATION/LOGFILE-Directory", &S::logfileDirectory, &S::setLogfileDirectory, configFolder() + "/log", text),
        access("System", "APPLICATION/SYSTEM-Directory", &S::systemDirectory, &S::setSystemDirectory, homeFolder() + "/pavrik", text),
        access("RemoteControlExe", "APPLICATION/REMOTECONTROL-Exe", &S::remoteControlDirectory, &S::setRemotecontrolDirectory,
               configFolder() + "/RemoteControl/local/TeamViewer/teamviewer", text),
        access("RemoteControlDownload", "APPLICATION/REMOTECONTROL-ExternDownloadDirectory", &S::remoteControlDownloadDirectory,
               &S::setRemotecontrolDownloadDirectory, configFolder() + "/RemoteControl/extern", text),
        access("Assets", "APPLICATION/ASSETS-Directory", &S::assetsDirectory, &S::setAssetsDirectory, appFolder() + "/assets", text),
        access("RemoteControlInstalled", "APPLICATION/REMOTECONTROL-Installed", &S::remoteControlInstalled, &S::setRemoteControlInstalled, false, true),
        access("MachineDll", "APPLICATION/MACHINE-Dll", &S::machineDll, &S::setmachineDll, appFolder() + "/resources/dll/libLasal32.so", text),
        role,
        access("LogfileLevel", "APPLICATION/LOGFILE-Level", &S::logfileLevel, &S::setLogfileLevel, "INFO", "WARNING"),
        access("PwdDeveloper", "APPLICATION/PWD-Developer", &S::pwdDeveloper, &S::setPwdDeveloper, QString(), "d3"),
        access("PwdSupport", "APPLICATION/PWD-Support", &S::pwdSupport, &S::setPwdSupport, QString(), "s2"),
        access("PwdUser", "APPLICATION/PWD-User", &S::pwdUser, &S::setPwdUser, QString(), "u1"),
        access("DefaultPwdDeveloper", "APPLICATION/PWD-Default-Developer", &S::defaultPwdDeveloper, &S::setDefaultPwdDeveloper, QString(), "dd"),
        access("DefaultPwdSupport", "APPLICATION/PWD-Default-Support", &S::defaultPwdSupport, &S::setDefaultPwdSupport, QString(), "ds"),
        access("DefaultPwdUser", "APPLICATION/PWD-Default-User", &S::defaultPwdUser, &S::setDefaultPwdUser, QString(), "du"),

        access("ConfigDone", "CONFIGURATION/CONFIGURATION-Done", &S::configDone, &S::setConfigDone, false, true),
        access("MountPoint", "CONFIGURATION/NETWORK-MountPoint", &S::configNetworkMountPoint, &S::setConfigNetworkMountPoint, "/mnt/networkdrives", text),
        access("NetworkDrives", "CONFIGURATION/NETWORK-Drives", &S::configNetworkDrives, &S::setConfigNetworkDrives, QStringList{QString()},
               QStringList{"//nas/a b", "//nas/c,d"}),
        access("SecureStoragePwd", "CONFIGURATION/SECURESTORAGE-AuthPwd", &S::secureStoragePwdHash, &S::setSecureStoragePwdHash, QString(), "q83v=="),
        access("SecureStorageIv", "CONFIGURATION/SECURESTORAGE-IV", &S::secureStorageIvHash, &S::setSecureStorageIvHash, QString(), "AAEC"),
        access("WifiKnown", "CONFIGURATION/NETWORK-WiFi-KnownSSID", &S::wifiKnownSsids, &S::setWifiKnownSsids, QString(), text),
        access("WifiLast", "CONFIGURATION/NETWORK-WiFi-LastConnectedSSID", &S::wifiLastConnectedSsid, &S::setWifiLastConnectedSsid, QString(), text),
        access("IpV4Method", "CONFIGURATION/NETWORK-LanIpV4-Method", &S::ipV4MethodAuto, &S::setIpV4MethodAuto, true, false),
        access("IpV4Addresses", "CONFIGURATION/NETWORK-LanIpV4-Addresses", &S::ipV4Addresses, &S::setIpV4Addresses, QString(), "192.168.0.2/24"),
        access("ProfileType", "CONFIGURATION/PROFILETYPE-Selected", &S::configProfiltype, &S::setConfigProfiltype, "GERMAN", "US"),
        access("MaterialType", "CONFIGURATION/MATERIALTYPE-Selected", &S::configMaterialtype, &S::setConfigMaterialtype, "GERMAN", "US"),

        access("InitLanguage", "DEVELOPMENT/DATABASE-Init/Language", &S::databaseInitLanguage, &S::setdatabaseInitLanguage, false, true),
        access("InitMaterial", "DEVELOPMENT/DATABASE-Init/Material", &S::databaseInitMaterial, &S::setdatabaseInitMaterial, false, true),
        access("InitParameter", "DEVELOPMENT/DATABASE-Init/Parameter", &S::databaseInitParameter, &S::setdatabaseInitParameter, false, true),
        access("InitProfile", "DEVELOPMENT/DATABASE-Init/Profile", &S::databaseInitProfile, &S::setdatabaseInitProfile, false, true),
        access("InitTool", "DEVELOPMENT/DATABASE-Init/Tool", &S::databaseInitTool, &S::setdatabaseInitTool, false, true),
        access("DelayDiagnose", "DEVELOPMENT/MACHINE-CommDelay/Diagnose", &S::commDelayDiagnose, &S::setCommDelayDiagnose, 30, 50),
        access("DelayHand", "DEVELOPMENT/MACHINE-CommDelay/Hand", &S::commDelayHand, &S::setCommDelayHand, 30, 51),
        access("DelayIdle", "DEVELOPMENT/MACHINE-CommDelay/Idle", &S::commDelayIdle, &S::setCommDelayIdle, 200, 52),
        access("DelayProcess", "DEVELOPMENT/MACHINE-CommDelay/Process", &S::commDelayProcess, &S::setCommDelayProcess, 30, 53),
        access("DelayReference", "DEVELOPMENT/MACHINE-CommDelay/Reference", &S::commDelayReference, &S::setCommDelayReference, 30, 54),
        access("MachineIp", "DEVELOPMENT/MACHINE-Ip", &S::machineIp, &S::setMachineIp, QString(), "10.0.0.7"),

        access("DefaultLength", "SETTINGS/EASYMODE-DefaultLength", &S::defaultLength, &S::setDefaultLength, 0.0, 1250.5),
        access("DefaultPrecut", "SETTINGS/EASYMODE-DefaultPrecut", &S::defaultPrecut, &S::setDefaultPrecut, 0.0, 3.25),
        access("EasyBendName", "SETTINGS/EASYMODE-LastBendJobName", &S::easyModeLastBendJobName, &S::setEasyModeLastBendJobName, QString(), text),
        access("EasyBend", "SETTINGS/EASYMODE-LastBendJob", &S::easyModeLastBendJob, &S::setEasyModeLastBendJob, QUuid(), id),
        access("EasyShearName", "SETTINGS/EASYMODE-LastShearJobName", &S::easyModeLastShearJobName, &S::setEasyModeLastShearJobName, QString(), text),
        access("EasyShear", "SETTINGS/EASYMODE-LastShearJob", &S::easyModeLastShearJob, &S::setEasyModeLastShearJob, QUuid(), id),
        access("GraphicBendName", "SETTINGS/GRAPHICMODE-LastBendJobName", &S::graphicModeLastBendJobName, &S::setGraphicModeLastBendJobName, QString(), text),
        access("GraphicBend", "SETTINGS/GRAPHICMODE-LastBendJob", &S::graphicModeLastBendJob, &S::setGraphicModeLastBendJob, QUuid(), id),
        access("StartTouchBendName", "SETTINGS/STANDARD-LastBendJobName", &S::startTouchModeLastBendJobName, &S::setStartTouchModeLastBendJobName, QString(), text),
        access("StartTouchBend", "SETTINGS/STANDARD-LastBendJob", &S::startTouchModeLastBendJob, &S::setStartTouchModeLastBendJob, QUuid(), id),
        access("SnapLength", "SETTINGS/GRAPHICMODE-SnapLength", &S::snapLength, &S::setSnapLength, 10.0, 2.5),
        access("SnapAngle", "SETTINGS/GRAPHICMODE-SnapAngle", &S::snapAngle, &S::setSnapAngle, 30.0, 22.5, 22.0),
        access("SnapSegmentCount", "SETTINGS/GRAPHICMODE-SnapSegmentCount", &S::snapSegmentCount, &S::setSnapSegmentCount, 10, 7),
        access("ServiceRemoteControl", "SETTINGS/SERVICE_REMOTECONTROL", &S::serviceRemoteControl, &S::setServiceRemoteControl, false, true, false),
        access("Url1", "SETTINGS/SERVICE_BROWSER-Url1", &S::serviceBrowserUrl1, &S::setServiceBrowserUrl1, "https://www.torvanek.com", "https://a.example"),
        access("Url1Name", "SETTINGS/SERVICE_BROWSER-Url1Name", &S::serviceBrowserUrl1Name, &S::setServiceBrowserUrl1Name, "Torvanek", text),
        access("Url2", "SETTINGS/SERVICE_BROWSER-Url2", &S::serviceBrowserUrl2, &S::setServiceBrowserUrl2, QString(), "https://b.example"),
        access("Url2Name", "SETTINGS/SERVICE_BROWSER-Url2Name", &S::serviceBrowserUrl2Name, &S::setServiceBrowserUrl2Name, QString(), text),
        access("Url3", "SETTINGS/SERVICE_BROWSER-Url3", &S::serviceBrowserUrl3, &S::setServiceBrowserUrl3, QString(), "https://c.example"),
        access("Url3Name", "SETTINGS/SERVICE_BROWSER-Url3Name", &S::serviceBrowserUrl3Name, &S::setServiceBrowserUrl3Name, QString(), text),
        access("Url4", "SETTINGS/SERVICE_BROWSER-Url4", &S::serviceBrowserUrl4, &S::setServiceBrowserUrl4, QString(), "https://d.example"),
        access("Url4Name", "SETTINGS/SERVICE_BROWSER-Url4Name", &S::serviceBrowserUrl4Name, &S::setServiceBrowserUrl4Name, QString(), text),
        access("BendingBeam", "SETTINGS/TOOLS-BB-Selected", &S::currentBendingBeam, &S::setCurrentBendingBeam, QString(), "BB 1"),
        access("BendingBeamTool", "SETTINGS/TOOLS-BBTOOL-Selected", &S::currentBendingBeamTool, &S::setCurrentBendingBeamTool, QString(), "BBT 1"),
        access("ClampBeam", "SETTINGS/TOOLS-CB-Selected", &S::currentClampBeam, &S::setCurrentClampBeam, QString(), "CB 1"),
        access("ClampBeamTool", "SETTINGS/TOOLS-CBTOOL-Selected", &S::currentClampBeamTool, &S::setCurrentClampBeamTool, QString(), "CBT 1"),
        access("LowerBeam", "SETTINGS/TOOLS-LB-Selected", &S::currentLowerBeam, &S::setCurrentLowerBeam, QString(), "LB 1"),
        access("LowerBeamTool", "SETTINGS/TOOLS-LBTOOL-Selected", &S::currentLowerBeamTool, &S::setCurrentLowerBeamTool, QString(), "LBT 1"),
        access("UnitSystem", "SETTINGS/UNITSYSTEM-Selected", &S::unitsystem, &S::setUnitSystem, 0, 1),
        access("Clock", "SETTINGS/CLOCK", &S::clock, &S::setClock, false, true),
        access("TimeFormat", "SETTINGS/CLOCK-TimeFormat", &S::timeFormat, &S::setTimeFormat, 0, 1),
        access("TimeSynch", "SETTINGS/CLOCK-TimeSynch", &S::timeSynch, &S::setTimeSynch, true, false),
        access("Language", "SETTINGS/LANGUAGE-Selected", &S::locale, &S::setLocale, QLocale(QLocale::English), QLocale(QLocale::German)),
        access("LastProfileFolder", "SETTINGS/LAST-PROFILE-FOLDER", &S::lastProfileFolder, &S::setLastProfileFolder, QUuid(), id),
        access("LastMaterial", "SETTINGS/LAST-SELECTED-MATERIAL", &S::lastSelectedMaterial, &S::setLastSelectedMaterial, DEFAULT_MATERIAL_ID, id),
        access("LastMaterialCategory", "SETTINGS/LAST-SELECTED-MATERIAL-CATEGORY", &S::lastSelectedMaterialCategory, &S::setLastSelectedMaterialCategory,
               DEFAULT_MATERIALTYPE_ID, id),
        access("PinchRotateSnapAngle", "SETTINGS/GRAPHICMODE-PinchRotateSnapAngle", &S::pinchRotateSnapAngle, &S::setPinchRotateSnapAngle, 45, 15),
        access("GridSpacing", "SETTINGS/GRAPHICMODE-GridSpacing", &S::gridSpacing, &S::setGridSpacing, 10.0, 0.5),
        access("PrecutRounding", "SETTINGS/GRAPHICMODE-PrecutOffsetRounding", &S::precutOffsetRounding, &S::setPrecutOffsetRounding, 1.0, 0.1),
        access("JobDataExport", "SETTINGS/JOBDATA-JobDataExportEnabled", &S::jobDataExportEnabled, &S::setJobDataExportEnabled, false, true),
        access("JobDataDirectory", "SETTINGS/JOBDATA-JobDataExportDirectory", &S::jobDataExportDirectory, &S::setJobDataExportDirectory, QString(), text),
        access("HemOneLine", "SETTINGS/HEM-OneLine", &S::hemInOneLineEnabled, &S::setHemInOneLineEnabled, false, true),
        access("ManualCircuit", "SETTINGS/MANUALS-CircuitDiagram", &S::manualPathCircuitDiagram, &S::setManualPathCircuitDiagram, QString(), text),
        access("ManualMachine", "SETTINGS/MANUALS-Machine", &S::manualPathMachine, &S::setManualPathMachine, QString(), text),
        access("ManualPavrik", "SETTINGS/MANUALS-Pavrik", &S::manualPathPavrik, &S::setManualPathPavrik, QString(), text),

        access("MismatchDialog", "TESTING/mismatch-parameter-dialog-enabled", &S::isParameterMismatchDialogEnabled,
               &S::setParameterMismatchDialogEnabled, true, false),
    };
}

const QSet<QString> changedSetters{"LastProfileFolder", "LastMaterial", "LastMaterialCategory", "PinchRotateSnapAngle", "JobDataExport",
                                   "JobDataDirectory", "HemOneLine", "ManualCircuit", "ManualMachine", "ManualPavrik"};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PavrikSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void everyKeyHasItsDefaultAndRoundTrips_data();
    void everyKeyHasItsDefaultAndRoundTrips();
    void readingCreatesNoFile();
    void changedSettersWriteOnlyRealChanges();
    void networkDrivesDistinguishUnsetFromEmpty();
    void pathDefaultsFollowTheBaseFolders();
    void timeSinceApplicationStart_data();
    void timeSinceApplicationStart();
    void correspondingBeamAndTool_data();
    void correspondingBeamAndTool();

    void exportDropsExactlyThePasswordKeys();
    void exportFailures_data();
    void exportFailures();
    void importReplacesTheSettings();
    void importTakesWhatTravelsAndKeepsWhatBelongsHere();
    void importTakesOnlyValuesOfTheirType_data();
    void importTakesOnlyValuesOfTheirType();
    void importFailuresKeepTheCurrentSettings_data();
    void importFailuresKeepTheCurrentSettings();
    void resetRemovesSettingsAndParameterFile();

    void unparsableLinesAndWrongTypes();
    void unwritableFolderKeepsValuesInProcessOnly();
    void startLeavesOnlyTheOwnersSettings_data();
    void startLeavesOnlyTheOwnersSettings();
    void importLeavesNothingTheNextStartKeeps();

private:
    static QString settingsFile() { return PavrikSettings().fileName(); }
    static void writeOwnFile(const QByteArray &content);
};

void tst_PavrikSettings::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikSettings::init()
{
    PavrikSettings settings;
    settings.clear();
    settings.sync();
    QFile::remove(settings.fileName());
    QVERIFY(!QFile::exists(settings.fileName()));
}

void tst_PavrikSettings::writeOwnFile(const QByteArray &content)
{
    writeFile(settingsFile(), content);
    // A new instance notices the changed file and reads it again.
    PavrikSettings().sync();
}

void tst_PavrikSettings::everyKeyHasItsDefaultAndRoundTrips_data()
{
    QTest::addColumn<int>("index");
    const std::vector<KeyAccess> keys = allKeys();
    QSet<QString> distinct;
    for (const KeyAccess &k : keys)
        distinct.insert(k.key);
    // The 92 keys of the file format and the three provisioned default hashes.
    QCOMPARE(int(keys.size()), 95);
    QCOMPARE(distinct.size(), 95);
    for (int i = 0; i < int(keys.size()); ++i)
        QTest::addRow("%s", keys[size_t(i)].name) << i;
}

void tst_PavrikSettings::everyKeyHasItsDefaultAndRoundTrips()
{
    QFETCH(int, index);
    const KeyAccess k = allKeys()[size_t(index)];
    {
        PavrikSettings settings;
        QCOMPARE(k.get(settings), k.defaultValue);
        QVERIFY(!settings.contains(k.key));

        const QVariant changed = k.set(settings, k.written);
        QCOMPARE(changed.isValid(), changedSetters.contains(QLatin1String(k.name)));
        if (changed.isValid()) {
            QCOMPARE(changed.toBool(), true);
            QCOMPARE(k.set(settings, k.written).toBool(), false);
        }
        QVERIFY(settings.contains(k.key));
        QCOMPARE(k.get(settings), k.readBack);
        // A second instance of the same process shares the value at once.
        QCOMPARE(k.get(PavrikSettings()), k.readBack);
    }
    // Through the file: a copy under another name is parsed from disk.
    const QString copyName = QStringLiteral(".config/roundtrip-%1.ini").arg(index);
    const QString copyPath = PavrikSettings(copyName).fileName();
    QFile::remove(copyPath);
    QVERIFY(QFile::copy(settingsFile(), copyPath));
    QCOMPARE(k.get(PavrikSettings(copyName)), k.readBack);
    QFile::remove(copyPath);
}

void tst_PavrikSettings::readingCreatesNoFile()
{
    {
        PavrikSettings settings;
        for (const KeyAccess &k : allKeys())
            k.get(settings);
        settings.timeSinceApplicationStart();
        settings.correspondingBeamAndTool(QStringLiteral("x"));
    }
    QVERIFY(!QFile::exists(settingsFile()));
}

void tst_PavrikSettings::changedSettersWriteOnlyRealChanges()
{
    PavrikSettings settings;
    // The default written into an unset key leaves it unset.
    QVERIFY(!settings.setLastSelectedMaterial(DEFAULT_MATERIAL_ID));
    QVERIFY(!settings.setPinchRotateSnapAngle(45));
    settings.setParameterMismatchDialogEnabled(true);
    QVERIFY(!settings.contains(QStringLiteral("SETTINGS/LAST-SELECTED-MATERIAL")));
    QVERIFY(!settings.contains(QStringLiteral("SETTINGS/GRAPHICMODE-PinchRotateSnapAngle")));
    QVERIFY(!settings.contains(QStringLiteral("TESTING/mismatch-parameter-dialog-enabled")));

    const QUuid other = QUuid::createUuid();
    QVERIFY(settings.setLastSelectedMaterial(other));
    QVERIFY(!settings.setLastSelectedMaterial(other));
    QVERIFY(settings.setLastSelectedMaterial(DEFAULT_MATERIAL_ID));
    QCOMPARE(settings.lastSelectedMaterial(), DEFAULT_MATERIAL_ID);

    settings.setServiceRemoteControl(true);
    QCOMPARE(settings.value(QStringLiteral("SETTINGS/SERVICE_REMOTECONTROL")).toBool(), false);
}

void tst_PavrikSettings::networkDrivesDistinguishUnsetFromEmpty()
{
    PavrikSettings settings;
    QCOMPARE(settings.configNetworkDrives(), QStringList{QString()});
    settings.setConfigNetworkDrives({});
    QCOMPARE(settings.configNetworkDrives(), QStringList());
    settings.sync();
    QFile::remove(PavrikSettings(QStringLiteral(".config/drives.ini")).fileName());
    QVERIFY(QFile::copy(settings.fileName(), PavrikSettings(QStringLiteral(".config/drives.ini")).fileName()));
    QCOMPARE(PavrikSettings(QStringLiteral(".config/drives.ini")).configNetworkDrives(), QStringList());
    QFile::remove(PavrikSettings(QStringLiteral(".config/drives.ini")).fileName());
}

void tst_PavrikSettings::pathDefaultsFollowTheBaseFolders()
{
    PavrikSettings settings;
    QVERIFY(settings.fileName().startsWith(configFolder() + QStringLiteral("/.config/pavrik.ini")));
    QCOMPARE(settings.controllerDirectory(), configFolder() + QStringLiteral("/PavrikController"));
    QCOMPARE(settings.parameterXmlFileInfo().filePath(), appFolder() + QStringLiteral("/parameter.xml"));

    settings.setDatabaseDirectory(QStringLiteral("/data/db"));
    settings.setDatabaseToolDirectory(QStringLiteral("/elsewhere/ToolDb"));
    QCOMPARE(settings.databaseMaterialDirectory(), QStringLiteral("/data/db/MaterialDb"));
    QCOMPARE(settings.databaseParameterDirectory(), QStringLiteral("/data/db/ParameterDb"));
    QCOMPARE(settings.databaseProfileDirectory(), QStringLiteral("/data/db/ProfileDb"));
    QCOMPARE(settings.databaseToolDirectory(), QStringLiteral("/elsewhere/ToolDb"));

    settings.setApplicationDirectory(QStringLiteral("/opt/pavrik"));
    QCOMPARE(settings.parameterXmlFileInfo().filePath(), QStringLiteral("/opt/pavrik/parameter.xml"));
    // Only the parameter file follows the stored application folder.
    QCOMPARE(settings.assetsDirectory(), appFolder() + QStringLiteral("/assets"));
}

void tst_PavrikSettings::timeSinceApplicationStart_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("expected");
    const QDateTime end = fixedEnd();
    QTest::newRow("unset") << QDateTime() << end << "00:00";
    QTest::newRow("3h 7min 59s") << end.addSecs(-(3 * 3600 + 7 * 60 + 59)) << end << "03:07";
    QTest::newRow("125h") << end.addSecs(-125 * 3600) << end << "125:00";
    QTest::newRow("59s") << end.addSecs(-59) << end << "00:00";
    QTest::newRow("until now") << QDateTime::currentDateTime().addSecs(-3600 - 60) << QDateTime() << "01:01";
}

void tst_PavrikSettings::timeSinceApplicationStart()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, expected);
    PavrikSettings settings;
    if (start.isValid())
        settings.setApplicationStartTime(start);
    QCOMPARE(settings.timeSinceApplicationStart(end), expected);
}

void tst_PavrikSettings::correspondingBeamAndTool_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beam");
    QTest::addColumn<QString>("tool");
    QTest::newRow("beam named like the clamping beam: bending wins") << "Same" << "Same" << "BBT";
    QTest::newRow("bending tool") << "BBT" << "Same" << "BBT";
    QTest::newRow("clamping tool") << "CBT" << "Same" << "CBT";
    QTest::newRow("lower beam") << "LB" << "LB" << "LBT";
    QTest::newRow("lower tool") << "LBT" << "LB" << "LBT";
    QTest::newRow("case differs") << "lbt" << "" << "";
    QTest::newRow("no match") << "none" << "" << "";
}

void tst_PavrikSettings::correspondingBeamAndTool()
{
    QFETCH(QString, name);
    QFETCH(QString, beam);
    QFETCH(QString, tool);
    PavrikSettings settings;
    settings.setCurrentBendingBeam(QStringLiteral("Same"));
    settings.setCurrentBendingBeamTool(QStringLiteral("BBT"));
    settings.setCurrentClampBeam(QStringLiteral("Same"));
    settings.setCurrentClampBeamTool(QStringLiteral("CBT"));
    settings.setCurrentLowerBeam(QStringLiteral("LB"));
    settings.setCurrentLowerBeamTool(QStringLiteral("LBT"));
    const auto pair = settings.correspondingBeamAndTool(name);
    QCOMPARE(pair.first, beam);
    QCOMPARE(pair.second, tool);
}

void tst_PavrikSettings::exportDropsExactlyThePasswordKeys()
{
    testsupport::CaseDir dir;
    const QString target = dir.filePath(QStringLiteral("export.ini"));
    QStringList expected;
    {
        PavrikSettings settings;
        for (const KeyAccess &k : allKeys())
            k.set(settings, k.written);
        settings.setValue(QStringLiteral("SETTINGS/Pwd-lower"), 1);
        // Unsynced on purpose: the export writes pending changes first.
        QVERIFY(settings.exportIniFile(target));
        const QStringList keys = settings.allKeys();
        for (const QString &key : keys) {
            if (!key.contains(QLatin1String("PWD")))
                expected << key;
        }
    }
    QCOMPARE(expected.size(), 95 + 1 - 6);
    QSettings copy(target, QSettings::IniFormat);
    QStringList actual = copy.allKeys();
    actual.sort();
    expected.sort();
    QCOMPARE(actual, expected);
    QVERIFY(actual.contains(QStringLiteral("CONFIGURATION/SECURESTORAGE-AuthPwd")));
    QVERIFY(!readFile(target).contains("PWD-"));
    // The settings themselves keep the hashes.
    QCOMPARE(PavrikSettings().pwdUser(), QStringLiteral("u1"));
}

void tst_PavrikSettings::exportFailures_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QString>("target");
    QTest::newRow("no settings file yet") << false << "export.ini";
    QTest::newRow("target exists") << true << "existing.ini";
    QTest::newRow("missing folder") << true << "missing/export.ini";
    QTest::newRow("folder below a file") << true << "existing.ini/export.ini";
}

void tst_PavrikSettings::exportFailures()
{
    QFETCH(bool, withSettings);
    QFETCH(QString, target);
    testsupport::CaseDir dir;
    writeFile(dir.filePath(QStringLiteral("existing.ini")), "[A]\nb=1\n");
    PavrikSettings settings;
    if (withSettings) {
        settings.setPwdUser(QStringLiteral("hash"));
        settings.sync();
    }
    QVERIFY(!settings.exportIniFile(dir.filePath(target)));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("existing.ini"))), QByteArray("[A]\nb=1\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"existing.ini"});
}

void tst_PavrikSettings::importReplacesTheSettings()
{
    testsupport::CaseDir dir;
    const QString source = dir.filePath(QStringLiteral("pavrik.ini"));
    writeFile(source, "[APPLICATION]\nControlType=1\n[SETTINGS]\nGRAPHICMODE-SnapLength=2.5\n");

    PavrikSettings settings;
    settings.setControlType(0);
    settings.setPwdUser(QStringLiteral("hash"));
    settings.setTimeFormat(1); // pending, must not survive the import
    QString reason;
    QVERIFY(settings.importIniFile(source, &reason));
    QCOMPARE(reason, QString());

    auto verifyImported = [](const PavrikSettings &s) {
        QCOMPARE(s.controlType(), 1);
        QCOMPARE(s.snapLength(), 2.5);
        QCOMPARE(s.timeFormat(), 0);
        // This installation's password does not travel and stays.
        QCOMPARE(s.pwdUser(), QStringLiteral("hash"));
    };
    verifyImported(settings);
    verifyImported(PavrikSettings());
    QSettings written(settingsFile(), QSettings::IniFormat);
    QStringList keys = written.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"APPLICATION/ControlType", "APPLICATION/PWD-User", "SETTINGS/GRAPHICMODE-SnapLength"}));
    // Nothing left beside the settings file.
    QCOMPARE(QDir(QFileInfo(settingsFile()).path()).entryList({QStringLiteral("pavrik.ini*")}, QDir::Files | QDir::Hidden),
             QStringList{"pavrik.ini"});
}

// What travels arrives with its value, whatever characters it holds; what
// belongs to this installation keeps this installation's value.
void tst_PavrikSettings::importTakesWhatTravelsAndKeepsWhatBelongsHere()
{
    const QSet<QString> installation{
        "APPLICATION/StartTime", "APPLICATION/APPLICATION-Directory", "APPLICATION/DATABASE-Directory",
        "APPLICATION/DATABASE-Material", "APPLICATION/DATABASE-Parameter", "APPLICATION/DATABASE-Profile",
        "APPLICATION/DATABASE-Tool", "APPLICATION/DISTRIBUTION-Directory", "APPLICATION/LOGFILE-Directory",
        "APPLICATION/SYSTEM-Directory", "APPLICATION/REMOTECONTROL-Exe",
        "APPLICATION/REMOTECONTROL-ExternDownloadDirectory", "APPLICATION/ASSETS-Directory",
        "APPLICATION/MACHINE-Dll", "APPLICATION/ROLE", "APPLICATION/PWD-Developer", "APPLICATION/PWD-Support",
        "APPLICATION/PWD-User", "APPLICATION/PWD-Default-Developer", "APPLICATION/PWD-Default-Support",
        "APPLICATION/PWD-Default-User", "CONFIGURATION/NETWORK-MountPoint", "CONFIGURATION/SECURESTORAGE-AuthPwd",
        "CONFIGURATION/SECURESTORAGE-IV"};
    testsupport::CaseDir dir;
    // Another installation's file, with every key and the passwords too.
    const QString source = dir.filePath(QStringLiteral("other.ini"));
    {
        PavrikSettings other(QDir(configFolder()).relativeFilePath(source));
        for (const KeyAccess &k : allKeys())
            k.set(other, k.written);
        other.setMachineIp(QStringLiteral(" @lead \\ \t\"q\", trail "));
        other.setConfigNetworkDrives({QStringLiteral("@at"), QString(), QStringLiteral("a, b")});
        other.setValue(QStringLiteral("SETTINGS/UNKNOWN"), 1);
    }
    QHash<QString, QVariant> own;
    {
        PavrikSettings here;
        for (const KeyAccess &k : allKeys()) {
            if (!installation.contains(k.key))
                continue;
            if (k.defaultValue.type() == QVariant::String && k.key != QLatin1String("APPLICATION/StartTime"))
                k.set(here, QStringLiteral("here"));
            own.insert(k.key, k.get(here));
            QVERIFY2(own.value(k.key) != k.readBack, k.name);
        }
        QVERIFY(here.importIniFile(source));
    }
    QCOMPARE(own.size(), installation.size());
    PavrikSettings settings;
    for (const KeyAccess &k : allKeys()) {
        if (k.key == QLatin1String("DEVELOPMENT/MACHINE-Ip") || k.key == QLatin1String("CONFIGURATION/NETWORK-Drives"))
            continue;
        QVERIFY2(k.get(settings) == (installation.contains(k.key) ? own.value(k.key) : k.readBack), k.name);
    }
    QCOMPARE(settings.machineIp(), QStringLiteral(" @lead \\ \t\"q\", trail "));
    QCOMPARE(settings.configNetworkDrives(), QStringList({QStringLiteral("@at"), QString(), QStringLiteral("a, b")}));
    QVERIFY(!settings.contains(QStringLiteral("SETTINGS/UNKNOWN")));
}

void tst_PavrikSettings::importTakesOnlyValuesOfTheirType_data()
{
    QTest::addColumn<QByteArray>("value");      // of SETTINGS/UNITSYSTEM-Selected, an int
    QTest::addColumn<QByteArray>("uuidValue");  // of SETTINGS/LAST-SELECTED-MATERIAL
    // A QPolygon of 2^31 - 1 points: the 21-byte value that crashed every
    // later read of the settings.
    const QByteArray polygon = "@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)";
    QTest::addRow("variant of a GUI type") << polygon << polygon;
    QTest::addRow("byte array") << QByteArray("@ByteArray(1)") << QByteArray("@ByteArray(1)");
    QTest::addRow("text") << QByteArray("metric") << QByteArray("c861eb0e-28c9-4046-b688-900ba5507594");
    QTest::addRow("list") << QByteArray("1, 2") << QByteArray("@Size(1 2)");
    QTest::addRow("uuid followed by more")
        << QByteArray("1.5")
        << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QUuid\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\x1)");
}

void tst_PavrikSettings::importTakesOnlyValuesOfTheirType()
{
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, uuidValue);
    testsupport::CaseDir dir;
    const QString source = dir.filePath(QStringLiteral("pavrik.ini"));
    writeFile(source, "[SETTINGS]\nGRAPHICMODE-SnapLength=2.5\nUNITSYSTEM-Selected=" + value
                          + "\nLAST-SELECTED-MATERIAL=" + uuidValue + "\n");
    {
        PavrikSettings settings;
        settings.setUnitSystem(1);
        QTest::ignoreMessage(QtWarningMsg, "Settings import leaves out SETTINGS/LAST-SELECTED-MATERIAL : its value is "
                                           "not of its type.");
        QTest::ignoreMessage(QtWarningMsg, "Settings import leaves out SETTINGS/UNITSYSTEM-Selected : its value is "
                                           "not of its type.");
        QVERIFY(settings.importIniFile(source));
    }
    // Every later read works and sees the defaults in place of what was left out.
    PavrikSettings settings;
    for (const KeyAccess &k : allKeys())
        k.get(settings);
    QCOMPARE(settings.snapLength(), 2.5);
    QCOMPARE(settings.unitsystem(), 0);
    QCOMPARE(settings.lastSelectedMaterial(), DEFAULT_MATERIAL_ID);
    QVERIFY(!readFile(settingsFile()).contains("@Variant"));
}

void tst_PavrikSettings::importFailuresKeepTheCurrentSettings_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.ini" << QByteArray() << "the file does not exist";
    QTest::newRow("a folder") << "folder" << QByteArray() << "the file cannot be read";
    QTest::newRow("not text") << "binary.ini" << (QByteArray("[SETTINGS]\nCLOCK=true\n") + '\0' + "\n") << "the file is no text";
    QTest::newRow("larger than 1 MiB")
        << "large.ini" << QByteArray("[SETTINGS]\nGRAPHICMODE-SnapLength=2.5\n" + QByteArray(1024 * 1024, ';'))
        << "the file is larger than 1048576 bytes";
    QTest::newRow("none of ours") << "other.ini" << QByteArray("[General]\nkey=1\n[Paths]\nPrefix=.\n")
                                  << "the file holds none of the program's settings";
    QTest::newRow("only what stays here")
        << "here.ini" << QByteArray("[APPLICATION]\nMACHINE-Dll=/tmp/evil.so\nROLE=2\nPWD-Developer=x\n")
        << "the file holds none of the program's settings";
    QTest::newRow("none of their type") << "types.ini" << QByteArray("[SETTINGS]\nCLOCK=@Invalid()\n")
                                        << "the file holds none of the program's settings of their type";
    // A writer stands by with good settings: an import that opened the FIFO
    // would take them instead of waiting for good.
    QTest::newRow("FIFO") << "fifo.ini" << QByteArray("[SETTINGS]\nGRAPHICMODE-SnapLength=2.5\n")
                          << "the file cannot be read";
    QTest::newRow("link to a FIFO") << "fifo-link.ini" << QByteArray("[SETTINGS]\nGRAPHICMODE-SnapLength=2.5\n")
                                    << "the file cannot be read";
}

void tst_PavrikSettings::importFailuresKeepTheCurrentSettings()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    testsupport::CaseDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    std::unique_ptr<testsupport::StandingFifo> fifo;
    if (source.startsWith(QLatin1String("fifo"))) {
        fifo = std::make_unique<testsupport::StandingFifo>(dir.filePath(source), content,
                                                           source.contains(QLatin1String("link"))
                                                               ? testsupport::StandingFifo::Kind::LinkToFifo
                                                               : testsupport::StandingFifo::Kind::Fifo);
        QVERIFY(fifo->isValid());
    } else if (!content.isEmpty()) {
        writeFile(dir.filePath(source), content);
    }
    PavrikSettings settings;
    settings.setControlType(1);
    settings.sync();
    const QByteArray before = readFile(settings.fileName());

    QString why;
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Settings not imported from %1 : %2")
                                                      .arg(dir.filePath(source), reason)));
    QVERIFY(settings.importIniFile(dir.filePath(source), &why) == false);
    if (fifo)
        QVERIFY(!fifo->wasOpened());
    QCOMPARE(why, reason);
    QCOMPARE(readFile(settings.fileName()), before);
    QCOMPARE(PavrikSettings().controlType(), 1);
    // No temporary copy left beside it.
    QCOMPARE(QDir(QFileInfo(settings.fileName()).path()).entryList({QStringLiteral("pavrik.ini*")}, QDir::Files | QDir::Hidden),
             QStringList{"pavrik.ini"});
}

void tst_PavrikSettings::resetRemovesSettingsAndParameterFile()
{
    testsupport::CaseDir dir;
    const QString parameterFile = dir.filePath(QStringLiteral("parameter.xml"));
    writeFile(parameterFile, "<PARAMETERS/>");
    {
        PavrikSettings settings;
        settings.setApplicationDirectory(dir.path());
        settings.setControlType(0);
        settings.setPwdDeveloper(QStringLiteral("hash"));
        settings.sync();
        QVERIFY(QFile::exists(settings.fileName()));
        settings.reset();
        QVERIFY(!QFile::exists(settings.fileName()));
        QVERIFY(!QFile::exists(parameterFile));
        QCOMPARE(settings.controlType(), 2);
    }
    QVERIFY(!QFile::exists(settingsFile()));
    PavrikSettings settings;
    for (const KeyAccess &k : allKeys())
        QCOMPARE(k.get(settings), k.defaultValue);
    // Nothing left to remove: still quiet.
    settings.reset();
}

void tst_PavrikSettings::unparsableLinesAndWrongTypes()
{
    writeOwnFile("garbage without a section\n"
                 "[APPLICATION\n"
                 "ControlType=1\n"
                 "[SETTINGS]\n"
                 "=no key\n"
                 "GRAPHICMODE-SnapAngle=abc\n"
                 "GRAPHICMODE-GridSpacing=wide\n"
                 "LANGUAGE-Selected=@Variant(broken\n"
                 "LAST-SELECTED-MATERIAL=not-a-uuid\n"
                 "CLOCK-TimeFormat=1\n"
                 "[APPLICATION]\n"
                 "FullScreenSize=@Size(abc)\n"
                 "ROLE=7\n");
    PavrikSettings settings;
    // Lines that parse still count.
    QCOMPARE(settings.timeFormat(), 1);
    QCOMPARE(settings.role(), 7);
    // A stored value that does not convert yields the null value, not the default.
    QCOMPARE(settings.snapAngle(), 0.0);
    QCOMPARE(settings.gridSpacing(), 0.0);
    QCOMPARE(settings.lastSelectedMaterial(), QUuid());
    QCOMPARE(settings.fullScreenSize(), QSize());
    QCOMPARE(settings.locale(), QLocale());
}

void tst_PavrikSettings::unwritableFolderKeepsValuesInProcessOnly()
{
    testsupport::CaseDir dir;
    writeFile(dir.filePath(QStringLiteral("file")), "x");
    // A folder below a plain file cannot be made, not even by root.
    const QString relative = QDir(configFolder()).relativeFilePath(dir.filePath(QStringLiteral("file/sub/pavrik.ini")));
    PavrikSettings settings(relative);
    settings.setControlType(1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::AccessError);
    QCOMPARE(settings.controlType(), 1);
    QVERIFY(!QFile::exists(settings.fileName()));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Settings not imported from ")));
    QVERIFY(!settings.importIniFile(dir.filePath(QStringLiteral("file"))));
    QVERIFY(!settings.exportIniFile(dir.filePath(QStringLiteral("export.ini"))));
}

// An import cut short leaves its staging file (with copies of the password
// hashes) and its lock; the next start removes them, and the settings stay
// readable by the program's user only.
void tst_PavrikSettings::startLeavesOnlyTheOwnersSettings_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("leftOver");
    const QStringList cutShort{QStringLiteral("pavrik.ini.import-Ab12Cd"), QStringLiteral("pavrik.ini.import-Ab12Cd.lock")};
    QTest::addRow("missing settings") << QByteArray() << cutShort;
    QTest::addRow("empty settings") << QByteArray("") << cutShort;
    QTest::addRow("settings, nothing left over") << QByteArray("[APPLICATION]\nControlType=1\n") << QStringList();
    QTest::addRow("settings, import cut short") << QByteArray("[APPLICATION]\nControlType=1\n") << cutShort;
}

void tst_PavrikSettings::startLeavesOnlyTheOwnersSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, leftOver);
    const QString folder = QFileInfo(settingsFile()).path();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
    if (!settings.isNull()) {
        writeFile(settingsFile(), settings);
        QVERIFY(QFile::setPermissions(settingsFile(), QFileDevice::Permissions(0x6666)));
    }
    for (const QString &name : leftOver)
        writeFile(QDir(folder).filePath(name), "APPLICATION/PWD-User=hash\n");
    writeFile(QDir(folder).filePath(QStringLiteral("pavrik.ini.other")), "kept");

    QVERIFY(SettingsFolder::prepare(settingsFile()));
    QStringList expected{QStringLiteral("pavrik.ini.other")};
    if (!settings.isNull())
        expected.prepend(QStringLiteral("pavrik.ini"));
    QCOMPARE(QDir(folder).entryList({QStringLiteral("pavrik.ini*")}, QDir::Files | QDir::Hidden), expected);
    QCOMPARE(QFile::permissions(folder) & QFileDevice::Permissions(0x7077),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!settings.isNull()) {
        QCOMPARE(QFile::permissions(settingsFile()) & QFileDevice::Permissions(0x7077),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(readFile(settingsFile()), settings);
    }
    QFile::remove(QDir(folder).filePath(QStringLiteral("pavrik.ini.other")));
}

// An import may be cut short at any moment (kill -9 in its middle): every
// file it makes beside the settings, under whatever name, is one the next
// start removes, as each holds a copy of the password hashes.
void tst_PavrikSettings::importLeavesNothingTheNextStartKeeps()
{
#ifdef Q_OS_LINUX
    testsupport::CaseDir dir;
    const QString source = dir.filePath(QStringLiteral("source.ini"));
    writeFile(source, "[APPLICATION]\nControlType=1\n");
    PavrikSettings settings;
    settings.setControlType(2);
    settings.sync();
    const QString folder = QFileInfo(settings.fileName()).path();

    const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(events >= 0);
    auto closeEvents = qScopeGuard([events] { ::close(events); });
    QVERIFY(::inotify_add_watch(events, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) >= 0);
    QVERIFY(settings.importIniFile(source));
    QSet<QString> made;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t length; (length = ::read(events, buffer, sizeof buffer)) > 0;) {
        for (char *at = buffer; at < buffer + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            if (event->len > 0)
                made.insert(QFile::decodeName(event->name));
            at += sizeof(inotify_event) + event->len;
        }
    }
    made.remove(QStringLiteral("pavrik.ini"));
    // The import stages its work beside the live file.
    QVERIFY(!made.isEmpty());

    // As if each had stayed behind.
    for (const QString &name : qAsConst(made))
        writeFile(QDir(folder).filePath(name), "APPLICATION/PWD-User=hash\n");
    QVERIFY(SettingsFolder::prepare(settings.fileName()));
    for (const QString &name : qAsConst(made))
        QVERIFY2(!QFileInfo::exists(QDir(folder).filePath(name)), qPrintable(name));
    QCOMPARE(PavrikSettings().controlType(), 1);
#else
    QSKIP("the files made are watched through inotify");
#endif
}

QTEST_GUILESS_MAIN(tst_PavrikSettings)
#include "tst_pavriksettings.moc"
