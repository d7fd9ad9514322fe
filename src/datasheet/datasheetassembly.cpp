#include "datasheet/datasheetassembly.h"

#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "datasheet/torvanekexporter.h"
#include "datasheet/torvanekmachine.h"
#include "machine/machinenodebase.h"

#include <QStringList>

namespace {

int whole(const ParameterContainer &parameters, double number)
{
    return int(parameters.get(number).getValueAsPrimitiveType());
}

// The motor numbers whose type-plate prefix is cut off; the back gauge and
// the adjustment motors keep theirs.
bool isBeamDriveMotor(const QString &key)
{
    return key == QLatin1String("ow-links-motor-nr") || key == QLatin1String("ow-rechts-motor-nr")
           || key == QLatin1String("bw-links-motor-nr") || key == QLatin1String("bw-rechts-motor-nr");
}

// A controller the link already knows to be gone is not asked: each read
// would wait for the client's time-out on the GUI thread, and the sheet gets
// the same defaults from it as from an empty answer.
bool reachable(const machine::MachineNodeBase &node)
{
    return node.machineOnlineStatus() != machine::MachineNodeBase::OFFLINE;
}

QString versionText(int major, int minor, int patch)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.')
           + QString::number(patch);
}

} // namespace

DataSheetAssembly::DataSheetAssembly(machine::MachineNodeBase &node)
    : _node(node)
{}

DataSheetAssembly::~DataSheetAssembly() = default;

DataSheetAssembly::MachineIdentity DataSheetAssembly::identity(const ParameterContainer &parameters)
{
    using machine::MachineGlobal;
    MachineIdentity identity;
    identity.typeText = MachineGlobal::machineTypeToString(
        MachineGlobal::TYPE(whole(parameters, 904)));
    identity.lengthText = QString::number(
        MachineGlobal::machineLengthInName(whole(parameters, 907)) / 10);
    identity.voltageText = QString::number(whole(parameters, 911)) + QLatin1Char('V');
    identity.machineNo = QString::number(whole(parameters, 908));
    identity.year = QString::number(whole(parameters, 909));
    return identity;
}

QString DataSheetAssembly::infoText(const MachineIdentity &identity)
{
    return identity.typeText + QLatin1Char(' ') + identity.lengthText + QStringLiteral(", Nr: ")
           + identity.machineNo + QStringLiteral(", Jahr: ") + identity.year;
}

QString DataSheetAssembly::bareFileName(const MachineIdentity &identity)
{
    return identity.typeText + QLatin1Char('-') + identity.lengthText + QLatin1Char('-')
           + identity.year + QLatin1Char('-') + identity.machineNo + QStringLiteral(".txt");
}

QString DataSheetAssembly::withLanguageEnding(QString text, bool german)
{
    text.replace(QStringLiteral("-ger."), QStringLiteral("."));
    text.replace(QStringLiteral("-en."), QStringLiteral("."));
    text.replace(QStringLiteral(".txt"), german ? QStringLiteral("-ger.txt") : QStringLiteral("-en.txt"));
    return text;
}

QString DataSheetAssembly::controlCode(int controlType)
{
    switch (controlType) {
    case 0:
        return QStringLiteral("CNC");
    case 1:
        return QStringLiteral("ECT");
    case 2:
        return QStringLiteral("STD");
    default:
        return QString();
    }
}

DataSheetAssembly::DriveRows DataSheetAssembly::driveRows(const ParameterContainer &parameters)
{
    const int bits = whole(parameters, 930);
    const auto set = [bits](int mask) { return (bits & mask) == mask; };
    DriveRows rows;
    rows.cbRight = set(1 << 1);
    rows.bbRight = set(1 << 5);
    rows.bgRight = set(1 << 9);
    // An adjustment drive counts only with both of its bits.
    rows.cbAdjustment = set((1 << 2) | (1 << 3));
    rows.bbAdjustment = set((1 << 6) | (1 << 7));
    return rows;
}

QString DataSheetAssembly::inputText(const QString &key, const QString &text)
{
    if (!isBeamDriveMotor(key))
        return text;
    return text.split(QLatin1Char('-')).constLast();
}

QMap<QString, QString> DataSheetAssembly::inputsFromRecord(const TorvanekData &record)
{
    QMap<QString, QString> inputs;
    const auto keys = TorvanekData::inputKeys();
    for (const auto &key : keys)
        inputs.insert(key.first, inputText(key.first, record.at(key.second)));
    QString &voltage = inputs[QStringLiteral("maschinen-spannung")];
    voltage.chop(1);
    return inputs;
}

