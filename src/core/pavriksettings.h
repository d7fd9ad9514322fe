/*
 * Maps the program's persistent state, from window layout and folders to machine, job and password
 * data, to typed getters and setters on top of QSettings. A value goes from a caller through a
 * setter under a key constant into the cache of QSettings, which Qt later writes to disk; a getter
 * takes the way back and supplies a default if the key is missing. Around these accessors stand
 * operations on the whole file (export, import, reset) and the check of role passwords against
 * stored or provisioned hashes. Key texts are part of the file format, so changing one orphans the
 * value that existing installations hold under it.
 */
#pragma once

#include "core/userrole.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QPair>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>

// Keys of pavrik.ini, group first.
extern const QString CONTROLTYPE;
// The constants are QString objects defined in another translation unit, and C++ does not fix the
// order in which units initialise their globals. Code that runs before main(), such as the
// constructor of a global object, may therefore find a key still unconstructed.
extern const QString APPLICATION_FULL_SCREEN_SIZE;
extern const QString APPLICATION_LAST_MAINWINDOW_STATE;
extern const QString APPLICATION_LAST_MAINWINDOW_SIZE;
extern const QString APPLICATION_START_TIME;
extern const QString DIRECTORY_APPLICATION;
extern const QString DIRECTORY_DATABASE;
extern const QString DIRECTORY_DATABASE_MATERIAL;
extern const QString DIRECTORY_DATABASE_PARAMETER;
extern const QString DIRECTORY_DATABASE_PROFIL;
extern const QString DIRECTORY_DATABASE_TOOL;
extern const QString DIRECTORY_DISTRIBUTION;
extern const QString DIRECTORY_LOGFILE;
extern const QString DIRECTORY_SYSTEM;
extern const QString DIRECTORY_REMOTECONTROL;
extern const QString DIRECTORY_REMOTECONTROLDOWNLOAD;
extern const QString DIRECTORY_ASSETS;
extern const QString REMOTECONTROL_INSTALLED;
extern const QString MACHINEDLL;
extern const QString ROLE;
extern const QString LOGFILE_LEVEL;
// Kept apart from the PWD_DEFAULT_ keys because the presence of a changed password decides which
// of the two hashes counts for a role. Writing a default hash here would make the role look as if
// its password had been changed.
extern const QString PWD_DEVELOPER;
extern const QString PWD_SUPPORT;
extern const QString PWD_USER;
// The hashes of the roles' default passwords, provisioned per installation.
extern const QString PWD_DEFAULT_DEVELOPER;
extern const QString PWD_DEFAULT_SUPPORT;
extern const QString PWD_DEFAULT_USER;
extern const QString CONFIG_DONE;
extern const QString CONFIG_NETWORKMOUNTPOINT;
extern const QString CONFIG_NETWORKDRIVES;
extern const QString CONFIG_SECURE_STORAGE_PWD;
extern const QString SECURE_STORAGE_IV;
// The IV of a store file being written and the checksum of that file, until
// the file is in place (see SecureStorage).
extern const QString SECURE_STORAGE_IV_PENDING;
extern const QString CONFIG_WIFI_KNOWN_SSID;
extern const QString CONFIG_WIFI_LAST_CONNECTED;
extern const QString CONFIG_LAN_IPV4_METHOD;
extern const QString CONFIG_LAN_IPV4_ADDRESSES;
extern const QString CONFIG_PROFILTYPE;
extern const QString CONFIG_MATERIALTYPE;
extern const QString DATABASEINIT_LANGUAGE;
extern const QString DATABASEINIT_MATERIAL;
extern const QString DATABASEINIT_PARAMETER;
extern const QString DATABASEINIT_PROFILE;
extern const QString DATABASEINIT_TOOL;
extern const QString COMMDELAY_DIAGNOSE;
extern const QString COMMDELAY_HAND;
extern const QString COMMDELAY_IDLE;
extern const QString COMMDELAY_PROCESS;
extern const QString COMMDELAY_REFERENCE;
extern const QString MACHINE_IP;
extern const QString DEFAULT_LENGTH;
extern const QString DEFAULT_PRECUT;
// A remembered job takes two keys, one for the name and one for the id, and each has its own
// setter. Code that remembers another job has to write both, or the name shown and the job found
// by id drift apart.
extern const QString EASYMODE_LASTBENDJOBNAME;
extern const QString EASYMODE_LASTBENDJOB;
extern const QString EASYMODE_LASTSHEARJOBNAME;
extern const QString EASYMODE_LASTSHEARJOB;
extern const QString GRAPHICMODE_LASTBENDJOBNAME;
extern const QString GRAPHICMODE_LASTBENDJOB;
extern const QString STANDARDMODE_LASTBENDJOBNAME;
extern const QString STANDARDMODE_LASTBENDJOB;
extern const QString SNAPLENGTH;
extern const QString SNAPANGLE;
extern const QString SNAPSEGMENTCOUNT;
extern const QString SERVICE_REMOTECONTROL;
extern const QString SERVICE_BROWSER_URL1;
extern const QString SERVICE_BROWSER_URL1_NAME;
extern const QString SERVICE_BROWSER_URL2;
extern const QString SERVICE_BROWSER_URL2_NAME;
extern const QString SERVICE_BROWSER_URL3;
extern const QString SERVICE_BROWSER_URL3_NAME;
extern const QString SERVICE_BROWSER_URL4;
extern const QString SERVICE_BROWSER_URL4_NAME;
extern const QString CURRENT_BENDING_BEAM;
extern const QString CURRENT_BENDING_BEAM_TOOL;
extern const QString CURRENT_CLAMP_BEAM;
extern const QString CURRENT_CLAMP_BEAM_TOOL;
extern const QString CURRENT_LOWER_BEAM;
extern const QString CURRENT_LOWER_BEAM_TOOL;
extern const QString UNITSYSTEM;
extern const QString CLOCK;
extern const QString TIMEFORMAT;
extern const QString TIMESYNCH;
extern const QString LANGUAGE;
extern const QString LAST_PROFILE_FOLDER;
extern const QString LAST_SELECTED_MATERIAL;
extern const QString LAST_SELECTED_MATERIAL_CATEGORY;
extern const QString PINCH_ROTATE_SNAP_ANGLE;
extern const QString GRID_SPACING;
extern const QString PRECUT_OFFSET_ROUNDING;
extern const QString JOB_DATA_EXPORT_ENABLED;
extern const QString JOB_DATA_EXPORT_DIRECTORY;
extern const QString HEM_ONE_LINE;
extern const QString MANUAL_PATH_CIRCUIT_DIAGRAM;
extern const QString MANUAL_PATH_MACHINE;
extern const QString MANUAL_PATH_PAVRIK;
extern const QString MISMATCH_PARAMETER_DIALOG_ENABLED;
// The texts from which the system-password hand-over file's key and IV are
// derived; provisioned with the installation, empty by default.
extern const QString SECURE_STORAGE_SUDO_KEY;
extern const QString SECURE_STORAGE_SUDO_IV;

