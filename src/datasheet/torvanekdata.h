#pragma once

#include <QDomElement>
#include <QList>
#include <QPair>
#include <QMap>
#include <QString>

class ParameterContainer;

namespace diagnose {
class DiagnosticInfo;
}

// The texts that describe one machine on its data sheet, one per data tag,
// gathered from the parameters, the machine's catalogue record, the
// operator's inputs, the controller's diagnostic info and the software
// versions. A value: every holder works on its own copy, and the record never
// reads a file or asks the machine itself.
class TorvanekData
{
public:
    // BB the bending beam, CB the clamping beam, BG the back gauge; ADJ the
    // adjustment drive of a beam or of the pivot point.
    enum DataTag : int {
        MACHINE_TYPE = 0,
        MACHINE_NO,
        CIRCUIT_DIAGRAM_NO,
        YEAR_OF_MANUFACTURE,
        TEST_NO,
        BACKGAUGE,
        ROLLER_SHEAR,
        UL_LABEL_NO,
        OPERATING_VOLTAGE,
        CONTROL_VOLTAGE,
        RATED_CURRENT,
        ASSEMBLY,
        ASSEMBLY_STEP_1,
        ASSEMBLY_STEP_2,
        ASSEMBLY_STEP_3,
        ASSEMBLY_STEP_4,
        ASSEMBLY_ENGINE_BB_CB,
        ASSEMBLY_ENGINE_BG,
        XML_VERSION,
        SUPPLY_FUSE,
        USABLE_LENGTH,
        WEIGHT,
        BENDING_CAPACITY_STEEL,
        BENDING_CAPACITY_ALUMINIUM,
        HMI_TYPE,
        HMI_SERIAL_NO,
        HMI_SOFTWARE,
        CONTROLLER_TYPE,
        CONTROLLER_NO,
        CONTROLLER_SOFTWARE,
        SAFETY_CONTROLLER_TYPE,
        SAFETY_CONTROLLER_NO,
        SAFETY_CONTROLLER_SOFTWARE,
        MODULE_1_TYPE,
        MODULE_1_NO,
        MODULE_2_TYPE,
        MODULE_2_NO,
        MODULE_3_TYPE,
        MODULE_3_NO,
        MODULE_4_TYPE,
        MODULE_4_NO,
        MODULE_5_TYPE,
        MODULE_5_NO,
        MODULE_6_TYPE,
        MODULE_6_NO,
        MODULE_7_TYPE,
        MODULE_7_NO,

        BB_LEFT_ENGINE_TYPE = 47,
        BB_LEFT_ENGINE_POWER,
        BB_LEFT_ENGINE_SPEED,
        BB_LEFT_ENGINE_NO,
        BB_LEFT_ENCODER_TYPE,
        BB_LEFT_ENCODER_NO,
        BB_LEFT_DRIVE_TYPE,
        BB_LEFT_DRIVE_NO,
        BB_LEFT_DRIVE_SOFTWARE,

        BB_RIGHT_ENGINE_TYPE = 56,
        BB_RIGHT_ENGINE_POWER,
        BB_RIGHT_ENGINE_SPEED,
        BB_RIGHT_ENGINE_NO,
        BB_RIGHT_ENCODER_TYPE,
        BB_RIGHT_ENCODER_NO,
        BB_RIGHT_DRIVE_TYPE,
        BB_RIGHT_DRIVE_NO,
        BB_RIGHT_DRIVE_SOFTWARE,

        CB_LEFT_ENGINE_TYPE = 65,
        CB_LEFT_ENGINE_POWER,
        CB_LEFT_ENGINE_SPEED,
        CB_LEFT_ENGINE_NO,
        CB_LEFT_ENCODER_TYPE,
        CB_LEFT_ENCODER_NO,
        CB_LEFT_DRIVE_TYPE,
        CB_LEFT_DRIVE_NO,
        CB_LEFT_DRIVE_SOFTWARE,

        CB_RIGHT_ENGINE_TYPE = 74,
        CB_RIGHT_ENGINE_POWER,
        CB_RIGHT_ENGINE_SPEED,
        CB_RIGHT_ENGINE_NO,
        CB_RIGHT_ENCODER_TYPE,
        CB_RIGHT_ENCODER_NO,
        CB_RIGHT_DRIVE_TYPE,
        CB_RIGHT_DRIVE_NO,
        CB_RIGHT_DRIVE_SOFTWARE,

