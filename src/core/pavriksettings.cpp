/*
 * Gives the program typed access to its ini file: an accessor pair reads and writes one key
 * through QSettings, and the getter supplies the default while the key is missing. Some defaults
 * build on other settings, as the database subfolders do on the database folder and the role
 * passwords on their provisioned ones. The class also handles the file as a whole: exportIniFile
 * writes a copy, importIniFile rebuilds the file from checked foreign values plus this
 * installation's own, and reset empties it but keeps the provisioned passwords. These three depend
 * on their order of steps, since QSettings holds changes in memory until it syncs.
 */
#include "core/pavriksettings.h"

#include "core/globals.h"
#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/programfolder.h"
#include "core/settingsimportfilter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>

// The part before the first slash is the ini section: APPLICATION/ControlType is the entry
// ControlType under [APPLICATION]. These texts are the file format, so changing one orphans the
// value already stored under it and the getter falls back to its default. A new key also needs a
// place in importedKeys or installationKeys below, because an import builds the new file from
// those two lists and drops the rest.
const QString CONTROLTYPE = QStringLiteral("APPLICATION/ControlType");
const QString APPLICATION_FULL_SCREEN_SIZE = QStringLiteral("APPLICATION/FullScreenSize");
const QString APPLICATION_LAST_MAINWINDOW_STATE = QStringLiteral("APPLICATION/LastMainWindowState");
const QString APPLICATION_LAST_MAINWINDOW_SIZE = QStringLiteral("APPLICATION/LastMainWindowSize");
const QString APPLICATION_START_TIME = QStringLiteral("APPLICATION/StartTime");
const QString DIRECTORY_APPLICATION = QStringLiteral("APPLICATION/APPLICATION-Directory");
const QString DIRECTORY_DATABASE = QStringLiteral("APPLICATION/DATABASE-Directory");
const QString DIRECTORY_DATABASE_MATERIAL = QStringLiteral("APPLICATION/DATABASE-Material");
const QString DIRECTORY_DATABASE_PARAMETER = QStringLiteral("APPLICATION/DATABASE-Parameter");
const QString DIRECTORY_DATABASE_PROFIL = QStringLiteral("APPLICATION/DATABASE-Profile");
const QString DIRECTORY_DATABASE_TOOL = QStringLiteral("APPLICATION/DATABASE-Tool");
const QString DIRECTORY_DISTRIBUTION = QStringLiteral("APPLICATION/DISTRIBUTION-Directory");
const QString DIRECTORY_LOGFILE = QStringLiteral("APPLICATION/LOGFILE-Directory");
const QString DIRECTORY_SYSTEM = QStringLiteral("APPLICATION/SYSTEM-Directory");
const QString DIRECTORY_REMOTECONTROL = QStringLiteral("APPLICATION/REMOTECONTROL-Exe");
const QString DIRECTORY_REMOTECONTROLDOWNLOAD = QStringLiteral("APPLICATION/REMOTECONTROL-ExternDownloadDirectory");
const QString DIRECTORY_ASSETS = QStringLiteral("APPLICATION/ASSETS-Directory");
const QString REMOTECONTROL_INSTALLED = QStringLiteral("APPLICATION/REMOTECONTROL-Installed");
const QString MACHINEDLL = QStringLiteral("APPLICATION/MACHINE-Dll");
const QString ROLE = QStringLiteral("APPLICATION/ROLE");
const QString LOGFILE_LEVEL = QStringLiteral("APPLICATION/LOGFILE-Level");
// The three role entries hold hashes as hashedPassword makes them, not plain text. PWD-Support is
// the entry of the role SUPERVISOR, see isPasswordAccepted. The PWD-Default entries apply as long
// as a role has no entry of its own.
const QString PWD_DEVELOPER = QStringLiteral("APPLICATION/PWD-Developer");
const QString PWD_SUPPORT = QStringLiteral("APPLICATION/PWD-Support");
const QString PWD_USER = QStringLiteral("APPLICATION/PWD-User");
const QString PWD_DEFAULT_DEVELOPER = QStringLiteral("APPLICATION/PWD-Default-Developer");
const QString PWD_DEFAULT_SUPPORT = QStringLiteral("APPLICATION/PWD-Default-Support");
const QString PWD_DEFAULT_USER = QStringLiteral("APPLICATION/PWD-Default-User");
const QString CONFIG_DONE = QStringLiteral("CONFIGURATION/CONFIGURATION-Done");
const QString CONFIG_NETWORKMOUNTPOINT = QStringLiteral("CONFIGURATION/NETWORK-MountPoint");
const QString CONFIG_NETWORKDRIVES = QStringLiteral("CONFIGURATION/NETWORK-Drives");
const QString CONFIG_SECURE_STORAGE_PWD = QStringLiteral("CONFIGURATION/SECURESTORAGE-AuthPwd");
const QString SECURE_STORAGE_IV = QStringLiteral("CONFIGURATION/SECURESTORAGE-IV");
const QString SECURE_STORAGE_IV_PENDING = QStringLiteral("CONFIGURATION/SECURESTORAGE-IV-Pending");
const QString CONFIG_WIFI_KNOWN_SSID = QStringLiteral("CONFIGURATION/NETWORK-WiFi-KnownSSID");
const QString CONFIG_WIFI_LAST_CONNECTED = QStringLiteral("CONFIGURATION/NETWORK-WiFi-LastConnectedSSID");
const QString CONFIG_LAN_IPV4_METHOD = QStringLiteral("CONFIGURATION/NETWORK-LanIpV4-Method");
const QString CONFIG_LAN_IPV4_ADDRESSES = QStringLiteral("CONFIGURATION/NETWORK-LanIpV4-Addresses");
const QString CONFIG_PROFILTYPE = QStringLiteral("CONFIGURATION/PROFILETYPE-Selected");
const QString CONFIG_MATERIALTYPE = QStringLiteral("CONFIGURATION/MATERIALTYPE-Selected");
const QString DATABASEINIT_LANGUAGE = QStringLiteral("DEVELOPMENT/DATABASE-Init/Language");
const QString DATABASEINIT_MATERIAL = QStringLiteral("DEVELOPMENT/DATABASE-Init/Material");
const QString DATABASEINIT_PARAMETER = QStringLiteral("DEVELOPMENT/DATABASE-Init/Parameter");
const QString DATABASEINIT_PROFILE = QStringLiteral("DEVELOPMENT/DATABASE-Init/Profile");
const QString DATABASEINIT_TOOL = QStringLiteral("DEVELOPMENT/DATABASE-Init/Tool");
const QString COMMDELAY_DIAGNOSE = QStringLiteral("DEVELOPMENT/MACHINE-CommDelay/Diagnose");
const QString COMMDELAY_HAND = QStringLiteral("DEVELOPMENT/MACHINE-CommDelay/Hand");
const QString COMMDELAY_IDLE = QStringLiteral("DEVELOPMENT/MACHINE-CommDelay/Idle");
const QString COMMDELAY_PROCESS = QStringLiteral("DEVELOPMENT/MACHINE-CommDelay/Process");
const QString COMMDELAY_REFERENCE = QStringLiteral("DEVELOPMENT/MACHINE-CommDelay/Reference");
const QString MACHINE_IP = QStringLiteral("DEVELOPMENT/MACHINE-Ip");
const QString DEFAULT_LENGTH = QStringLiteral("SETTINGS/EASYMODE-DefaultLength");
const QString DEFAULT_PRECUT = QStringLiteral("SETTINGS/EASYMODE-DefaultPrecut");
const QString EASYMODE_LASTBENDJOBNAME = QStringLiteral("SETTINGS/EASYMODE-LastBendJobName");
const QString EASYMODE_LASTBENDJOB = QStringLiteral("SETTINGS/EASYMODE-LastBendJob");
const QString EASYMODE_LASTSHEARJOBNAME = QStringLiteral("SETTINGS/EASYMODE-LastShearJobName");
const QString EASYMODE_LASTSHEARJOB = QStringLiteral("SETTINGS/EASYMODE-LastShearJob");
const QString GRAPHICMODE_LASTBENDJOBNAME = QStringLiteral("SETTINGS/GRAPHICMODE-LastBendJobName");
const QString GRAPHICMODE_LASTBENDJOB = QStringLiteral("SETTINGS/GRAPHICMODE-LastBendJob");
// Used by the startTouchMode accessors; the stored text says STANDARD and has to stay that way for
// existing files to be read.
const QString STANDARDMODE_LASTBENDJOBNAME = QStringLiteral("SETTINGS/STANDARD-LastBendJobName");
const QString STANDARDMODE_LASTBENDJOB = QStringLiteral("SETTINGS/STANDARD-LastBendJob");
const QString SNAPLENGTH = QStringLiteral("SETTINGS/GRAPHICMODE-SnapLength");
const QString SNAPANGLE = QStringLiteral("SETTINGS/GRAPHICMODE-SnapAngle");
const QString SNAPSEGMENTCOUNT = QStringLiteral("SETTINGS/GRAPHICMODE-SnapSegmentCount");
const QString SERVICE_REMOTECONTROL = QStringLiteral("SETTINGS/SERVICE_REMOTECONTROL");
const QString SERVICE_BROWSER_URL1 = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url1");
const QString SERVICE_BROWSER_URL1_NAME = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url1Name");
const QString SERVICE_BROWSER_URL2 = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url2");
const QString SERVICE_BROWSER_URL2_NAME = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url2Name");
const QString SERVICE_BROWSER_URL3 = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url3");
const QString SERVICE_BROWSER_URL3_NAME = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url3Name");
const QString SERVICE_BROWSER_URL4 = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url4");
const QString SERVICE_BROWSER_URL4_NAME = QStringLiteral("SETTINGS/SERVICE_BROWSER-Url4Name");
const QString CURRENT_BENDING_BEAM = QStringLiteral("SETTINGS/TOOLS-BB-Selected");
const QString CURRENT_BENDING_BEAM_TOOL = QStringLiteral("SETTINGS/TOOLS-BBTOOL-Selected");
const QString CURRENT_CLAMP_BEAM = QStringLiteral("SETTINGS/TOOLS-CB-Selected");
const QString CURRENT_CLAMP_BEAM_TOOL = QStringLiteral("SETTINGS/TOOLS-CBTOOL-Selected");
const QString CURRENT_LOWER_BEAM = QStringLiteral("SETTINGS/TOOLS-LB-Selected");
const QString CURRENT_LOWER_BEAM_TOOL = QStringLiteral("SETTINGS/TOOLS-LBTOOL-Selected");
const QString UNITSYSTEM = QStringLiteral("SETTINGS/UNITSYSTEM-Selected");
const QString CLOCK = QStringLiteral("SETTINGS/CLOCK");
const QString TIMEFORMAT = QStringLiteral("SETTINGS/CLOCK-TimeFormat");
const QString TIMESYNCH = QStringLiteral("SETTINGS/CLOCK-TimeSynch");
const QString LANGUAGE = QStringLiteral("SETTINGS/LANGUAGE-Selected");
const QString LAST_PROFILE_FOLDER = QStringLiteral("SETTINGS/LAST-PROFILE-FOLDER");
const QString LAST_SELECTED_MATERIAL = QStringLiteral("SETTINGS/LAST-SELECTED-MATERIAL");
const QString LAST_SELECTED_MATERIAL_CATEGORY = QStringLiteral("SETTINGS/LAST-SELECTED-MATERIAL-CATEGORY");
const QString PINCH_ROTATE_SNAP_ANGLE = QStringLiteral("SETTINGS/GRAPHICMODE-PinchRotateSnapAngle");
const QString GRID_SPACING = QStringLiteral("SETTINGS/GRAPHICMODE-GridSpacing");
const QString PRECUT_OFFSET_ROUNDING = QStringLiteral("SETTINGS/GRAPHICMODE-PrecutOffsetRounding");
const QString JOB_DATA_EXPORT_ENABLED = QStringLiteral("SETTINGS/JOBDATA-JobDataExportEnabled");
const QString JOB_DATA_EXPORT_DIRECTORY = QStringLiteral("SETTINGS/JOBDATA-JobDataExportDirectory");
const QString HEM_ONE_LINE = QStringLiteral("SETTINGS/HEM-OneLine");
const QString MANUAL_PATH_CIRCUIT_DIAGRAM = QStringLiteral("SETTINGS/MANUALS-CircuitDiagram");
const QString MANUAL_PATH_MACHINE = QStringLiteral("SETTINGS/MANUALS-Machine");
const QString MANUAL_PATH_PAVRIK = QStringLiteral("SETTINGS/MANUALS-Pavrik");
const QString MISMATCH_PARAMETER_DIALOG_ENABLED = QStringLiteral("TESTING/mismatch-parameter-dialog-enabled");
const QString SECURE_STORAGE_SUDO_KEY = QStringLiteral("CONFIGURATION/SECURESTORAGE-SudoPwdKey");
const QString SECURE_STORAGE_SUDO_IV = QStringLiteral("CONFIGURATION/SECURESTORAGE-SudoPwdIV");