// The built-in Steel material of thickness 0.63 and the Steel type.
extern const QUuid DEFAULT_MATERIAL_ID;
extern const QUuid DEFAULT_MATERIALTYPE_ID;

/**
 * The program's only access to its configuration file pavrik.ini.
 *
 * Not a singleton: construct a short-lived instance where a value is needed.
 * All instances of one file share QSettings' in-process cache, so construction
 * is cheap and a value written through one instance is seen at once by all.
 * Getters carry the built-in defaults; a default is never written.
 */
class PavrikSettings : public QSettings
{
public:
    // Explicit, so that a QObject pointer is not silently turned into a settings object. QSettings
    // is reentrant: threads may work on the same file at once if each uses its own instance.
    explicit PavrikSettings(QObject *parent = nullptr);
    // Works on the file named by the caller. Not explicit, so a QString passed where a const
    // PavrikSettings reference is expected converts to a temporary that opens that file.
    PavrikSettings(const QString &fileName, QObject *parent = nullptr);
    // The QSettings destructor hands over changes still pending, so a short-lived instance needs
    // no explicit save. It cannot report a failed write; a caller who must know calls sync() and
    // then looks at status().
    ~PavrikSettings() override;

    // QSettings is a public base, so value() and setValue() with a key constant compile as well.
    // Going through the typed pair keeps the default in one place and the stored type the same for
    // all callers.
    int controlType() const;
    void setControlType(int value);
    QSize fullScreenSize() const;
    void setFullScreenSize(const QSize &value);
    int lastMainWindowState() const;
    void setLastMainWindowState(int value);
    QSize lastMainWindowSize() const;
    void setLastMainWindowSize(const QSize &value);
    // No getter matches this setter; timeSinceApplicationStart() is the reading side. The time
    // outlives the process in the file, so it has to be written early in a run, before elapsed
    // time is asked for, or the start of an earlier run is still there.
    void setApplicationStartTime(const QDateTime &value);
    QString applicationDirectory() const;
    void setApplicationDirectory(const QString &value);
    QString databaseDirectory() const;
    void setDatabaseDirectory(const QString &value);
    QString databaseMaterialDirectory() const;
    void setDatabaseMaterialDirectory(const QString &value);
    QString databaseParameterDirectory() const;
    void setDatabaseParameterDirectory(const QString &value);
    QString databaseProfileDirectory() const;
    // Spelled without the final e, like its key, and counterpart of databaseProfileDirectory(); a
    // search for one spelling misses the other.
    void setDatabaseProfilDirectory(const QString &value);
    QString databaseToolDirectory() const;
    void setDatabaseToolDirectory(const QString &value);
    QString distributionDirectory() const;
    void setDistributionDirectory(const QString &value);
    QString logfileDirectory() const;
    void setLogfileDirectory(const QString &value);
    QString systemDirectory() const;
    void setSystemDirectory(const QString &value);
    QString remoteControlDirectory() const;
    void setRemotecontrolDirectory(const QString &value);
    QString remoteControlDownloadDirectory() const;
    void setRemotecontrolDownloadDirectory(const QString &value);
    QString assetsDirectory() const;
    void setAssetsDirectory(const QString &value);
    bool remoteControlInstalled() const;
    void setRemoteControlInstalled(bool value);
    QString machineDll() const;
    void setmachineDll(const QString &value);
    // Returns a plain int while setRole() takes the enum, so passing a role back needs a cast. The
    // number comes from an editable file and need not be one of the enumerators; check it before
    // casting.
    int role() const;
    void setRole(dx_core::UserRole::USER_ROLE value);
    bool isSupervisorOrDeveloper() const;
    QString logfileLevel() const;
    void setLogfileLevel(const QString &value);
    QString pwdDeveloper() const;
    void setPwdDeveloper(const QString &value);
    QString pwdSupport() const;
    void setPwdSupport(const QString &value);
    QString pwdUser() const;
    void setPwdUser(const QString &value);
    bool configDone() const;
    void setConfigDone(bool value);
    QString configNetworkMountPoint() const;
    void setConfigNetworkMountPoint(const QString &value);
    // In an ini file QSettings separates list entries with commas. A list of one entry reads back
    // as a plain string, which QVariant::toStringList() turns into a list of one again; reading it
    // with toList() would lose the entry.
    QStringList configNetworkDrives() const;
    void setConfigNetworkDrives(const QStringList &value);
    QString secureStoragePwdHash() const;
    void setSecureStoragePwdHash(const QString &value);
    QString secureStorageIvHash() const;
    void setSecureStorageIvHash(const QString &value);
    // An empty text removes the key.
    QString secureStoragePendingIv() const;
    // Order for replacing the store: record the pending value, put the new file in place, take
    // over its IV as the current one, then clear the pending value with an empty text. If the
    // program stops in between, the checksum tells whether the file in place is the one the
    // pending IV belongs to.
    void setSecureStoragePendingIv(const QString &value);
    // Several SSIDs travel in one text rather than in a QStringList, so the code that joins them
    // and the code that splits them must agree on the format.
    QString wifiKnownSsids() const;
    void setWifiKnownSsids(const QString &value);
    QString wifiLastConnectedSsid() const;
    void setWifiLastConnectedSsid(const QString &value);
    bool ipV4MethodAuto() const;
    void setIpV4MethodAuto(bool value);
    QString ipV4Addresses() const;
    // Takes its argument by value, so the body can rework its own copy without touching the
    // caller's text.
    void setIpV4Addresses(QString value);
    QString configProfiltype() const;
    void setConfigProfiltype(const QString &value);
    QString configMaterialtype() const;
    void setConfigMaterialtype(const QString &value);
    bool databaseInitLanguage() const;
    void setdatabaseInitLanguage(bool value);
    bool databaseInitMaterial() const;
    void setdatabaseInitMaterial(bool value);
    bool databaseInitParameter() const;
    void setdatabaseInitParameter(bool value);
    bool databaseInitProfile() const;
    void setdatabaseInitProfile(bool value);
    bool databaseInitTool() const;
    void setdatabaseInitTool(bool value);
    int commDelayDiagnose() const;
    void setCommDelayDiagnose(int value);
    int commDelayHand() const;
    void setCommDelayHand(int value);
    int commDelayIdle() const;
    void setCommDelayIdle(int value);
    int commDelayProcess() const;
    void setCommDelayProcess(int value);
    int commDelayReference() const;
    void setCommDelayReference(int value);
    QString machineIp() const;
    void setMachineIp(const QString &value);
    // Numbers are kept as text with a decimal point whatever the user's locale: 12.5 is stored as
    // 12.5. A hand-typed 12,5 is read by QSettings as a list of two texts, 12 and 5, and not as a
    // number.
    double defaultLength() const;
    void setDefaultLength(double value);
    double defaultPrecut() const;
    void setDefaultPrecut(double value);
    QString easyModeLastBendJobName() const;
    void setEasyModeLastBendJobName(const QString &value);
    // Only the id is kept, not the job, so the job may have been deleted since. A QUuid made from
    // empty or malformed text is null; test isNull() before looking the job up.
    QUuid easyModeLastBendJob() const;
    void setEasyModeLastBendJob(const QUuid &value);
    QString easyModeLastShearJobName() const;
    void setEasyModeLastShearJobName(const QString &value);
    QUuid easyModeLastShearJob() const;
    void setEasyModeLastShearJob(const QUuid &value);
    QString graphicModeLastBendJobName() const;
    void setGraphicModeLastBendJobName(const QString &value);
    QUuid graphicModeLastBendJob() const;
    void setGraphicModeLastBendJob(const QUuid &value);
    QString startTouchModeLastBendJobName() const;
    void setStartTouchModeLastBendJobName(const QString &value);
    QUuid startTouchModeLastBendJob() const;
    void setStartTouchModeLastBendJob(const QUuid &value);
    double snapLength() const;
    void setSnapLength(double value);
    double snapAngle() const;
    void setSnapAngle(double value);
    int snapSegmentCount() const;
    void setSnapSegmentCount(int value);
    bool serviceRemoteControl() const;
    void setServiceRemoteControl(bool value);
    // The number ties an address to its label: Url1 belongs with Url1Name, and so on up to 4.
    // Moving an entry to another slot means writing both.
    QString serviceBrowserUrl1() const;
    void setServiceBrowserUrl1(const QString &value);
    QString serviceBrowserUrl1Name() const;
    void setServiceBrowserUrl1Name(const QString &value);
    QString serviceBrowserUrl2() const;
    void setServiceBrowserUrl2(const QString &value);
    QString serviceBrowserUrl2Name() const;
    void setServiceBrowserUrl2Name(const QString &value);
    QString serviceBrowserUrl3() const;
    void setServiceBrowserUrl3(const QString &value);
    QString serviceBrowserUrl3Name() const;
    void setServiceBrowserUrl3Name(const QString &value);
    QString serviceBrowserUrl4() const;
    void setServiceBrowserUrl4(const QString &value);
    QString serviceBrowserUrl4Name() const;
    void setServiceBrowserUrl4Name(const QString &value);
    QString currentBendingBeam() const;
    void setCurrentBendingBeam(const QString &value);
    QString currentBendingBeamTool() const;
    void setCurrentBendingBeamTool(const QString &value);
    QString currentClampBeam() const;
    void setCurrentClampBeam(const QString &value);
    QString currentClampBeamTool() const;
    void setCurrentClampBeamTool(const QString &value);
    QString currentLowerBeam() const;
    void setCurrentLowerBeam(const QString &value);
    QString currentLowerBeamTool() const;
    void setCurrentLowerBeamTool(const QString &value);
    int unitsystem() const;
    void setUnitSystem(int value);
    bool clock() const;
    void setClock(bool value);
    int timeFormat() const;
    void setTimeFormat(int value);
    bool timeSynch() const;
    void setTimeSynch(bool value);
    QLocale locale() const;
    void setLocale(const QLocale &value);
    QUuid lastProfileFolder() const;
    // Returns a bool where most setters return nothing, and without [[nodiscard]] the compiler
    // stays silent if a caller drops it.
    bool setLastProfileFolder(const QUuid &value);
    QUuid lastSelectedMaterial() const;
    bool setLastSelectedMaterial(const QUuid &value);
    QUuid lastSelectedMaterialCategory() const;
    bool setLastSelectedMaterialCategory(const QUuid &value);
    // Whole numbers only, unlike snapAngle(): a double given to the setter is cut, so 7.5 arrives
    // as 7.
    int pinchRotateSnapAngle() const;
    bool setPinchRotateSnapAngle(int value);
    double gridSpacing() const;
    void setGridSpacing(double value);
    double precutOffsetRounding() const;
    void setPrecutOffsetRounding(double value);
    bool jobDataExportEnabled() const;
    bool setJobDataExportEnabled(bool value);
    QString jobDataExportDirectory() const;
    bool setJobDataExportDirectory(const QString &value);
    bool hemInOneLineEnabled() const;
    bool setHemInOneLineEnabled(bool value);
    QString manualPathCircuitDiagram() const;
    bool setManualPathCircuitDiagram(const QString &value);
    QString manualPathMachine() const;
    bool setManualPathMachine(const QString &value);
    QString manualPathPavrik() const;
    bool setManualPathPavrik(const QString &value);
    bool isParameterMismatchDialogEnabled() const;
    void setParameterMismatchDialogEnabled(bool value);
    // This is source text for a derivation, not the finished key. Whoever writes the hand-over
    // file and whoever reads it need the same key and IV texts; changing them makes a file written
    // earlier unreadable.
    QString secureStorageSudoPwdKey() const;
    void setSecureStorageSudoPwdKey(const QString &value);
    QString secureStorageSudoPwdIv() const;
    void setSecureStorageSudoPwdIv(const QString &value);

