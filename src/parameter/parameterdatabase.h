/*
 * Declares the parameter store behind the IParameterPersistentStorage interface, along with the
 * steps that bring its file up to date. Creating an object opens the file and makes sure the table
 * exists, unless the file is newer than supported, in which case it is closed again. After that,
 * checkDatabaseVersion is to be called once the receiver of parameterInitializationRequested is
 * connected, since that call may emit the signal. The receiver writes its parameters through the
 * setters and then calls finalizeUpdateSchemaVersion, which ends the migration. The static members
 * hold the table layout and a name constant for each listed parameter number.
 */
#pragma once

#include "core/database.h"
#include "core/schemafit.h"
#include "parameter/iparameterpersistentstorage.h"

#include <QObject>
#include <QStringList>

/**
 * The SQLite store of the machine parameters: one row per number in the table
 * PARAMETERS of the file "ParameterDb". It owns the schema version of that
 * file; an older schema is migrated in a handshake with the first-run
 * configuration screen, which re-initialises the parameters between the two
 * halves of the migration.
 */
class ParameterDatabase : public QObject, public IParameterPersistentStorage
{
    Q_OBJECT

public:
    // The parent is ignored and the object is created without one, so whoever creates it also has
    // to delete it.
    explicit ParameterDatabase(QObject *parent = nullptr);
    ~ParameterDatabase() override;

    // Reopens the database, creates the table if it is missing and rebuilds the headings. It
    // writes no parameter rows itself.
    void factoryReset() override;
    void closeConnection() override;
    // Counterpart of closeConnection. It neither creates the table nor checks the version.
    void openConnection() override;
    // Returns false for an empty name or one that no row stores, and then leaves the descriptor as
    // it was.
    bool parameter(const QString &name, ParameterDescriptor &descriptor) const override;
    // Returns false if no row has this number. The number is a double, so 903 and 903.4 would be
    // two different rows.
    bool parameter(const double &number, ParameterDescriptor &descriptor) const override;
    // Returns an empty container if the table has no rows.
    ParameterContainer parameters() const override;
    // One heading per column in table order, with an empty string for the type column. The list
    // stays empty after a newer file was refused, until the headings are built by another call.
    QList<QString> columnNames() const override;
    // Returns false if the table is missing or if the insert or the commit fails. While a
    // migration is open, true means the row is part of that migration and becomes permanent with
    // its commit.
    [[nodiscard]] bool setParameter(const ParameterDescriptor &descriptor) override;
    // One transaction for the whole set: a set costs one commit, not one per
    // parameter.
    [[nodiscard]] bool setParameters(const QList<ParameterDescriptor> &descriptors) override;
    // To be called after a change of language, since the headings are stored already translated.
    // Parameter names need no such call, because they are looked up at each read.
    void translateColumnNames() override;

    // May emit parameterInitializationRequested before it returns, or queue the end of the
    // program, so connections have to be in place first.
    void checkDatabaseVersion();
    QString parameterName(double number) const;

    // The name of a parameter number in the current language; "Unknown
    // parameter" for a number without a name.
    static QString nameOf(double number);

    // Raising this sends files of the present version through the migration too. That migration
    // copies six columns and sets each lock to false, and schemaOf drops the lock column for every
    // lower version, so both have to be adapted along with it.
    static constexpr int SUPPORTED_SCHEMA_VERSION = 4;
    // Whether a file of that schema version can become this store's file:
    // every older one is migrated.
    static SchemaFit schemaFit(int version);
    // The tables and columns this store reads from a file of that schema
    // version (one it opens or migrates), each as that version left it.
    static SchemaTables schemaOf(int version);
    // True when the file's schema is newer than this program understands.
    bool newerThanSupported() const;

    // Also the base of the name the old table carries during a migration, PARAMETERS_old.
    static const QString _parameters;
    // The primary key of the table, and so the column that decides which row a write replaces.
    static const QString _mNo;
    static const QString _mName;
    static const QString _mValue;
    static const QString _mMin;
    static const QString _mMax;
    static const QString _mType;
    // The one column that a table older than version 4 does not have.
    static const QString _mValueLocked;
    // The order is a contract: the CREATE TABLE statement, the values of each written row, the
    // positions used for reading and the headings all follow it. A change here has to be made in
    // each of those places together.
    static const QStringList _mColumns;