QString DataSheetAssembly::exportMessage(bool written)
{
    return written ? tr("'TORVANEK' Parameter exported. OK!")
                   : tr("'TORVANEK' Parameter exported. Failure!");
}

bool DataSheetAssembly::buildRecord(const ParameterContainer &parameters,
                                    const QMap<QString, QString> &inputs)
{
    if (_recordBuilt)
        return false;
    if (_identity.typeText.isEmpty())
        _identity = identity(parameters);
    _record = generateTorvanekData(parameters, inputs);
    _recordBuilt = true;
    return true;
}

TorvanekData DataSheetAssembly::generateTorvanekData(const ParameterContainer &parameters,
                                                     const QMap<QString, QString> &inputs)
{
    const diagnose::DiagnosticInfo info = machineDiagnosticData();
    const QString controller = machineFwVersion();
    const QString safetyController = machineFwStyVersion();
    QDomElement catalogueRecord;
    QString version;
    readMachineXml(catalogueRecord, version);
    return TorvanekData(parameters, catalogueRecord, version, inputs, info, controller,
                        safetyController);
}

bool DataSheetAssembly::refresh(const ParameterContainer &parameters)
{
    _record.setParameterData(parameters);
    const MachineIdentity now = identity(parameters);
    const bool machineChanged = now.typeText != _identity.typeText
                                || now.lengthText != _identity.lengthText
                                || now.voltageText != _identity.voltageText;
    // Number and year only name the file; type, length and voltage choose the
    // catalogue record.
    _identity = now;
    if (machineChanged) {
        QDomElement catalogueRecord;
        QString version;
        readMachineXml(catalogueRecord, version);
        _record.setXmlData(catalogueRecord, version);
    }
    _record.setDiagnosticData(machineDiagnosticData());
    _record.setControlerFwData(machineFwVersion(), machineFwStyVersion());
    return machineChanged;
}

QString DataSheetAssembly::fileName(bool german) const
{
    return withLanguageEnding(bareFileName(_identity), german);
}

void DataSheetAssembly::readMachineXml(QDomElement &record, QString &version)
{
    record = QDomElement();
    version.clear();
    // A freshly configured machine has no supply voltage yet; "maschinen-0V"
    // names no catalogue, and the page says what is missing instead.
    QString volts = _identity.voltageText;
    volts.chop(1);
    if (volts.toInt() <= 0) {
        _catalogue = Catalogue::NoVoltage;
        return;
    }
    const PavrikSettings settings;
    const QString control = controlCode(settings.controlType());
    const QString path =
        TorvanekMachine::catalogueFilePath(settings.distributionDirectory(), _identity.voltageText);
    if (!TorvanekMachine::readFromFile(path, _identity.typeText, _identity.lengthText, control, record,
                                       version))
        _catalogue = Catalogue::NoFile;
    else
        _catalogue = record.isNull() ? Catalogue::NoRecord : Catalogue::Found;
}

QString DataSheetAssembly::catalogueFileName() const
{
    return TorvanekMachine::catalogueFilePath(QString(), _identity.voltageText).section(QLatin1Char('/'), -1);
}

diagnose::DiagnosticInfo DataSheetAssembly::machineDiagnosticData() const
{
    // A node that fills nothing leaves the info empty, which the record
    // prints as "-1"; the result itself tells nothing more.
    diagnose::DiagnosticInfo info;
    if (reachable(_node))
        (void)_node.getDiagnosticInfo(info);
    return info;
}

QString DataSheetAssembly::machineFwVersion() const
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    if (reachable(_node))
        (void)_node.getFirmwareVersion(major, minor, patch);
    return versionText(major, minor, patch);
}

QString DataSheetAssembly::machineFwStyVersion() const
{
    int major = 0;
    int minor = 0;
    int patch = 0;
    if (reachable(_node))
        (void)_node.getFirmwareVersionSty(major, minor, patch);
    return versionText(major, minor, patch);
}

std::optional<bool> DataSheetAssembly::exportSheet(const QString &path,
                                                   const ParameterContainer &parameters,
                                                   const QMap<QString, QString> &inputs,
                                                   bool german)
{
    const QString file = path.split(QLatin1Char('/')).constLast();
    if (!file.endsWith(QLatin1String(".txt")))
        return std::nullopt;
    const QString folder = path.left(path.size() - file.size());
    _record.setInputData(inputs);
    TorvanekExporter exporter(folder, file, parameters, _record, german);
    return exporter.expor();
}