        BG_LEFT_ENGINE_TYPE = 83,
        BG_LEFT_ENGINE_POWER,
        BG_LEFT_ENGINE_SPEED,
        BG_LEFT_ENGINE_NO,
        BG_LEFT_DRIVE_TYPE,
        BG_LEFT_DRIVE_NO,
        BG_LEFT_DRIVE_SOFTWARE,

        BG_RIGHT_ENGINE_TYPE = 90,
        BG_RIGHT_ENGINE_POWER,
        BG_RIGHT_ENGINE_SPEED,
        BG_RIGHT_ENGINE_NO,
        BG_RIGHT_DRIVE_TYPE,
        BG_RIGHT_DRIVE_NO,
        BG_RIGHT_DRIVE_SOFTWARE,

        PIVOT_ADJ_LEFT_ENGINE_TYPE = 97,
        PIVOT_ADJ_LEFT_ENGINE_POWER,
        PIVOT_ADJ_LEFT_ENGINE_SPEED,
        PIVOT_ADJ_LEFT_ENGINE_NO,

        PIVOT_ADJ_RIGHT_ENGINE_TYPE = 101,
        PIVOT_ADJ_RIGHT_ENGINE_POWER,
        PIVOT_ADJ_RIGHT_ENGINE_SPEED,
        PIVOT_ADJ_RIGHT_ENGINE_NO,

        BB_ADJ_LEFT_ENGINE_TYPE = 105,
        BB_ADJ_LEFT_ENGINE_POWER,
        BB_ADJ_LEFT_ENGINE_SPEED,
        BB_ADJ_LEFT_ENGINE_NO,

        BB_ADJ_RIGHT_ENGINE_TYPE = 109,
        BB_ADJ_RIGHT_ENGINE_POWER,
        BB_ADJ_RIGHT_ENGINE_SPEED,
        BB_ADJ_RIGHT_ENGINE_NO,

        CB_ADJ_LEFT_ENGINE_TYPE = 113,
        CB_ADJ_LEFT_ENGINE_POWER,
        CB_ADJ_LEFT_ENGINE_SPEED,
        CB_ADJ_LEFT_ENGINE_NO,

        CB_ADJ_RIGHT_ENGINE_TYPE = 117,
        CB_ADJ_RIGHT_ENGINE_POWER,
        CB_ADJ_RIGHT_ENGINE_SPEED,
        CB_ADJ_RIGHT_ENGINE_NO,

        ADDITIONAL_INFO_1 = 121,
        ADDITIONAL_INFO_2 = 122,
    };

    TorvanekData();
    // Parameters, catalogue record and its version, the operator's inputs,
    // diagnostic info, controller and safety-controller software.
    TorvanekData(ParameterContainer parameters, QDomElement record, QString xmlVersion,
                 QMap<QString, QString> inputs, diagnose::DiagnosticInfo info,
                 QString controllerSoftware, QString safetyControllerSoftware);
    TorvanekData(const TorvanekData &other);
    TorvanekData &operator=(const TorvanekData &other);
    TorvanekData &operator=(TorvanekData &&other) noexcept;
    ~TorvanekData();

    // The operator's inputs: each input key with the tag it fills, in the
    // order of the input form.
    static QList<QPair<QString, DataTag>> inputKeys();

    // An empty text for a tag never written; reading never inserts.
    QString at(DataTag tag) const;
    void set(DataTag tag, QString text);

    // Each rewrites the tags of one source and leaves the others alone.
    void setInputData(QMap<QString, QString> inputs);
    void setXmlData(QDomElement record, QString xmlVersion);
    void setParameterData(ParameterContainer parameters);
    void setDiagnosticData(diagnose::DiagnosticInfo info);
    void setControlerFwData(QString controllerSoftware, QString safetyControllerSoftware);

    bool hasCbRightDrive() const { return _hasCbRightDrive; }
    bool hasBbRightDrive() const { return _hasBbRightDrive; }
    bool hasBgRightDrive() const { return _hasBgRightDrive; }

private:
    void assignInputData(const QMap<QString, QString> &inputs);
    void assignXmlData(const QDomElement &record, const QString &xmlVersion);
    void assignParameterData(const ParameterContainer &parameters);
    void assignDiagnosticData(const diagnose::DiagnosticInfo &info);
    void assignControlerFwData(const QString &controllerSoftware,
                               const QString &safetyControllerSoftware);

    QMap<int, QString> _texts;
    bool _hasCbRightDrive = false;
    bool _hasBbRightDrive = false;
    bool _hasBgRightDrive = false;
};