// What lastSelectedMaterial and lastSelectedMaterialCategory return while nothing is stored. Their
// setters compare with the getters, so setting exactly these ids on an empty file writes nothing.
const QUuid DEFAULT_MATERIAL_ID = QUuid(QStringLiteral("c861eb0e-28c9-4046-b688-900ba5507594"));
const QUuid DEFAULT_MATERIALTYPE_ID = QUuid(QStringLiteral("e18a40e0-1720-4db3-9534-9baa123d866b"));

// The program's own settings thus lie in a .config subfolder of configurationFolder, not directly
// in it.
PavrikSettings::PavrikSettings(QObject *parent)
    : PavrikSettings(QStringLiteral(".config/pavrik.ini"), parent)
{
}

// QSettings objects open on the same file share their content within the process, so a value set
// through one is seen by the others before it reaches the disk. The organisation and application
// names must be set before the first object is made, because the folder is derived from them.
PavrikSettings::PavrikSettings(const QString &fileName, QObject *parent)
    : QSettings(configurationFolder() + QLatin1Char('/') + fileName, QSettings::IniFormat, parent)
{
}

PavrikSettings::~PavrikSettings() = default;

// Going through QDir drops a trailing slash, so callers can append a slash and a name. The same
// holds for the two folders below.
QString PavrikSettings::configurationFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).path();
}

QString PavrikSettings::homeFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)).path();
}

// Needs an existing QCoreApplication, which knows where the executable lies. The defaults of
// distributionDirectory, assetsDirectory and machineDll start here and so move with the
// executable, while a stored path stays where it points.
QString PavrikSettings::applicationFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).path();
}

// The second argument of value stands in for a missing key only. A stored text that does not
// convert gives the zero of the type instead: ControlType=abc reads as 0, not as 2. This applies
// to the other numeric getters too.
int PavrikSettings::controlType() const
{
    return value(CONTROLTYPE, 2).toInt();
}

void PavrikSettings::setControlType(int value)
{
    setValue(CONTROLTYPE, value);
}

QSize PavrikSettings::fullScreenSize() const
{
    return value(APPLICATION_FULL_SCREEN_SIZE, QSize(600, 400)).toSize();
}

void PavrikSettings::setFullScreenSize(const QSize &value)
{
    setValue(APPLICATION_FULL_SCREEN_SIZE, value);
}

// Without a stored state this is -1, and lastMainWindowSize then returns an invalid QSize, so a
// caller can tell that there is nothing to restore.
int PavrikSettings::lastMainWindowState() const
{
    return value(APPLICATION_LAST_MAINWINDOW_STATE, -1).toInt();
}

void PavrikSettings::setLastMainWindowState(int value)
{
    setValue(APPLICATION_LAST_MAINWINDOW_STATE, value);
}

QSize PavrikSettings::lastMainWindowSize() const
{
    return value(APPLICATION_LAST_MAINWINDOW_SIZE, QSize()).toSize();
}

void PavrikSettings::setLastMainWindowSize(const QSize &value)
{
    setValue(APPLICATION_LAST_MAINWINDOW_SIZE, value);
}

// Read back by timeSinceApplicationStart, which reports 00:00 until this has been called once.
void PavrikSettings::setApplicationStartTime(const QDateTime &value)
{
    setValue(APPLICATION_START_TIME, value);
}

// Also decides where parameterXmlFileInfo looks, and with it which parameter.xml a reset deletes.
QString PavrikSettings::applicationDirectory() const
{
    return value(DIRECTORY_APPLICATION, utils::writableProgramFolder()).toString();
}

void PavrikSettings::setApplicationDirectory(const QString &value)
{
    setValue(DIRECTORY_APPLICATION, value);
}

QString PavrikSettings::databaseDirectory() const
{
    return value(DIRECTORY_DATABASE, configurationFolder() + QStringLiteral("/database")).toString();
}

void PavrikSettings::setDatabaseDirectory(const QString &value)
{
    setValue(DIRECTORY_DATABASE, value);
}

