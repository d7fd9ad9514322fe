#pragma once

#include "datasheet/torvanekdata.h"
#include "diagnose/diagnosticinfo.h"
#include "parameter/parametercontainer.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QMap>
#include <QString>

#include <optional>

namespace machine {
class MachineNodeBase;
}

// The data sheet of one machine behind its input form: keeps the record for
// the form's whole life, fills it from the parameters, the catalogue, the
// operator's inputs and the machine node, refreshes single sources when the
// form is shown again, names the file and writes it. Holds no widgets, so the
// form stays a thin view over it.
class DataSheetAssembly
{
    Q_DECLARE_TR_FUNCTIONS(DataSheetAssembly)

public:
    // What says for which machine the catalogue record was read.
    struct MachineIdentity
    {
        QString typeText;   // "KOR"
        QString lengthText; // nominal length / 10: "310"
        QString voltageText; // "400V"
        QString machineNo;
        QString year;

    };

    // What the last read of the catalogue found.
    enum class Catalogue {
        NotRead,
        Found,
        NoVoltage, // parameter 911 not set: no file is named by it
        NoFile,    // no catalogue of the voltage, or one that does not parse
        NoRecord   // the catalogue holds no record of the machine
    };

    // Which optional rows of the form a machine has.
    struct DriveRows
    {
        bool cbRight = false;
        bool bbRight = false;
        bool bgRight = false;
        bool cbAdjustment = false;
        bool bbAdjustment = false;
    };

    // Reads the diagnostic and firmware texts from this node.
    explicit DataSheetAssembly(machine::MachineNodeBase &node);
    ~DataSheetAssembly();

    static MachineIdentity identity(const ParameterContainer &parameters);
    // "KOR 310, Nr: 1234, Jahr: 2021"
    static QString infoText(const MachineIdentity &identity);
    // "KOR-310-2021-1234.txt", without language ending.
    static QString bareFileName(const MachineIdentity &identity);
    // Replaces an earlier language ending of a file name or path by the one of
    // the language; running it twice gives the same text as running it once.
    static QString withLanguageEnding(QString text, bool german);
    // The catalogue's control designation of the configured control type.
    static QString controlCode(int controlType);
    static DriveRows driveRows(const ParameterContainer &parameters);
    // Motor numbers come off the type plate as "AB-12345"; the sheet wants
    // the number after the last hyphen for the four beam drive motors.
    static QString inputText(const QString &key, const QString &text);
    // The inputs as the form shows them after the record came back from the
    // data-sheet dialog: the record's input tags, the beam motor numbers cut
    // as inputText does, the voltage without its unit.
    static QMap<QString, QString> inputsFromRecord(const TorvanekData &record);
    // "'TORVANEK' Parameter exported. OK!" or its failure form.
    static QString exportMessage(bool written);

    const TorvanekData &record() const { return _record; }
    void setRecord(const TorvanekData &record) { _record = record; }
    void setInputs(const QMap<QString, QString> &inputs) { _record.setInputData(inputs); }
    bool recordBuilt() const { return _recordBuilt; }

    // The voltage input text ("400V"): from parameter 911 until the
    // operator picks another one, back to the parameter at the next refresh.
    QString voltageText() const { return _identity.voltageText; }
    void setVoltageText(const QString &voltage) { _identity.voltageText = voltage; }
    const MachineIdentity &machineIdentity() const { return _identity; }
    // Takes the machine identity and the voltage of the parameters without
    // reading any source, as the form does when it is built.
    void setMachineIdentity(const ParameterContainer &parameters) { _identity = identity(parameters); }

    // Builds the record from all sources the first time; later calls change
    // nothing. True when it built the record.
    bool buildRecord(const ParameterContainer &parameters, const QMap<QString, QString> &inputs);
    // A new full record from the five sources.
    TorvanekData generateTorvanekData(const ParameterContainer &parameters,
                                      const QMap<QString, QString> &inputs);
    // A show of the form: parameters, diagnostics and firmware always, the
    // catalogue only when the machine identity changed. True when the
    // catalogue was read.
    bool refresh(const ParameterContainer &parameters);

    // The file name of the last refresh, with the ending of the language.
    QString fileName(bool german) const;

    // The catalogue record of the machine identity and the catalogue's
    // version; what it found is kept as catalogue().
    void readMachineXml(QDomElement &record, QString &version);
    Catalogue catalogue() const { return _catalogue; }
    // The catalogue file the voltage names ("maschinen-400V.xml").
    QString catalogueFileName() const;
    diagnose::DiagnosticInfo machineDiagnosticData() const;
    QString machineFwVersion() const;
    QString machineFwStyVersion() const;

    // Writes the sheet to the path: nothing when its file name does not end
    // with ".txt", else whether the whole file was written.
    [[nodiscard]] std::optional<bool> exportSheet(const QString &path,
                                                  const ParameterContainer &parameters,
                                                  const QMap<QString, QString> &inputs,
                                                  bool german);

private:
    machine::MachineNodeBase &_node;
    TorvanekData _record;
    MachineIdentity _identity;
    Catalogue _catalogue = Catalogue::NotRead;
    bool _recordBuilt = false;
};