    // One constant per parameter number, with the number after the P. The numbers have gaps, for
    // example from 103 to 105, so code must not count through them. As static members that are not
    // inline, they need a definition outside the class, and static objects in other source files
    // must not rely on them being initialised already.
    static const QString _P101_ReferencePoint;
    static const QString _P102_MaximumBendingAngle;
    static const QString _P103_VManual;
    static const QString _P105_SpeedAutomatic;
    static const QString _P107_AutomaticPowermode;
    static const QString _P108_VPowermode;
    static const QString _P109_Direction;
    static const QString _P110_Acceleration;
    static const QString _P111_Deceleration;
    static const QString _P112_ResidenceTime;
    static const QString _P115_ZeroPointTolerance;
    static const QString _P121_MinimumEngineSpeed;
    static const QString _P125_EncoderResolution;
    static const QString _P126_OutputSpeedTransmission;
    static const QString _P127_OutputSpeedGear;
    static const QString _P128_NominalEngineSpeed;
    static const QString _P129_MaximumEningeSpeed;
    static const QString _P130_IncrementsPerMmotorRotation;
    static const QString _P132_DeadTime;
    static const QString _P135_Tjerk;
    static const QString _P136_VKV;
    static const QString _P137_VVU;
    static const QString _P138_ContouringTolerance;
    static const QString _P139_PositioningTolerance;
    static const QString _P145_DirectionOfReferencing;
    static const QString _P149_LongTermTest;
    static const QString _P201_ReferencePointLeft;
    static const QString _P202_ReferencePointRight;
    static const QString _P203_MinimumPosition;
    static const QString _P204_MaximumPosition;
    static const QString _P205_VManual;
    static const QString _P206_SpeedAutomatic;
    static const QString _P207_Direction;
    static const QString _P208_Timeout;
    static const QString _P209_DynamicBendingBeamLowering;
    static const QString _P210_MaximumEningeSpeed;
    static const QString _P211_NominalEngineSpeed;
    static const QString _P212_IncrementsPerMmotorRotation;
    static const QString _P213_OutputSpeedGear;
    static const QString _P214_OutputSpeedTransmission;
    static const QString _P215_SpindlePitch;
    static const QString _P217_PowerOnTolerance;
    static const QString _P218_ContouringTolerance;
    static const QString _P220_ControlActive;
    static const QString _P301_ReferencePoint;
    static const QString _P302_MaximumHeight;
    static const QString _P303_SafetyStop;
    static const QString _P304_AutomaticUp;
    static const QString _P305_HemgapUp;
    static const QString _P306_AngleForAutomaticCBClearance;
    static const QString _P307_VManual;
    static const QString _P309_SpeedAutomatic;
    static const QString _P310_MaximumEningeSpeed;
    static const QString _P311_NominalEngineSpeed;
    static const QString _P312_OutputSpeedGear;
    static const QString _P313_OutputSpeedTransmission;
    static const QString _P314_DrillingHoleDistance;
    static const QString _P315_EccentricLiftingRange;
    static const QString _P316_EccentricPivotOffset;
    static const QString _P317_EccentricOffset;
    static const QString _P318_EncoderResolution;
    static const QString _P319_SpindlePitch;
    static const QString _P320_IncrementsPerMotorRotation;
    static const QString _P321_MinimumSpeed;
    static const QString _P322_Direction;
    static const QString _P323_Acceleration;
    static const QString _P324_Deceleration;
    static const QString _P325_ToolHeight;
    static const QString _P331_Monitoring15mmDown;
    static const QString _P332_DeadTime;
    static const QString _P333_SafetyClosingSpeed;
    static const QString _P334_Monitoring15mmUp;
    static const QString _P335_Tjerk;
    static const QString _P336_VKV;
    static const QString _P337_VVU;
    static const QString _P338_ContouringTolerance;
    static const QString _P339_PositioningTolerance;
    static const QString _P340_BasicValue;
    static const QString _P341_ClampingPressure;
    static const QString _P345_DirectionOfReferecing;
    static const QString _P349_LongTermTest;
    static const QString _P401_ReferencePointLeft;
    static const QString _P402_ReferencePointRight;
    static const QString _P403_MinimumPosition;
    static const QString _P404_MaximumPosition;
    static const QString _P405_VManual;
    static const QString _P406_SpeedAutomatic;
    static const QString _P407_Direction;
    static const QString _P408_Timeout;
    static const QString _P410_MaximumEningeSpeed;
    static const QString _P411_NominalEngineSpeed;
    static const QString _P412_EncoderResolution;
    static const QString _P413_OutputSpeedGear;
    static const QString _P414_OutputSpeedTransmission;
    static const QString _P415_SpindlePitch;
    static const QString _P417_PowerOnTolerance;
    static const QString _P418_ContouringTolerance;
    static const QString _P420_UpperBeamAdjustmentForHem;
    static const QString _P501_ReferencePointLeft;
    static const QString _P502_MaximumInputLength;
    static const QString _P503_SoftwareLimitSwitchFront;
    static const QString _P504_ReferencePointRight;
    static const QString _P505_SoftwareLimitSwitchRear;
    static const QString _P506_MoveBack;
    static const QString _P507_VManual;
    static const QString _P510_MaximumTravelDistance;
    static const QString _P511_SpeedAutomatic;
    static const QString _P513_Direction;
    static const QString _P514_Acceleration;
    static const QString _P515_Deceleration;
    static const QString _P520_BackgaugeOff;
    static const QString _P521_MinimumEngineSpeed;
    static const QString _P523_MaximumEngineSpeed;
    static const QString _P524_NominalEngineSpeed;
    static const QString _P525_EncoderResolution;
    static const QString _P526_OutputSpeedGear;
    static const QString _P527_OutputSpeedTransmission;
    static const QString _P528_SpindlePitchLeft;
    static const QString _P529_IncrementsPerMotorRotation;
    static const QString _P530_BGHeightTop;
    static const QString _P531_BGHeightBottom;
    static const QString _P532_DeadTime;
    static const QString _P533_SpindlePitchRight;
    static const QString _P540_DistanceStopSpindleMiddleLeft;
    static const QString _P541_DistanceStopSpindleMiddleRight;
    static const QString _P542_DistanceSpindleMiddle;
    static const QString _P543_MaximumBackgaugeOffset;
    static const QString _P545_DirectionOfReferencing;
    static const QString _P549_LongTermTest;
    static const QString _P551_BackgaugeType;
    static const QString _P552_LoweringActive;
    static const QString _P553_SWLimitSwitchNormalForSpecialFinger;
    static const QString _P554_LoweringPoint;
    static const QString _P555_LoweringManual;
    static const QString _P556_FingerMength;
    static const QString _P561_FingerSpacing12;
    static const QString _P562_FingerSpacing23;
    static const QString _P563_FingerSpacing34;
    static const QString _P564_FingerSpacing45;
    static const QString _P565_FingerSpacing56;
    static const QString _P570_FingerSelected;
    static const QString _P571_SpecialFingerDifference;
    static const QString _P901_AutomaticEmergencyStop;
    static const QString _P902_EnableStamping;
    // 903 is a bit word: its value combines several switches in one number, as ParameterConverter
    // builds it from the rows 903.1 to 903.17.
    static const QString _P903_Configuration;
    static const QString _P904_MachineType;
    static const QString _P905_ShearInstalled;
    static const QString _P906_BendingEdgeOffset;
    static const QString _P907_MachineLength;
    static const QString _P908_MachineNumber;
    static const QString _P909_YearOfManufacture;
    static const QString _P910_BendingBeamPivot;
    static const QString _P911_ConnectionVoltage;
    static const QString _P912_MachineTimeout;
    static const QString _P913_BackgaugeSpindleBeltType;
    static const QString _P914_TaperedBackgauge;
    static const QString _P915_Neutralplane;
    static const QString _P916_KFactor;
    static const QString _P917_LightBarrierInstalled;
    static const QString _P918_MachineConfiguration;
    static const QString _P919_BackgaugeConfiguration;
    static const QString _P920_Clearance;
    static const QString _P921_ClearanceHems;
    static const QString _P922_SetupModeLightBarrier;
    static const QString _P923_SidestandOffset;
    static const QString _P925_SequenceDiagnosis;
    // Also a bit word, built by ParameterConverter from the twelve rows 930.1 to 930.12.
    static const QString _P930_ElectricAxisConfiguration;
    static const QString _P931_KT52Upgrade;
    static const QString _P932_ZEM30Upgrade;
    static const QString _P949_ExhibitionMode;
    static const QString _P950_Version;
    // Names for single entries of 903, with the entry in the last two digits. They run from 01
    // straight to 03 and then on to 18; there is no 02.
    static const QString _P90301_SafetySwitch15mm;
    static const QString _P90303_LimitSwitchBBBottom;
    static const QString _P90304_ReferenceSwitchBGLeft;
    static const QString _P90305_ReferenceSwitchBGRight;
    static const QString _P90306_LimitSwitchBGBottom;
    static const QString _P90307_PushButtonBGForwards;
    static const QString _P90308_PushButtonBGBackwards;
    static const QString _P90309_PushButtonBGFast;
    static const QString _P90310_KeySwitchMachineOn;
    static const QString _P90311_PushButtonReset;
    static const QString _P90312_LimitSwitchShear;
    static const QString _P90313_Pedal1CBClose;
    static const QString _P90314_Pedal1BBOpen;
    static const QString _P90315_Pedal1CBOpen;
    static const QString _P90316_Pedal2CBClose;
    static const QString _P90317_Pedal2BBOpen;
    static const QString _P90318_Pedal2CBOpen;
    // Names for single entries of 930, 01 to 12 without a gap, which matches the twelve
    // sub-numbers the converter accepts for 930.
    static const QString _P93001_ElectricAxisConfigurationCBLeft;
    static const QString _P93002_ElectricAxisConfigurationCBRight;
    static const QString _P93003_ElectricAxisConfigurationCBAdjustmentLeft;
    static const QString _P93004_ElectricAxisConfigurationCBAdjustmentRight;
    static const QString _P93005_ElectricAxisConfigurationBBLeft;
    static const QString _P93006_ElectricAxisConfigurationBBRight;
    static const QString _P93007_ElectricAxisConfigurationBBAdjustmentLeft;
    static const QString _P93008_ElectricAxisConfigurationBBAdjustmentRight;
    static const QString _P93009_ElectricAxisConfigurationBGLeft;
    static const QString _P93010_ElectricAxisConfigurationBGRight;
    static const QString _P93011_ElectricAxisConfigurationPivotAdjustmentLeft;
    static const QString _P93012_ElectricAxisConfigurationPivotAdjustmentRight;

signals:
    // Emitted in the middle of a migration, after the old rows were copied and with the
    // transaction still open. The receiver has to see to it that finalizeUpdateSchemaVersion is
    // called, or nothing of the migration is committed.
    void parameterInitializationRequested();
    // Emitted at the end of finalizeUpdateSchemaVersion, after the version was set and foreign
    // keys were switched back on; if either statement fails, it is not emitted.
    void schemaVersionUpdateFinished();

public slots:
    // Ends the migration that checkDatabaseVersion began. It drops the old table, so that table's
    // rows can no longer be read afterwards.
    void finalizeUpdateSchemaVersion();

private:
    // True means that the table exists, whether it was created now or was there before.
    bool createParameterTable();
    [[nodiscard]] bool insertIntoParametersTable(const ParameterDescriptor &descriptor);
    // Writes the descriptors as one unit: in a transaction of their own, or
    // in a savepoint while a migration holds the transaction open.
    [[nodiscard]] bool writeTogether(const QList<ParameterDescriptor> &descriptors);
    [[nodiscard]] bool renameDbTable(const QString &from, const QString &to);
    // Returns -1 if the version cannot be read; callers have to tell this apart from a real, older
    // version.
    int querySchemaVersion() const;
    [[nodiscard]] bool updateSchemaVersionTo(int version);
    void prepareUpdateSchemaVersion();
    void setColumnNames();
    // Passes on the success of the statement. Logging happens in the access object, so callers add
    // a message only where they know more about the step that failed.
    bool executeQueryAndLogIfFailed(const QString &statement);
    void logMigrationFailed() const;

    // Shared by both halves of the migration: the first renames the table with it and the second
    // drops the table under that name, so they have to agree.
    const QString _oldSuffix = QStringLiteral("_old");
    database::Database _database;
    // A cache of the translated headings, filled by setColumnNames.
    QStringList _columnNames;
    // True between the two halves of a migration, while its transaction is
    // open: single writes then nest in a savepoint instead of a transaction.
    bool _migrationOpen = false;
    // Set once in the constructor. While it is true, checkDatabaseVersion uses the stored version,
    // because the connection was closed.
    bool _newerThanSupported = false;
    // The version read when the file was opened; it is not updated by a migration, so it tells
    // what the file was then, not what it is now.
    int _fileSchemaVersion = -1;
};