// Follows databaseDirectory until it gets a value of its own: with DATABASE-Directory set to
// /data/db this returns /data/db/MaterialDb. Once stored, it no longer moves with the parent
// folder. The parameter, profile and tool folders below work the same way.
QString PavrikSettings::databaseMaterialDirectory() const
{
    return value(DIRECTORY_DATABASE_MATERIAL, databaseDirectory() + QStringLiteral("/MaterialDb")).toString();
}

void PavrikSettings::setDatabaseMaterialDirectory(const QString &value)
{
    setValue(DIRECTORY_DATABASE_MATERIAL, value);
}

QString PavrikSettings::databaseParameterDirectory() const
{
    return value(DIRECTORY_DATABASE_PARAMETER, databaseDirectory() + QStringLiteral("/ParameterDb")).toString();
}

void PavrikSettings::setDatabaseParameterDirectory(const QString &value)
{
    setValue(DIRECTORY_DATABASE_PARAMETER, value);
}

QString PavrikSettings::databaseProfileDirectory() const
{
    return value(DIRECTORY_DATABASE_PROFIL, databaseDirectory() + QStringLiteral("/ProfileDb")).toString();
}

void PavrikSettings::setDatabaseProfilDirectory(const QString &value)
{
    setValue(DIRECTORY_DATABASE_PROFIL, value);
}

QString PavrikSettings::databaseToolDirectory() const
{
    return value(DIRECTORY_DATABASE_TOOL, databaseDirectory() + QStringLiteral("/ToolDb")).toString();
}

void PavrikSettings::setDatabaseToolDirectory(const QString &value)
{
    setValue(DIRECTORY_DATABASE_TOOL, value);
}

QString PavrikSettings::distributionDirectory() const
{
    return value(DIRECTORY_DISTRIBUTION, applicationFolder() + QStringLiteral("/resources")).toString();
}

void PavrikSettings::setDistributionDirectory(const QString &value)
{
    setValue(DIRECTORY_DISTRIBUTION, value);
}

QString PavrikSettings::logfileDirectory() const
{
    return value(DIRECTORY_LOGFILE, configurationFolder() + QStringLiteral("/log")).toString();
}

void PavrikSettings::setLogfileDirectory(const QString &value)
{
    setValue(DIRECTORY_LOGFILE, value);
}

QString PavrikSettings::systemDirectory() const
{
    return value(DIRECTORY_SYSTEM, homeFolder() + QStringLiteral("/pavrik")).toString();
}

void PavrikSettings::setSystemDirectory(const QString &value)
{
    setValue(DIRECTORY_SYSTEM, value);
}

// The key ends in Exe and the default in a program's name, so this is the path of a program and
// not of a folder, unlike remoteControlDownloadDirectory.
QString PavrikSettings::remoteControlDirectory() const
{
    return value(DIRECTORY_REMOTECONTROL, configurationFolder() + QStringLiteral("/RemoteControl/local/TeamViewer/teamviewer")).toString();
}

void PavrikSettings::setRemotecontrolDirectory(const QString &value)
{
    setValue(DIRECTORY_REMOTECONTROL, value);
}

QString PavrikSettings::remoteControlDownloadDirectory() const
{
    return value(DIRECTORY_REMOTECONTROLDOWNLOAD, configurationFolder() + QStringLiteral("/RemoteControl/extern")).toString();
}

void PavrikSettings::setRemotecontrolDownloadDirectory(const QString &value)
{
    setValue(DIRECTORY_REMOTECONTROLDOWNLOAD, value);
}

QString PavrikSettings::assetsDirectory() const
{
    return value(DIRECTORY_ASSETS, applicationFolder() + QStringLiteral("/assets")).toString();
}

void PavrikSettings::setAssetsDirectory(const QString &value)
{
    setValue(DIRECTORY_ASSETS, value);
}

bool PavrikSettings::remoteControlInstalled() const
{
    return value(REMOTECONTROL_INSTALLED, false).toBool();
}

void PavrikSettings::setRemoteControlInstalled(bool value)
{
    setValue(REMOTECONTROL_INSTALLED, value);
}

QString PavrikSettings::machineDll() const
{
    return value(MACHINEDLL, applicationFolder() + QStringLiteral("/resources/dll/libLasal32.so")).toString();
}

void PavrikSettings::setmachineDll(const QString &value)
{
    setValue(MACHINEDLL, value);
}

// Comes back as the plain number in the file, which need not be one of the enumerators; compare it
// as isSupervisorOrDeveloper does before treating it as a USER_ROLE.
int PavrikSettings::role() const
{
    return value(ROLE, 0).toInt();
}

// Stored as an int so that role can read it back with toInt, also after a restart, when the file
// delivers it as text.
void PavrikSettings::setRole(dx_core::UserRole::USER_ROLE value)
{
    setValue(ROLE, int(value));
}

// The role is looked up anew at each call, so a change by setRole counts from the next call on.
bool PavrikSettings::isSupervisorOrDeveloper() const
{
    const int current = role();
    return current == dx_core::UserRole::SUPERVISOR || current == dx_core::UserRole::DEVELOPER;
}

QString PavrikSettings::logfileLevel() const
{
    return value(LOGFILE_LEVEL, QStringLiteral("INFO")).toString();
}

void PavrikSettings::setLogfileLevel(const QString &value)
{
    setValue(LOGFILE_LEVEL, value);
}

// Returns the role's own hash, else the provisioned one, else an empty text. An entry stored as
// empty still counts as stored and hides the provisioned hash, just as it does in
// isPasswordAccepted.
QString PavrikSettings::pwdDeveloper() const
{
    return value(PWD_DEVELOPER, defaultPwdDeveloper()).toString();
}

// Stores the text as it comes, without hashing. The caller has to pass hashedPassword of the
// role's salt followed by the password; a plain password stored here would not match in
// isPasswordAccepted. The same goes for setPwdSupport and setPwdUser.
void PavrikSettings::setPwdDeveloper(const QString &value)
{
    setValue(PWD_DEVELOPER, value);
}

// Despite the different word, this is the hash that isPasswordAccepted checks for the role
// SUPERVISOR.
QString PavrikSettings::pwdSupport() const
{
    return value(PWD_SUPPORT, defaultPwdSupport()).toString();
}

void PavrikSettings::setPwdSupport(const QString &value)
{
    setValue(PWD_SUPPORT, value);
}

QString PavrikSettings::pwdUser() const
{
    return value(PWD_USER, defaultPwdUser()).toString();
}

void PavrikSettings::setPwdUser(const QString &value)
{
    setValue(PWD_USER, value);
}

bool PavrikSettings::configDone() const
{
    return value(CONFIG_DONE, false).toBool();
}

void PavrikSettings::setConfigDone(bool value)
{
    setValue(CONFIG_DONE, value);
}

QString PavrikSettings::configNetworkMountPoint() const
{
    return value(CONFIG_NETWORKMOUNTPOINT, QStringLiteral("/mnt/networkdrives")).toString();
}

void PavrikSettings::setConfigNetworkMountPoint(const QString &value)
{
    setValue(CONFIG_NETWORKMOUNTPOINT, value);
}

QStringList PavrikSettings::configNetworkDrives() const
{
    return value(CONFIG_NETWORKDRIVES, QString()).toStringList();
}

void PavrikSettings::setConfigNetworkDrives(const QStringList &value)
{
    setValue(CONFIG_NETWORKDRIVES, value);
}

QString PavrikSettings::secureStoragePwdHash() const
{
    return value(CONFIG_SECURE_STORAGE_PWD, QString()).toString();
}

void PavrikSettings::setSecureStoragePwdHash(const QString &value)
{
    setValue(CONFIG_SECURE_STORAGE_PWD, value);
}

QString PavrikSettings::secureStorageIvHash() const
{
    return value(SECURE_STORAGE_IV, QString()).toString();
}

void PavrikSettings::setSecureStorageIvHash(const QString &value)
{
    setValue(SECURE_STORAGE_IV, value);
}

QString PavrikSettings::secureStoragePendingIv() const
{
    return value(SECURE_STORAGE_IV_PENDING, QString()).toString();
}

// An empty value removes the entry instead of storing an empty one, so the key exists only while
// something is pending. The getter returns an empty text for a missing key, and an import, which
// carries over existing keys, then has nothing to keep.
void PavrikSettings::setSecureStoragePendingIv(const QString &value)
{
    if (value.isEmpty())
        remove(SECURE_STORAGE_IV_PENDING);
    else
        setValue(SECURE_STORAGE_IV_PENDING, value);
}

