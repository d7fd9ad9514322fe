/*
 * Gathers the texts of the data sheet from the machine's parameters, the catalogue record, the
 * operator's inputs, the diagnostic serial numbers and the software versions, and keeps them in
 * one map by tag. The constructor first works out which right-hand drives exist, enters fixed
 * texts and placeholders, and then runs one assign method per source. The public setters run the
 * same methods again to refresh a single source, which overwrites corrections made with set() to
 * the texts it supplies. Tables pair tags with their source names, so most new texts need just a
 * table entry.
 */
#include "datasheet/torvanekdata.h"

#include "core/pavrikversions.h"
#include "datasheet/torvanekmachine.h"
#include "diagnose/diagnosticinfo.h"
#include "parameter/parametercontainer.h"

#include <QStringList>

#include <utility>

namespace {

using Tag = TorvanekData::DataTag;

// Pairs a tag with its key in the input map. The test number is not in the table: inputKeys() and
// assignInputData() treat it separately, ahead of the loop.
struct InputSource
{
    Tag tag;
    const char *key;
};

// The test number (tag 4) comes first: the circuit-diagram number is derived
// from it.
const InputSource INPUT_SOURCES[] = {
    {TorvanekData::UL_LABEL_NO, "ul-label-nr"},
    {TorvanekData::OPERATING_VOLTAGE, "maschinen-spannung"},
    {TorvanekData::HMI_SERIAL_NO, "hmi-serien-nr"},
    {TorvanekData::ASSEMBLY, "maschinen-montage"},
    {TorvanekData::ASSEMBLY_STEP_1, "assembly-1"},
    {TorvanekData::ASSEMBLY_STEP_2, "assembly-2"},
    {TorvanekData::ASSEMBLY_STEP_3, "assembly-3"},
    {TorvanekData::ASSEMBLY_STEP_4, "assembly-4"},
    {TorvanekData::ASSEMBLY_ENGINE_BB_CB, "assembly-bb-cb"},
    {TorvanekData::ASSEMBLY_ENGINE_BG, "assembly-bg"},
    {TorvanekData::BB_LEFT_ENGINE_NO, "bw-links-motor-nr"},
    {TorvanekData::BB_LEFT_ENCODER_NO, "bw-links-drehgeber-nr"},
    {TorvanekData::BB_LEFT_DRIVE_NO, "bw-links-drive-nr"},
    {TorvanekData::BB_RIGHT_ENGINE_NO, "bw-rechts-motor-nr"},
    {TorvanekData::BB_RIGHT_ENCODER_NO, "bw-rechts-drehgeber-nr"},
    {TorvanekData::BB_RIGHT_DRIVE_NO, "bw-rechts-drive-nr"},
    {TorvanekData::BB_ADJ_LEFT_ENGINE_NO, "bw-verstellung-links-motor-nr"},
    {TorvanekData::BB_ADJ_RIGHT_ENGINE_NO, "bw-verstellung-rechts-motor-nr"},
    {TorvanekData::CB_LEFT_ENGINE_NO, "ow-links-motor-nr"},
    {TorvanekData::CB_LEFT_ENCODER_NO, "ow-links-drehgeber-nr"},
    {TorvanekData::CB_LEFT_DRIVE_NO, "ow-links-drive-nr"},
    {TorvanekData::CB_RIGHT_ENGINE_NO, "ow-rechts-motor-nr"},
    {TorvanekData::CB_RIGHT_ENCODER_NO, "ow-rechts-drehgeber-nr"},
    {TorvanekData::CB_RIGHT_DRIVE_NO, "ow-rechts-drive-nr"},
    {TorvanekData::CB_ADJ_LEFT_ENGINE_NO, "ow-verstellung-links-motor-nr"},
    {TorvanekData::CB_ADJ_RIGHT_ENGINE_NO, "ow-verstellung-rechts-motor-nr"},
    {TorvanekData::BG_LEFT_ENGINE_NO, "ta-links-motor-nr"},
    {TorvanekData::BG_RIGHT_ENGINE_NO, "ta-rechts-motor-nr"},
    {TorvanekData::ADDITIONAL_INFO_1, "additionalInformation1"},
    {TorvanekData::ADDITIONAL_INFO_2, "additionalInformation2"},
};

// Pairs a tag with an element of the catalogue record. In the drive tables the tag is an offset
// within a group and the element lacks its prefix; assignGroup() completes both.
struct CatalogueSource
{
    Tag tag;
    const char *element;
};

// One element name contains an umlaut, so the names have to be decoded as UTF-8.
const CatalogueSource GENERAL_CATALOGUE[] = {
    {TorvanekData::RATED_CURRENT, "nennstrom"},
    {TorvanekData::SUPPLY_FUSE, "absicherung-zuleitung"},
    {TorvanekData::USABLE_LENGTH, "nutzlänge"},
    {TorvanekData::WEIGHT, "gewicht"},
    {TorvanekData::BENDING_CAPACITY_STEEL, "biegeleistung-stahl"},
    {TorvanekData::BENDING_CAPACITY_ALUMINIUM, "biegeleistung-aluminium"},
    {TorvanekData::HMI_TYPE, "steuerung-hmi"},
    {TorvanekData::CONTROLLER_TYPE, "steuerung-controller"},
    {TorvanekData::SAFETY_CONTROLLER_TYPE, "steuerung-safety-controller"},
    {TorvanekData::MODULE_1_TYPE, "steuerung-modul1"},
    {TorvanekData::MODULE_2_TYPE, "steuerung-modul2"},
    {TorvanekData::MODULE_3_TYPE, "steuerung-modul3"},
    {TorvanekData::MODULE_4_TYPE, "steuerung-modul4"},
    {TorvanekData::MODULE_5_TYPE, "steuerung-modul5"},
    {TorvanekData::MODULE_6_TYPE, "steuerung-modul6"},
    {TorvanekData::MODULE_7_TYPE, "steuerung-modul7"},
};

// The catalogue texts of one drive group, by the offset of the tag from the
// group's first tag; a right-hand group takes the same elements as its left.
const CatalogueSource BEAM_DRIVE[] = {
    {Tag(0), "motor"},           {Tag(1), "motor-leistung"}, {Tag(2), "motor-drehzahl"},
    {Tag(4), "drehgeber"},       {Tag(6), "drive"},
};
// Without encoder tags the drive type moves up to offset 4, where a beam group has its encoder
// type; using the wrong table would put texts into the wrong rows.
const CatalogueSource BACKGAUGE_DRIVE[] = {
    {Tag(0), "motor"}, {Tag(1), "motor-leistung"}, {Tag(2), "motor-drehzahl"}, {Tag(4), "drive"},
};
// Stops at offset 2, since the motor number at offset 3 does not come from the catalogue.
const CatalogueSource ADJUSTMENT_DRIVE[] = {
    {Tag(0), "verstellung-motor"},
    {Tag(1), "verstellung-motor-leistung"},
    {Tag(2), "verstellung-motor-drehzahl"},
};

struct DiagnosticSource
{
    Tag tag;
    int index;
};

// The indexes do not follow the module numbers: modules 1 and 2 have 1 and 2, but module 3
// continues at 6, because 3 and 4 belong to the back-gauge drives and 5 to the safety controller.
const DiagnosticSource DIAGNOSTIC_SOURCES[] = {
    {TorvanekData::CONTROLLER_NO, 0},       {TorvanekData::SAFETY_CONTROLLER_NO, 5},
    {TorvanekData::MODULE_1_NO, 1},         {TorvanekData::MODULE_2_NO, 2},
    {TorvanekData::MODULE_3_NO, 6},         {TorvanekData::MODULE_4_NO, 7},
    {TorvanekData::MODULE_5_NO, 8},         {TorvanekData::MODULE_6_NO, 9},
    {TorvanekData::MODULE_7_NO, 10},        {TorvanekData::BG_LEFT_DRIVE_NO, 3},
    {TorvanekData::BG_RIGHT_DRIVE_NO, 4},
};

// Stands for drive software and pivot adjustment, which no source table supplies; it stays until
// set() replaces it.
const QString NOT_GIVEN = QStringLiteral("**");

// Fixed notation without decimals keeps large numbers readable: 1234567 stays "1234567", where the
// default format would give "1.23457e+06". Fractions are rounded.
QString wholeNumber(double value)
{
    return QString::number(value, 'f', 0);
}

} // namespace