    // A default-constructed QDateTime is invalid, which lets the body tell an omitted end from a
    // given one. The result is text for display, not a value to calculate with.
    QString timeSinceApplicationStart(const QDateTime &end = QDateTime()) const;
    QString controllerDirectory() const;
    // A QFileInfo can describe a file that does not exist, so check exists() before opening. It
    // also caches what it has read; after the file changes, call refresh() or fetch a new one.
    QFileInfo parameterXmlFileInfo() const;
    // Both halves are QString, so swapping first and second compiles without a warning.
    QPair<QString, QString> correspondingBeamAndTool(const QString &name) const;

    // The return value is the only sign of failure, since there is no reason parameter as in
    // importIniFile().
    [[nodiscard]] bool exportIniFile(const QString &targetPath);
    // Takes the program's own settings from another installation's file:
    // read as text, only known keys with values of their type, never this
    // installation's passwords, secure-storage values, folders or session;
    // then the live file is replaced in one step. A refused import changes
    // nothing and, when reason is given, says why there.
    [[nodiscard]] bool importIniFile(const QString &sourcePath, QString *reason = nullptr);
    void reset();

    // Role passwords. A hash is hashedPassword(passwordSalt(role) + password).
    // The default hashes are provisioned by the installation; none is built
    // in, and an empty one matches no password.
    static QByteArray hashedPassword(const QString &text);
    // Depends on the role alone and goes in front of the password: salt "ab" and password "cd"
    // give the hash of "abcd". Changing a salt or the order makes the hashes already stored and
    // provisioned match nothing.
    static QString passwordSalt(dx_core::UserRole::USER_ROLE role);
    QString defaultPwdDeveloper() const;
    // Meant for provisioning: the value is a hash for the matching role's salt, not the password.
    // It has no effect on a role whose password was changed, because the stored hash then decides.
    void setDefaultPwdDeveloper(const QString &value);
    QString defaultPwdSupport() const;
    void setDefaultPwdSupport(const QString &value);
    QString defaultPwdUser() const;
    void setDefaultPwdUser(const QString &value);
    // Whether the password opens the role: its stored hash once the role's
    // password was changed, its default hash only as long as it never was.
    bool isPasswordAccepted(dx_core::UserRole::USER_ROLE role, const QString &password) const;

private:
    // Static, so a constructor may call it while still working out the path for its QSettings
    // base; calling a non-static member before the base exists is undefined behaviour.
    static QString configurationFolder();
    static QString homeFolder();
    static QString applicationFolder();
    QVariantMap provisionedPasswords() const;
    // Counterpart of provisionedPasswords(). Take that snapshot before keys are removed and hand
    // it in afterwards; taken later, it would find nothing. With no default hash built in, losing
    // these values would leave a role whose password was never changed without any password that
    // opens it.
    void restoreProvisionedPasswords(const QVariantMap &provisioned);
};