QString PavrikSettings::wifiKnownSsids() const
{
    return value(CONFIG_WIFI_KNOWN_SSID, QString()).toString();
}

void PavrikSettings::setWifiKnownSsids(const QString &value)
{
    setValue(CONFIG_WIFI_KNOWN_SSID, value);
}

QString PavrikSettings::wifiLastConnectedSsid() const
{
    return value(CONFIG_WIFI_LAST_CONNECTED, QString()).toString();
}

void PavrikSettings::setWifiLastConnectedSsid(const QString &value)
{
    setValue(CONFIG_WIFI_LAST_CONNECTED, value);
}

// The key is called Method but holds a bool: true, also when unset, means automatic, and false
// leaves it to ipV4Addresses.
bool PavrikSettings::ipV4MethodAuto() const
{
    return value(CONFIG_LAN_IPV4_METHOD, true).toBool();
}

void PavrikSettings::setIpV4MethodAuto(bool value)
{
    setValue(CONFIG_LAN_IPV4_METHOD, value);
}

QString PavrikSettings::ipV4Addresses() const
{
    return value(CONFIG_LAN_IPV4_ADDRESSES, QString()).toString();
}

void PavrikSettings::setIpV4Addresses(QString value)
{
    setValue(CONFIG_LAN_IPV4_ADDRESSES, value);
}

QString PavrikSettings::configProfiltype() const
{
    return value(CONFIG_PROFILTYPE, QStringLiteral("GERMAN")).toString();
}

void PavrikSettings::setConfigProfiltype(const QString &value)
{
    setValue(CONFIG_PROFILTYPE, value);
}

QString PavrikSettings::configMaterialtype() const
{
    return value(CONFIG_MATERIALTYPE, QStringLiteral("GERMAN")).toString();
}

void PavrikSettings::setConfigMaterialtype(const QString &value)
{
    setValue(CONFIG_MATERIALTYPE, value);
}

// Unset reads as false. A bool comes back from the ini file as text, where an empty text, 0 and
// false count as false and anything else as true, so a hand-written "no" switches the setting on.
// The other bool getters that call toBool follow the same rule.
bool PavrikSettings::databaseInitLanguage() const
{
    return value(DATABASEINIT_LANGUAGE, 0).toBool();
}

void PavrikSettings::setdatabaseInitLanguage(bool value)
{
    setValue(DATABASEINIT_LANGUAGE, value);
}

bool PavrikSettings::databaseInitMaterial() const
{
    return value(DATABASEINIT_MATERIAL, 0).toBool();
}

void PavrikSettings::setdatabaseInitMaterial(bool value)
{
    setValue(DATABASEINIT_MATERIAL, value);
}

bool PavrikSettings::databaseInitParameter() const
{
    return value(DATABASEINIT_PARAMETER, 0).toBool();
}

void PavrikSettings::setdatabaseInitParameter(bool value)
{
    setValue(DATABASEINIT_PARAMETER, value);
}

bool PavrikSettings::databaseInitProfile() const
{
    return value(DATABASEINIT_PROFILE, 0).toBool();
}

void PavrikSettings::setdatabaseInitProfile(bool value)
{
    setValue(DATABASEINIT_PROFILE, value);
}

bool PavrikSettings::databaseInitTool() const
{
    return value(DATABASEINIT_TOOL, 0).toBool();
}

void PavrikSettings::setdatabaseInitTool(bool value)
{
    setValue(DATABASEINIT_TOOL, value);
}

// Read as an unsigned number: a text from the file that is not one, such as "fast", gives 0 and
// not the default. Of the five delays, idle defaults to 200 and the others to 30.
int PavrikSettings::commDelayDiagnose() const
{
    return static_cast<int>(value(COMMDELAY_DIAGNOSE, 30).toUInt());
}

void PavrikSettings::setCommDelayDiagnose(int value)
{
    setValue(COMMDELAY_DIAGNOSE, value);
}

int PavrikSettings::commDelayHand() const
{
    return static_cast<int>(value(COMMDELAY_HAND, 30).toUInt());
}

void PavrikSettings::setCommDelayHand(int value)
{
    setValue(COMMDELAY_HAND, value);
}

int PavrikSettings::commDelayIdle() const
{
    return static_cast<int>(value(COMMDELAY_IDLE, 200).toUInt());
}

void PavrikSettings::setCommDelayIdle(int value)
{
    setValue(COMMDELAY_IDLE, value);
}

int PavrikSettings::commDelayProcess() const
{
    return static_cast<int>(value(COMMDELAY_PROCESS, 30).toUInt());
}

void PavrikSettings::setCommDelayProcess(int value)
{
    setValue(COMMDELAY_PROCESS, value);
}

int PavrikSettings::commDelayReference() const
{
    return static_cast<int>(value(COMMDELAY_REFERENCE, 30).toUInt());
}

void PavrikSettings::setCommDelayReference(int value)
{
    setValue(COMMDELAY_REFERENCE, value);
}

QString PavrikSettings::machineIp() const
{
    return value(MACHINE_IP, QString()).toString();
}

void PavrikSettings::setMachineIp(const QString &value)
{
    setValue(MACHINE_IP, value);
}

double PavrikSettings::defaultLength() const
{
    return value(DEFAULT_LENGTH, 0.0).toDouble();
}

void PavrikSettings::setDefaultLength(double value)
{
    setValue(DEFAULT_LENGTH, value);
}

double PavrikSettings::defaultPrecut() const
{
    return value(DEFAULT_PRECUT, 0.0).toDouble();
}

void PavrikSettings::setDefaultPrecut(double value)
{
    setValue(DEFAULT_PRECUT, value);
}

// Name and id of the last job are two independent entries, and nothing here ties them together. A
// caller that switches jobs has to set both, or they describe different jobs. The same holds for
// the shear, graphic and startTouch pairs below, whose ids read as a null QUuid when unset.
QString PavrikSettings::easyModeLastBendJobName() const
{
    return value(EASYMODE_LASTBENDJOBNAME, QString()).toString();
}

void PavrikSettings::setEasyModeLastBendJobName(const QString &value)
{
    setValue(EASYMODE_LASTBENDJOBNAME, value);
}

QUuid PavrikSettings::easyModeLastBendJob() const
{
    return value(EASYMODE_LASTBENDJOB, QUuid()).toUuid();
}

void PavrikSettings::setEasyModeLastBendJob(const QUuid &value)
{
    setValue(EASYMODE_LASTBENDJOB, value);
}

QString PavrikSettings::easyModeLastShearJobName() const
{
    return value(EASYMODE_LASTSHEARJOBNAME, QString()).toString();
}

void PavrikSettings::setEasyModeLastShearJobName(const QString &value)
{
    setValue(EASYMODE_LASTSHEARJOBNAME, value);
}

QUuid PavrikSettings::easyModeLastShearJob() const
{
    return value(EASYMODE_LASTSHEARJOB, QUuid()).toUuid();
}

void PavrikSettings::setEasyModeLastShearJob(const QUuid &value)
{
    setValue(EASYMODE_LASTSHEARJOB, value);
}

QString PavrikSettings::graphicModeLastBendJobName() const
{
    return value(GRAPHICMODE_LASTBENDJOBNAME, QString()).toString();
}

void PavrikSettings::setGraphicModeLastBendJobName(const QString &value)
{
    setValue(GRAPHICMODE_LASTBENDJOBNAME, value);
}

QUuid PavrikSettings::graphicModeLastBendJob() const
{
    return value(GRAPHICMODE_LASTBENDJOB, QUuid()).toUuid();
}

void PavrikSettings::setGraphicModeLastBendJob(const QUuid &value)
{
    setValue(GRAPHICMODE_LASTBENDJOB, value);
}

QString PavrikSettings::startTouchModeLastBendJobName() const
{
    return value(STANDARDMODE_LASTBENDJOBNAME, QString()).toString();
}

void PavrikSettings::setStartTouchModeLastBendJobName(const QString &value)
{
    setValue(STANDARDMODE_LASTBENDJOBNAME, value);
}

QUuid PavrikSettings::startTouchModeLastBendJob() const
{
    return value(STANDARDMODE_LASTBENDJOB, QUuid()).toUuid();
}

void PavrikSettings::setStartTouchModeLastBendJob(const QUuid &value)
{
    setValue(STANDARDMODE_LASTBENDJOB, value);
}

double PavrikSettings::snapLength() const
{
    return value(SNAPLENGTH, 10.0).toDouble();
}