TorvanekData::TorvanekData() = default;

TorvanekData::TorvanekData(ParameterContainer parameters, QDomElement record, QString xmlVersion,
                           QMap<QString, QString> inputs, diagnose::DiagnosticInfo info,
                           QString controllerSoftware, QString safetyControllerSoftware)
{
    // Parameter 930 is read as a bit mask. A value of 34 is 32 + 2, so the clamping and bending
    // beams have a right-hand drive and the back gauge has none. This has to precede
    // assignXmlData(), which consults the flags.
    const int drives = int(parameters.get(930).getValueAsPrimitiveType());
    _hasCbRightDrive = drives & 2;
    _hasBbRightDrive = drives & 32;
    _hasBgRightDrive = drives & 512;

    _texts.insert(CONTROL_VOLTAGE, QStringLiteral("24V DC"));
    _texts.insert(HMI_SOFTWARE, QStringLiteral("Pavrik ") + PavrikVersions::longAppVersion());
    for (Tag tag : {BB_LEFT_DRIVE_SOFTWARE, BB_RIGHT_DRIVE_SOFTWARE, CB_LEFT_DRIVE_SOFTWARE,
                    CB_RIGHT_DRIVE_SOFTWARE, BG_LEFT_DRIVE_SOFTWARE, BG_RIGHT_DRIVE_SOFTWARE})
        _texts.insert(tag, NOT_GIVEN);
    // Runs over the whole enum range, so the left and right pivot tags have to stay together; a
    // tag inserted between them would get the placeholder too.
    for (int tag = PIVOT_ADJ_LEFT_ENGINE_TYPE; tag <= PIVOT_ADJ_RIGHT_ENGINE_NO; ++tag)
        _texts.insert(tag, NOT_GIVEN);

    assignXmlData(record, xmlVersion);
    assignParameterData(parameters);
    assignInputData(inputs);
    assignDiagnosticData(info);
    assignControlerFwData(controllerSoftware, safetyControllerSoftware);
}