void PavrikSettings::setSnapLength(double value)
{
    setValue(SNAPLENGTH, value);
}

double PavrikSettings::snapAngle() const
{
    // Whole degrees only, with the fraction dropped. QVariant::toUInt would
    // round a double held in memory but fail on the same number read back
    // from the file as text, so the two would disagree after a restart.
    bool ok = false;
    // The default of 30 covers a missing key only, so ok is needed to catch a stored text that is
    // no number.
    const double angle = value(SNAPANGLE, 30.0).toDouble(&ok);
    // 22.9 gives 22 and 0.5 gives 0; zero, negative and unreadable values give 0 as well, so
    // callers must expect 0 and not divide by the result unchecked.
    return ok && angle > 0.0 ? std::floor(angle) : 0.0;
}

// Keeps the fraction in the file; the getter drops it. After setting 22.9 the file holds 22.9 and
// snapAngle returns 22.
void PavrikSettings::setSnapAngle(double value)
{
    setValue(SNAPANGLE, value);
}

// The default 10.0 converts to 10. A text with a fraction in the file, such as 7.5, does not
// convert to an unsigned number and gives 0.
int PavrikSettings::snapSegmentCount() const
{
    return static_cast<int>(value(SNAPSEGMENTCOUNT, 10.0).toUInt());
}

void PavrikSettings::setSnapSegmentCount(int value)
{
    setValue(SNAPSEGMENTCOUNT, value);
}

bool PavrikSettings::serviceRemoteControl() const
{
    // Remote maintenance is switched off for good.
    return false;
}

// Stores false whatever the caller passes, in line with the getter, which does not look at the
// file. The key is still in importedKeys, but even an imported true has no effect on the getter.
void PavrikSettings::setServiceRemoteControl(bool value)
{
    Q_UNUSED(value)
    setValue(SERVICE_REMOTECONTROL, false);
}

// Only the first of the four browser entries has defaults for address and name; the other three
// start empty.
QString PavrikSettings::serviceBrowserUrl1() const
{
    return value(SERVICE_BROWSER_URL1, QStringLiteral("https://www.torvanek.com")).toString();
}

void PavrikSettings::setServiceBrowserUrl1(const QString &value)
{
    setValue(SERVICE_BROWSER_URL1, value);
}

QString PavrikSettings::serviceBrowserUrl1Name() const
{
    return value(SERVICE_BROWSER_URL1_NAME, QStringLiteral("Torvanek")).toString();
}

void PavrikSettings::setServiceBrowserUrl1Name(const QString &value)
{
    setValue(SERVICE_BROWSER_URL1_NAME, value);
}

QString PavrikSettings::serviceBrowserUrl2() const
{
    return value(SERVICE_BROWSER_URL2, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl2(const QString &value)
{
    setValue(SERVICE_BROWSER_URL2, value);
}

QString PavrikSettings::serviceBrowserUrl2Name() const
{
    return value(SERVICE_BROWSER_URL2_NAME, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl2Name(const QString &value)
{
    setValue(SERVICE_BROWSER_URL2_NAME, value);
}

QString PavrikSettings::serviceBrowserUrl3() const
{
    return value(SERVICE_BROWSER_URL3, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl3(const QString &value)
{
    setValue(SERVICE_BROWSER_URL3, value);
}

QString PavrikSettings::serviceBrowserUrl3Name() const
{
    return value(SERVICE_BROWSER_URL3_NAME, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl3Name(const QString &value)
{
    setValue(SERVICE_BROWSER_URL3_NAME, value);
}

QString PavrikSettings::serviceBrowserUrl4() const
{
    return value(SERVICE_BROWSER_URL4, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl4(const QString &value)
{
    setValue(SERVICE_BROWSER_URL4, value);
}

QString PavrikSettings::serviceBrowserUrl4Name() const
{
    return value(SERVICE_BROWSER_URL4_NAME, QString()).toString();
}

void PavrikSettings::setServiceBrowserUrl4Name(const QString &value)
{
    setValue(SERVICE_BROWSER_URL4_NAME, value);
}

// The beam and its tool lie under two keys that correspondingBeamAndTool reads as a pair, and the
// clamp and lower beams below do the same. Setting the beam leaves the stored tool as it is, so a
// caller that changes the beam has to deal with the tool itself.
QString PavrikSettings::currentBendingBeam() const
{
    return value(CURRENT_BENDING_BEAM, QString()).toString();
}

void PavrikSettings::setCurrentBendingBeam(const QString &value)
{
    setValue(CURRENT_BENDING_BEAM, value);
}

QString PavrikSettings::currentBendingBeamTool() const
{
    return value(CURRENT_BENDING_BEAM_TOOL, QString()).toString();
}

void PavrikSettings::setCurrentBendingBeamTool(const QString &value)
{
    setValue(CURRENT_BENDING_BEAM_TOOL, value);
}

QString PavrikSettings::currentClampBeam() const
{
    return value(CURRENT_CLAMP_BEAM, QString()).toString();
}

void PavrikSettings::setCurrentClampBeam(const QString &value)
{
    setValue(CURRENT_CLAMP_BEAM, value);
}

QString PavrikSettings::currentClampBeamTool() const
{
    return value(CURRENT_CLAMP_BEAM_TOOL, QString()).toString();
}

void PavrikSettings::setCurrentClampBeamTool(const QString &value)
{
    setValue(CURRENT_CLAMP_BEAM_TOOL, value);
}

QString PavrikSettings::currentLowerBeam() const
{
    return value(CURRENT_LOWER_BEAM, QString()).toString();
}

void PavrikSettings::setCurrentLowerBeam(const QString &value)
{
    setValue(CURRENT_LOWER_BEAM, value);
}

QString PavrikSettings::currentLowerBeamTool() const
{
    return value(CURRENT_LOWER_BEAM_TOOL, QString()).toString();
}

void PavrikSettings::setCurrentLowerBeamTool(const QString &value)
{
    setValue(CURRENT_LOWER_BEAM_TOOL, value);
}

int PavrikSettings::unitsystem() const
{
    return value(UNITSYSTEM, 0).toInt();
}

void PavrikSettings::setUnitSystem(int value)
{
    setValue(UNITSYSTEM, value);
}

bool PavrikSettings::clock() const
{
    return value(CLOCK, 0).toBool();
}

void PavrikSettings::setClock(bool value)
{
    setValue(CLOCK, value);
}

int PavrikSettings::timeFormat() const
{
    return value(TIMEFORMAT, 0).toInt();
}

void PavrikSettings::setTimeFormat(int value)
{
    setValue(TIMEFORMAT, value);
}

bool PavrikSettings::timeSynch() const
{
    return value(TIMESYNCH, true).toBool();
}

void PavrikSettings::setTimeSynch(bool value)
{
    setValue(TIMESYNCH, value);
}

// The setter stores a whole QLocale and not a language name, hence the type Locale for this key in
// importedKeys. Unset reads as English.
QLocale PavrikSettings::locale() const
{
    return value(LANGUAGE, QLocale(QLocale::English)).toLocale();
}

void PavrikSettings::setLocale(const QLocale &value)
{
    setValue(LANGUAGE, value);
}

QUuid PavrikSettings::lastProfileFolder() const
{
    return value(LAST_PROFILE_FOLDER, QUuid()).toUuid();
}

// Returns true and writes just when the value differs from what the getter reports, so a caller
// can react to real changes only. The setters below that return bool work the same way.
bool PavrikSettings::setLastProfileFolder(const QUuid &value)
{
    if (lastProfileFolder() == value)
        return false;
    setValue(LAST_PROFILE_FOLDER, value);
    return true;
}

QUuid PavrikSettings::lastSelectedMaterial() const
{
    return value(LAST_SELECTED_MATERIAL, DEFAULT_MATERIAL_ID).toUuid();
}

bool PavrikSettings::setLastSelectedMaterial(const QUuid &value)
{
    if (lastSelectedMaterial() == value)
        return false;
    setValue(LAST_SELECTED_MATERIAL, value);
    return true;
}

QUuid PavrikSettings::lastSelectedMaterialCategory() const
{
    return value(LAST_SELECTED_MATERIAL_CATEGORY, DEFAULT_MATERIALTYPE_ID).toUuid();
}

bool PavrikSettings::setLastSelectedMaterialCategory(const QUuid &value)
{
    if (lastSelectedMaterialCategory() == value)
        return false;
    setValue(LAST_SELECTED_MATERIAL_CATEGORY, value);
    return true;
}

int PavrikSettings::pinchRotateSnapAngle() const
{
    return value(PINCH_ROTATE_SNAP_ANGLE, 45).toInt();
}

// The comparison includes the default: with nothing stored the getter says 45, so setting 45
// returns false and leaves the key out of the file. Setting 30 stores it and returns true, and a
// later 45 is then a change and is written.
bool PavrikSettings::setPinchRotateSnapAngle(int value)
{
    if (pinchRotateSnapAngle() == value)
        return false;
    setValue(PINCH_ROTATE_SNAP_ANGLE, value);
    return true;
}

double PavrikSettings::gridSpacing() const
{
    return value(GRID_SPACING, 10.0).toDouble();
}

void PavrikSettings::setGridSpacing(double value)
{
    setValue(GRID_SPACING, value);
}

double PavrikSettings::precutOffsetRounding() const
{
    return value(PRECUT_OFFSET_ROUNDING, 1.0).toDouble();
}

void PavrikSettings::setPrecutOffsetRounding(double value)
{
    setValue(PRECUT_OFFSET_ROUNDING, value);
}

bool PavrikSettings::jobDataExportEnabled() const
{
    return value(JOB_DATA_EXPORT_ENABLED, false).toBool();
}

bool PavrikSettings::setJobDataExportEnabled(bool value)
{
    if (jobDataExportEnabled() == value)
        return false;
    setValue(JOB_DATA_EXPORT_ENABLED, value);
    return true;
}

QString PavrikSettings::jobDataExportDirectory() const
{
    return value(JOB_DATA_EXPORT_DIRECTORY, QString()).toString();
}

// Compared as text, so /data and /data/ count as different folders. Setting an empty text while
// nothing is stored is no change.
bool PavrikSettings::setJobDataExportDirectory(const QString &value)
{
    if (jobDataExportDirectory() == value)
        return false;
    setValue(JOB_DATA_EXPORT_DIRECTORY, value);
    return true;
}

bool PavrikSettings::hemInOneLineEnabled() const
{
    return value(HEM_ONE_LINE, false).toBool();
}

bool PavrikSettings::setHemInOneLineEnabled(bool value)
{
    if (hemInOneLineEnabled() == value)
        return false;
    setValue(HEM_ONE_LINE, value);
    return true;
}

QString PavrikSettings::manualPathCircuitDiagram() const
{
    return value(MANUAL_PATH_CIRCUIT_DIAGRAM, QString()).toString();
}

bool PavrikSettings::setManualPathCircuitDiagram(const QString &value)
{
    if (manualPathCircuitDiagram() == value)
        return false;
    setValue(MANUAL_PATH_CIRCUIT_DIAGRAM, value);
    return true;
}

QString PavrikSettings::manualPathMachine() const
{
    return value(MANUAL_PATH_MACHINE, QString()).toString();
}

bool PavrikSettings::setManualPathMachine(const QString &value)
{
    if (manualPathMachine() == value)
        return false;
    setValue(MANUAL_PATH_MACHINE, value);
    return true;
}

QString PavrikSettings::manualPathPavrik() const
{
    return value(MANUAL_PATH_PAVRIK, QString()).toString();
}

bool PavrikSettings::setManualPathPavrik(const QString &value)
{
    if (manualPathPavrik() == value)
        return false;
    setValue(MANUAL_PATH_PAVRIK, value);
    return true;
}

bool PavrikSettings::isParameterMismatchDialogEnabled() const
{
    return value(MISMATCH_PARAMETER_DIALOG_ENABLED, true).toBool();
}

// The same guard as in the setters returning bool, but without a report. As unset counts as true,
// passing true on an empty file writes nothing.
void PavrikSettings::setParameterMismatchDialogEnabled(bool value)
{
    if (isParameterMismatchDialogEnabled() != value)
        setValue(MISMATCH_PARAMETER_DIALOG_ENABLED, value);
}

QString PavrikSettings::secureStorageSudoPwdKey() const
{
    return value(SECURE_STORAGE_SUDO_KEY, QString()).toString();
}

void PavrikSettings::setSecureStorageSudoPwdKey(const QString &value)
{
    setValue(SECURE_STORAGE_SUDO_KEY, value);
}

QString PavrikSettings::secureStorageSudoPwdIv() const
{
    return value(SECURE_STORAGE_SUDO_IV, QString()).toString();
}

void PavrikSettings::setSecureStorageSudoPwdIv(const QString &value)
{
    setValue(SECURE_STORAGE_SUDO_IV, value);
}

// Gives the time from the stored start to the given end as hours and minutes, or to the current
// time if end is invalid. 11220 seconds make 3 hours and a rest of 420 seconds, hence "03:07";
// seconds left over are dropped.
QString PavrikSettings::timeSinceApplicationStart(const QDateTime &end) const
{
    // No default is given: a missing start reads as an invalid QDateTime, which the check below
    // turns into zero seconds.
    const QDateTime start = value(APPLICATION_START_TIME).toDateTime();
    const QDateTime until = end.isValid() ? end : QDateTime::currentDateTime();
    const qint64 seconds = (start.isValid() && until.isValid()) ? start.secsTo(until) : 0;
    // Hours are not wrapped into days: 360300 seconds, a little over four days, give 100 hours and
    // 5 minutes.
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    // The width of 2 is a minimum filled up with zeros, so three-digit hours are shown in full, as
    // in "100:05".
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

// Fixed below configurationFolder, without a key of its own, so neither an import nor a stored
// setting can move it.
QString PavrikSettings::controllerDirectory() const
{
    return configurationFolder() + QStringLiteral("/PavrikController");
}

// Built anew from applicationDirectory at each call, so it follows a changed folder and carries no
// file state cached by an earlier QFileInfo.
QFileInfo PavrikSettings::parameterXmlFileInfo() const
{
    return QFileInfo(applicationDirectory() + QStringLiteral("/parameter.xml"));
}

// Accepts either half of a selected pair and returns both: with beam A and tool B selected, A and
// B each give {A, B}. The pairs are tried in the order bending, clamp, lower, and the first hit
// wins if a name occurs in more than one. An empty name equals any unset entry, so callers should
// look up real names only.
QPair<QString, QString> PavrikSettings::correspondingBeamAndTool(const QString &name) const
{
    if (name == currentBendingBeam() || name == currentBendingBeamTool())
        return {currentBendingBeam(), currentBendingBeamTool()};
    if (name == currentClampBeam() || name == currentClampBeamTool())
        return {currentClampBeam(), currentClampBeamTool()};
    if (name == currentLowerBeam() || name == currentLowerBeamTool())
        return {currentLowerBeam(), currentLowerBeamTool()};
    // No selected beam or tool has this name; two empty texts tell the caller so.
    return {QString(), QString()};
}

// Copies the file as a whole first and edits the copy afterwards, so the live settings are not
// touched. Returns false if the copy cannot be made or its changes cannot be written.
bool PavrikSettings::exportIniFile(const QString &targetPath)
{
    // QFile::copy takes what is on the disk, so values still held in memory have to be written
    // first or the copy would be out of date.
    sync();
    // QFile::copy does not overwrite: if targetPath already exists the export fails and the
    // existing file stays as it was.
    if (!QFile::copy(fileName(), targetPath))
        return false;
    QSettings copy(targetPath, QSettings::IniFormat);
    // The keys come from the live object, which matches the copy because of the sync above.
    const QStringList keys = allKeys();
    for (const QString &key : keys) {
        if (key.contains(QLatin1String("PWD")))
            copy.remove(key);
    }
    // Writes the removals now, since status can report a write error only after the attempt to
    // write.
    copy.sync();
    if (copy.status() != QSettings::NoError) {
        // The raw copy still holds the password hashes: never leave it behind.
        QFile::remove(targetPath);
        return false;
    }
    return true;
}

namespace {

using ImportType = SettingsImportFilter::Type;

// What an import takes from another installation's settings, each key with
// the type its accessors store.
const QHash<QString, ImportType> &importedKeys()
{
    // Filled on the first call, when the key constants above are already initialised. The type has
    // to match what the setter of the key stores: SNAPANGLE is a Double as setSnapAngle takes a
    // double, while SNAPSEGMENTCOUNT is an Int. An entry whose value does not fit its type is left
    // out of the import with a warning.
    static const QHash<QString, ImportType> keys = {
        {CONTROLTYPE, ImportType::Int},
        {APPLICATION_FULL_SCREEN_SIZE, ImportType::Size},
        {APPLICATION_LAST_MAINWINDOW_STATE, ImportType::Int},
        {APPLICATION_LAST_MAINWINDOW_SIZE, ImportType::Size},
        {REMOTECONTROL_INSTALLED, ImportType::Bool},
        {LOGFILE_LEVEL, ImportType::String},
        {CONFIG_DONE, ImportType::Bool},
        {CONFIG_NETWORKDRIVES, ImportType::StringList},
        {CONFIG_WIFI_KNOWN_SSID, ImportType::String},
        {CONFIG_WIFI_LAST_CONNECTED, ImportType::String},
        {CONFIG_LAN_IPV4_METHOD, ImportType::Bool},
        {CONFIG_LAN_IPV4_ADDRESSES, ImportType::String},
        {CONFIG_PROFILTYPE, ImportType::String},
        {CONFIG_MATERIALTYPE, ImportType::String},
        {DATABASEINIT_LANGUAGE, ImportType::Bool},
        {DATABASEINIT_MATERIAL, ImportType::Bool},
        {DATABASEINIT_PARAMETER, ImportType::Bool},
        {DATABASEINIT_PROFILE, ImportType::Bool},
        {DATABASEINIT_TOOL, ImportType::Bool},
        {COMMDELAY_DIAGNOSE, ImportType::Int},
        {COMMDELAY_HAND, ImportType::Int},
        {COMMDELAY_IDLE, ImportType::Int},
        {COMMDELAY_PROCESS, ImportType::Int},
        {COMMDELAY_REFERENCE, ImportType::Int},
        {MACHINE_IP, ImportType::String},
        {DEFAULT_LENGTH, ImportType::Double},
        {DEFAULT_PRECUT, ImportType::Double},
        {EASYMODE_LASTBENDJOBNAME, ImportType::String},
        {EASYMODE_LASTBENDJOB, ImportType::Uuid},
        {EASYMODE_LASTSHEARJOBNAME, ImportType::String},
        {EASYMODE_LASTSHEARJOB, ImportType::Uuid},
        {GRAPHICMODE_LASTBENDJOBNAME, ImportType::String},
        {GRAPHICMODE_LASTBENDJOB, ImportType::Uuid},
        {STANDARDMODE_LASTBENDJOBNAME, ImportType::String},
        {STANDARDMODE_LASTBENDJOB, ImportType::Uuid},
        {SNAPLENGTH, ImportType::Double},
        {SNAPANGLE, ImportType::Double},
        {SNAPSEGMENTCOUNT, ImportType::Int},
        {SERVICE_REMOTECONTROL, ImportType::Bool},
        {SERVICE_BROWSER_URL1, ImportType::String},
        {SERVICE_BROWSER_URL1_NAME, ImportType::String},
        {SERVICE_BROWSER_URL2, ImportType::String},
        {SERVICE_BROWSER_URL2_NAME, ImportType::String},
        {SERVICE_BROWSER_URL3, ImportType::String},
        {SERVICE_BROWSER_URL3_NAME, ImportType::String},
        {SERVICE_BROWSER_URL4, ImportType::String},
        {SERVICE_BROWSER_URL4_NAME, ImportType::String},
        {CURRENT_BENDING_BEAM, ImportType::String},
        {CURRENT_BENDING_BEAM_TOOL, ImportType::String},
        {CURRENT_CLAMP_BEAM, ImportType::String},
        {CURRENT_CLAMP_BEAM_TOOL, ImportType::String},
        {CURRENT_LOWER_BEAM, ImportType::String},
        {CURRENT_LOWER_BEAM_TOOL, ImportType::String},
        {UNITSYSTEM, ImportType::Int},
        {CLOCK, ImportType::Bool},
        {TIMEFORMAT, ImportType::Int},
        {TIMESYNCH, ImportType::Bool},
        {LANGUAGE, ImportType::Locale},
        {LAST_PROFILE_FOLDER, ImportType::Uuid},
        {LAST_SELECTED_MATERIAL, ImportType::Uuid},
        {LAST_SELECTED_MATERIAL_CATEGORY, ImportType::Uuid},
        {PINCH_ROTATE_SNAP_ANGLE, ImportType::Int},
        {GRID_SPACING, ImportType::Double},
        {PRECUT_OFFSET_ROUNDING, ImportType::Double},
        {JOB_DATA_EXPORT_ENABLED, ImportType::Bool},
        {JOB_DATA_EXPORT_DIRECTORY, ImportType::String},
        {HEM_ONE_LINE, ImportType::Bool},
        {MANUAL_PATH_CIRCUIT_DIAGRAM, ImportType::String},
        {MANUAL_PATH_MACHINE, ImportType::String},
        {MANUAL_PATH_PAVRIK, ImportType::String},
        {MISMATCH_PARAMETER_DIALOG_ENABLED, ImportType::Bool},
    };
    return keys;
}

// What belongs to this installation and never travels: the role passwords
// and their provisioned defaults, the secure storage's check value, IVs and
// hand-over texts (another machine's would lock this store for good), the
// folders and files of this installation, the vendor library among them, and
// the running session's role and start time (an import must not raise the
// operator's rights). An import keeps the values this installation has.
const QStringList &installationKeys()
{
    // Each of these keys that exists here is copied into the imported set, where it overrides a
    // value of the same name. A new setting that holds a password, a key or a local path belongs
    // here and not in importedKeys.
    static const QStringList keys = {
        APPLICATION_START_TIME, DIRECTORY_APPLICATION, DIRECTORY_DATABASE, DIRECTORY_DATABASE_MATERIAL,
        DIRECTORY_DATABASE_PARAMETER, DIRECTORY_DATABASE_PROFIL, DIRECTORY_DATABASE_TOOL, DIRECTORY_DISTRIBUTION,
        DIRECTORY_LOGFILE, DIRECTORY_SYSTEM, DIRECTORY_REMOTECONTROL, DIRECTORY_REMOTECONTROLDOWNLOAD,
        DIRECTORY_ASSETS, MACHINEDLL, ROLE, PWD_DEVELOPER, PWD_SUPPORT, PWD_USER, PWD_DEFAULT_DEVELOPER,
        PWD_DEFAULT_SUPPORT, PWD_DEFAULT_USER, CONFIG_NETWORKMOUNTPOINT, CONFIG_SECURE_STORAGE_PWD,
        SECURE_STORAGE_IV, SECURE_STORAGE_IV_PENDING, SECURE_STORAGE_SUDO_KEY, SECURE_STORAGE_SUDO_IV,
    };
    return keys;
}

} // namespace

// Works in stages: read and check the foreign file, add this installation's own values, write the
// result to a staging file, then put that in place of the live file. The result is a replacement
// and not a merge: a key that is neither in the imported values nor in installationKeys is missing
// afterwards, and its getter returns the default. False comes with the cause in reason, if given;
// on success reason is left as it was.
bool PavrikSettings::importIniFile(const QString &sourcePath, QString *reason)
{
    // Logs the cause, hands it to the caller and returns false, so that each failing step can
    // leave with a single return. A null reason is allowed.
    auto refuse = [&](const QString &why) {
        qCWarning(pavrik).noquote() << "Settings not imported from" << sourcePath << ":" << why;
        if (reason)
            *reason = why;
        return false;
    };
    // Checked separately only to give the operator a more exact cause than "cannot be read".
    if (!QFileInfo::exists(sourcePath))
        return refuse(QStringLiteral("the file does not exist"));
    // The file comes from a stick or a network folder: a FIFO named like it
    // would block the import for good.
    const std::unique_ptr<QFile> source = utils::PlainFile::openForReading(sourcePath);
    if (!source)
        return refuse(QStringLiteral("the file cannot be read"));
    // One byte beyond the limit is enough to tell a file that is too large.
    const QByteArray content = source->read(SettingsImportFilter::MaxBytes + 1);
    // A failed read still returns the bytes it got before the error. Without this check a file cut
    // short would be imported as if it were whole.
    if (source->error() != QFileDevice::NoError)
        return refuse(QStringLiteral("the file cannot be read"));

    // Read as text: nothing of the file reaches QSettings' parser.
    const SettingsImportFilter::Result imported = SettingsImportFilter::read(content, importedKeys());
    if (!imported.refusal.isEmpty())
        return refuse(imported.refusal);
    // A value of the wrong type does not stop the import. It is only logged, and the setting falls
    // back to its default.
    for (const QString &key : imported.leftOut)
        qCWarning(pavrik).noquote() << "Settings import leaves out" << key << ": its value is not of its type.";

    // Pending changes go to the old file first, so they cannot be merged into
    // the imported one later.
    sync();
    // A copy to work on, because the filter's result is const and this installation's values are
    // added next.
    QVariantMap values = imported.values;
    for (const QString &key : installationKeys()) {
        // Only keys that are stored here are carried over. An unset one stays unset, so for
        // example pwdUser goes on falling back to the provisioned hash instead of finding an empty
        // entry.
        if (contains(key))
            values.insert(key, value(key));
    }

    // QSettings writes the new content beside the live file, which it then
    // replaces in one rename: a failure at any point leaves the current
    // settings whole, and whatever a kill leaves behind carries the staging
    // name that the next start removes (SettingsFolder).
    const QString target = fileName();
    // Also true when the folder already exists, so this fails only if it is missing and cannot be
    // made.
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return refuse(QStringLiteral("the settings folder cannot be made"));
    // The X's are replaced by a unique suffix. The file has to lie in the same folder as the
    // target, because a rename does not work across file systems.
    QTemporaryFile staging(target + QStringLiteral(".import-XXXXXX"));
    if (!staging.open())
        return refuse(QStringLiteral("nothing can be written beside the settings file"));
    // Closing does not delete the file, it only frees it for the writer below. The object removes
    // whatever still has the staging name when it goes out of scope, so the refusals below leave
    // no staging file behind; after a successful rename that name is gone.
    staging.close();
    {
        // The inner block ends the writer before the rights are set and the file is renamed, so it
        // cannot write to the staging name again afterwards.
        QSettings writer(staging.fileName(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            writer.setValue(it.key(), it.value());
        // Without this the values might reach the disk only when the writer is destroyed, and the
        // status below would not show a failed write.
        writer.sync();
        if (writer.status() != QSettings::NoError)
            return refuse(QStringLiteral("the new settings cannot be written"));
    }
    // QSettings put a new file in the staging file's place, with the rights
    // of a new file; the settings hold the password hashes and stay the
    // program user's.
    if (!QFile::setPermissions(staging.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return refuse(QStringLiteral("the new settings cannot be kept to the program's user"));
    // std::rename and not QFile::rename, because the latter refuses when the target exists, which
    // is the normal case here. encodeName turns the Qt path into the bytes the file system
    // expects.
    bool replaced =
        std::rename(QFile::encodeName(staging.fileName()).constData(), QFile::encodeName(target).constData()) == 0;
#ifndef Q_OS_UNIX
    // Where a rename does not replace a file, the old one goes first.
    replaced = replaced || (QFile::remove(target) && QFile::rename(staging.fileName(), target));
#endif
    if (!replaced)
        return refuse(QStringLiteral("the settings file cannot be replaced"));
    // Makes this object read the file that has just taken the old one's place, so the getters
    // deliver the imported values at once. Nothing was set on this object since the sync above, so
    // no old value is written into the new file.
    sync();
    return true;
}

// Empties the settings, deletes their file and parameter.xml, and then writes a new file with just
// the provisioned password hashes, if there were any. The roles' own passwords are gone
// afterwards, so isPasswordAccepted goes by the provisioned ones again.
void PavrikSettings::reset()
{
    // Has to be read before clear: the path comes from applicationDirectory, and with the settings
    // gone a folder set by the user would be replaced by the default one, and the wrong file
    // deleted.
    const QString parameterFile = parameterXmlFileInfo().absoluteFilePath();
    // Taken out before clear for the same reason; afterwards there would be nothing left to
    // restore.
    const QVariantMap provisioned = provisionedPasswords();
    clear();
    // Writes the emptied settings before the file is removed. A change still pending at that point
    // would bring the file back at the next sync.
    sync();
    QFile::remove(fileName());
    QFile::remove(parameterFile);
    // A factory reset must not lock service staff out of their roles.
    if (!provisioned.isEmpty())
        restoreProvisionedPasswords(provisioned);
}

// Always 64 lowercase hex digits, even for an empty text. It adds no salt of its own: the caller
// puts passwordSalt in front of the password first.
QByteArray PavrikSettings::hashedPassword(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// The text put in front of a role's password before hashing, so the same password gives a
// different hash for each role. Changing one makes the stored and provisioned hashes of that role
// unusable, since they were made with the old text.
QString PavrikSettings::passwordSalt(dx_core::UserRole::USER_ROLE role)
{
    switch (role) {
    case dx_core::UserRole::USER:
        return QStringLiteral("mint-harbor-1947");
    case dx_core::UserRole::SUPERVISOR:
        return QStringLiteral("paddock-lumina-1953");
    case dx_core::UserRole::DEVELOPER:
        return QStringLiteral("blueheron-gravel-1964");
    // Leads to the empty text at the end. isPasswordAccepted turns this role away before it asks
    // for a salt.
    case dx_core::UserRole::UNDEFINED:
        break;
    }
    return QString();
}

// Holds the hash, made in the same way as the role's own one, that applies until setPwdDeveloper
// stores another. An empty text means none was provisioned.
QString PavrikSettings::defaultPwdDeveloper() const
{
    return value(PWD_DEFAULT_DEVELOPER, QString()).toString();
}

void PavrikSettings::setDefaultPwdDeveloper(const QString &value)
{
    setValue(PWD_DEFAULT_DEVELOPER, value);
}

QString PavrikSettings::defaultPwdSupport() const
{
    return value(PWD_DEFAULT_SUPPORT, QString()).toString();
}

void PavrikSettings::setDefaultPwdSupport(const QString &value)
{
    setValue(PWD_DEFAULT_SUPPORT, value);
}

QString PavrikSettings::defaultPwdUser() const
{
    return value(PWD_DEFAULT_USER, QString()).toString();
}

void PavrikSettings::setDefaultPwdUser(const QString &value)
{
    setValue(PWD_DEFAULT_USER, value);
}

// Compares the hash of salt and password with the role's own hash, or with the provisioned one as
// long as the role has none. For USER without PWD-User, the password behind PWD-Default-User is
// accepted; after setPwdUser only the new one is. With neither entry, every password is refused.
bool PavrikSettings::isPasswordAccepted(dx_core::UserRole::USER_ROLE role, const QString &password) const
{
    QString storedKey;
    QString defaultHash;
    switch (role) {
    case dx_core::UserRole::USER:
        storedKey = PWD_USER;
        defaultHash = defaultPwdUser();
        break;
    case dx_core::UserRole::SUPERVISOR:
        storedKey = PWD_SUPPORT;
        defaultHash = defaultPwdSupport();
        break;
    case dx_core::UserRole::DEVELOPER:
        storedKey = PWD_DEVELOPER;
        defaultHash = defaultPwdDeveloper();
        break;
    // A session without a role has no password, so nothing can be accepted for it.
    case dx_core::UserRole::UNDEFINED:
        return false;
    }
    // Reached with an empty key only if role holds a number that is none of the enumerators, which
    // a cast from a stored int can produce.
    if (storedKey.isEmpty())
        return false;
    // Goes by whether the key exists and not by its content: an own entry that is stored but empty
    // gives an empty expectation and refuses everything, instead of bringing the provisioned
    // password back. The comparison below is case-sensitive, so stored hashes have to be in
    // lowercase hex.
    const QString expected = contains(storedKey) ? value(storedKey).toString() : defaultHash;
    // hashedPassword is never empty, so an empty expectation matches nothing.
    return !expected.isEmpty() && QString::fromLatin1(hashedPassword(passwordSalt(role) + password)) == expected;
}

// Collects the provisioned hashes that exist, keyed by their settings key, in the form
// restoreProvisionedPasswords takes back. The result is empty if none is stored.
QVariantMap PavrikSettings::provisionedPasswords() const
{
    QVariantMap provisioned;
    for (const QString &key : {PWD_DEFAULT_DEVELOPER, PWD_DEFAULT_SUPPORT, PWD_DEFAULT_USER}) {
        // A missing entry is skipped, so that restoring does not turn it into an empty one.
        if (contains(key))
            provisioned.insert(key, value(key));
    }
    return provisioned;
}

// Puts back what provisionedPasswords collected. After the clear in reset all of the entries are
// missing, so all are written.
void PavrikSettings::restoreProvisionedPasswords(const QVariantMap &provisioned)
{
    for (auto it = provisioned.cbegin(); it != provisioned.cend(); ++it) {
        // An entry that exists by now wins over the saved one, so a newer provisioned hash is not
        // overwritten.
        if (!contains(it.key()))
            setValue(it.key(), it.value());
    }
    // Written at once, so the service roles keep their passwords even if the program ends right
    // after the reset.
    sync();
}