TorvanekData::TorvanekData(const TorvanekData &other) = default;
TorvanekData &TorvanekData::operator=(const TorvanekData &other) = default;
TorvanekData &TorvanekData::operator=(TorvanekData &&other) noexcept = default;
TorvanekData::~TorvanekData() = default;

QString TorvanekData::at(DataTag tag) const
{
    // A tag without a text yields an empty string, which the pages show as a blank value.
    return _texts.value(tag);
}

void TorvanekData::set(DataTag tag, QString text)
{
    _texts.insert(tag, std::move(text));
}

// Replaces all input texts, not just those present in the map; see assignInputData().
void TorvanekData::setInputData(QMap<QString, QString> inputs)
{
    assignInputData(inputs);
}

void TorvanekData::setXmlData(QDomElement record, QString xmlVersion)
{
    assignXmlData(record, xmlVersion);
}

void TorvanekData::setParameterData(ParameterContainer parameters)
{
    assignParameterData(parameters);
}

void TorvanekData::setDiagnosticData(diagnose::DiagnosticInfo info)
{
    assignDiagnosticData(info);
}

void TorvanekData::setControlerFwData(QString controllerSoftware, QString safetyControllerSoftware)
{
    assignControlerFwData(controllerSoftware, safetyControllerSoftware);
}

QList<QPair<QString, TorvanekData::DataTag>> TorvanekData::inputKeys()
{
    QList<QPair<QString, DataTag>> keys;
    // The test number leads the list, followed by the others in table order. Sharing the table
    // with assignInputData() keeps the keys offered here and the keys read there the same.
    keys.append({QStringLiteral("maschinen-prüf-nr"), TEST_NO});
    for (const InputSource &source : INPUT_SOURCES)
        keys.append({QString::fromUtf8(source.key), source.tag});
    return keys;
}

void TorvanekData::assignInputData(const QMap<QString, QString> &inputs)
{
    const QString testNo = inputs.value(QStringLiteral("maschinen-prüf-nr"));
    _texts.insert(TEST_NO, testNo);
    const QStringList parts = testNo.split(QLatin1Char('.'));
    // Joins the first two parts of the test number: "4711.02.1" gives "4711-02". Without a dot
    // there is a single part, and the circuit-diagram number becomes empty instead of keeping an
    // old one.
    _texts.insert(CIRCUIT_DIAGRAM_NO,
                  parts.size() > 1 ? parts.at(0) + QLatin1Char('-') + parts.at(1) : QString());
    // A key missing from the map stores an empty text, so an incomplete map clears what was there
    // before.
    for (const InputSource &source : INPUT_SOURCES)
        _texts.insert(source.tag, inputs.value(QString::fromUtf8(source.key)));
}

void TorvanekData::assignXmlData(const QDomElement &record, const QString &xmlVersion)
{
    _texts.insert(XML_VERSION, xmlVersion);
    const auto text = [&record](const QString &name) {
        return TorvanekMachine::elementText(record, name);
    };
    // The separator is inserted whatever the two elements contain.
    _texts.insert(MACHINE_TYPE, text(QStringLiteral("model")) + QStringLiteral(" / ")
                                    + text(QStringLiteral("steuerung")));
    for (const CatalogueSource &source : GENERAL_CATALOGUE)
        _texts.insert(source.tag, text(QString::fromUtf8(source.element)));

    // The generic parameter accepts the drive tables as arrays of different lengths. Field tags
    // are added to the group's first tag: offset 6 in a group starting at 40 writes tag 46, and
    // with the prefix "antrieb-bw-" its text comes from "antrieb-bw-drive".
    const auto assignGroup = [&](int first, const char *prefix, const auto &fields) {
        for (const CatalogueSource &field : fields) {
            const QString name = QLatin1String(prefix) + QString::fromUtf8(field.element);
            _texts.insert(first + field.tag, text(name));
        }
    };
    assignGroup(BB_LEFT_ENGINE_TYPE, "antrieb-bw-", BEAM_DRIVE);
    // Left and right share the same catalogue elements, so the flag alone decides whether a
    // right-hand drive is listed. Skipping the group writes nothing, not even blanks: texts
    // entered earlier remain. The adjustment groups are filled without such a condition.
    if (_hasBbRightDrive)
        assignGroup(BB_RIGHT_ENGINE_TYPE, "antrieb-bw-", BEAM_DRIVE);
    assignGroup(BB_ADJ_LEFT_ENGINE_TYPE, "antrieb-bw-", ADJUSTMENT_DRIVE);
    assignGroup(BB_ADJ_RIGHT_ENGINE_TYPE, "antrieb-bw-", ADJUSTMENT_DRIVE);
    assignGroup(CB_LEFT_ENGINE_TYPE, "antrieb-ow-", BEAM_DRIVE);
    if (_hasCbRightDrive)
        assignGroup(CB_RIGHT_ENGINE_TYPE, "antrieb-ow-", BEAM_DRIVE);
    assignGroup(CB_ADJ_LEFT_ENGINE_TYPE, "antrieb-ow-", ADJUSTMENT_DRIVE);
    assignGroup(CB_ADJ_RIGHT_ENGINE_TYPE, "antrieb-ow-", ADJUSTMENT_DRIVE);
    // The back gauge has its own table and no adjustment group here; its pivot adjustment keeps
    // the placeholders from the constructor.
    assignGroup(BG_LEFT_ENGINE_TYPE, "antrieb-ta-", BACKGAUGE_DRIVE);
    if (_hasBgRightDrive)
        assignGroup(BG_RIGHT_ENGINE_TYPE, "antrieb-ta-", BACKGAUGE_DRIVE);
}

void TorvanekData::assignParameterData(const ParameterContainer &parameters)
{
    _texts.insert(MACHINE_NO, wholeNumber(parameters.get(908).getValueAsPrimitiveType()));
    _texts.insert(YEAR_OF_MANUFACTURE, wholeNumber(parameters.get(909).getValueAsPrimitiveType()));
    // Unlike its neighbours this takes the parameter's maximum, not its current value.
    _texts.insert(BACKGAUGE, wholeNumber(parameters.get(502).getValueMaxAsPrimitiveType()));
    _texts.insert(ROLLER_SHEAR, wholeNumber(parameters.get(905).getValueAsPrimitiveType()));
}

void TorvanekData::assignDiagnosticData(const diagnose::DiagnosticInfo &info)
{
    for (const DiagnosticSource &source : DIAGNOSTIC_SOURCES) {
        // Serial numbers arrive as integers and are stored as decimal text, so a value of 0
        // appears as "0" and not as a blank.
        const int value = info.getInfo(diagnose::DiagnosticInfo::DIAGNOSTIC_INFO_IDX(source.index),
                                       diagnose::DiagnosticInfo::SERIAL);
        _texts.insert(source.tag, QString::number(value, 10));
    }
}

void TorvanekData::assignControlerFwData(const QString &controllerSoftware,
                                         const QString &safetyControllerSoftware)
{
    // Both versions are replaced together; an empty argument blanks its text.
    _texts.insert(CONTROLLER_SOFTWARE, controllerSoftware);
    _texts.insert(SAFETY_CONTROLLER_SOFTWARE, safetyControllerSoftware);
}
