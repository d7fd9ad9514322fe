/*
 * Writes a profile and its material as XML exchange files, one file per requested format version.
 * doExport walks the versions and collects error texts; exportVersion checks that the profile fits
 * the version, fills the shared _document through one of three generators, serialises it to bytes
 * and hands them to PlainFile. Versions 4.3 and 4 read the profile directly and share helpers for
 * point and bend attributes, while version 3 first converts it into a ProfileDescriptorVer3.
 * Because _document is replaced for each version, the versions have to be generated one after
 * another.
 */
#include "profile/profileexporter.h"

#include "core/boolvalue.h"
#include "core/plainfile.h"
#include "core/xmlformatter.h"
#include "material/exchangefilename.h"
#include "profile/profiledescriptorver3.h"
#include "profile/profileexporternames.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

using namespace profile;
using namespace profile::exchange;

namespace {

QString number(double value) { return utils::XmlFormatter::out(value); }
QString boolean(bool value) { return utils::BoolValue::asString(value); }

// Rounds a fractional piece count up and gives at least one: 2.25 becomes 3 and 0 becomes 1, so
// the piece loops of version 4.3 run at least once.
int pieceSlots(double pieces) { return std::max(1, int(std::ceil(pieces))); }

// QDomElement is a handle to a shared node, so the root can be attached first and filled by the
// caller afterwards. The processing instruction is appended before the root so that it precedes it
// in the saved file.
QDomElement createRoot(QDomDocument &document)
{
    document.appendChild(document.createProcessingInstruction(c_piTagXml, c_piAttXml));
    QDomElement root = document.createElement(c_tagProfile);
    document.appendChild(root);
    return root;
}

// The attributes every version writes for a point, after the 4.3 position ones.
void setPointValues(QDomElement &element, const ProfilePoint &point)
{
    element.setAttribute(c_attX, number(point.getValueX()));
    element.setAttribute(c_attY, number(point.getValueY()));
    element.setAttribute(c_attZ, number(point.getValueZ()));
    element.setAttribute(c_attIsOverturnPoint, boolean(point.isTurnOverPoint()));
    element.setAttribute(c_attTurnOverType, point.getTurnOverType());
    element.setAttribute(c_attArcMember, boolean(point.isArcMember()));
    element.setAttribute(c_attArcSegmentCount, point.getArcSegmentCount());
    element.setAttribute(c_attArcRadius, number(point.getArcRadius()));
    element.setAttribute(c_attArcAngle, number(point.getArcAngle()));
    element.setAttribute(c_attArcRise, number(point.getArcRise()));
    element.setAttribute(c_attDimensionType, point.getDimensionType());
}

// Versions 4.3 and 4 share these bend attributes; only the back gauge and
// the piece information differ.
void setBendHead(QDomElement &element, const BendPoint &bend)
{
    element.setAttribute(c_attBendNr1, bend.getBend1());
    element.setAttribute(c_attBendNr2, bend.getBend2());
    element.setAttribute(c_attBendPlaneNr1, bend.getBendPlane1());
    element.setAttribute(c_attBendPlaneNr2, bend.getBendPlane2());
    element.setAttribute(c_attPlaneNr1, bend.getPlane1());
    element.setAttribute(c_attPlaneNr2, bend.getPlane2());
    element.setAttribute(c_attDirection, bend.getDirection());
}

// The callers write their version's own back gauge attributes between setBendHead and this call.
void setBendTail(QDomElement &element, const BendPoint &bend)
{
    element.setAttribute(c_attBackgaugeUnderTable, asString(bend.getBackgaugeUnderTable()));
    element.setAttribute(c_attBendingAngle, number(bend.getBendingAngle()));
    element.setAttribute(c_attInstruction, asString(bend.getInstruction(), false));
    element.setAttribute(c_attUpperBeamUp, number(bend.getUpperBeamUp()));
    element.setAttribute(c_attUpperBeamDown, number(bend.getUpperBeamDown()));
    element.setAttribute(c_attCorrectionAngle, number(bend.getCorrectionAngle()));
    element.setAttribute(c_attCorrectionBackgauge, number(bend.getCorrectionBackgauge()));
    element.setAttribute(c_attBackgaugeRetreat, number(bend.getRetreatBackgauge()));
    element.setAttribute(c_attCorrectionBendingBeamDrop, number(bend.getCorrectionBbDrop()));
    element.setAttribute(c_attCorrectionClamping, number(bend.getCorrectionClamping()));
    element.setAttribute(c_attCorrectionPivot, number(bend.getCorrectionPivot()));
    // Two attributes carry the stamping mode: a flag that is TRUE for AUTOMATIC and MANUAL, and
    // the exact mode. A SHEAR bend is therefore written as FALSE together with SHEAR, and a reader
    // needs the second attribute to tell it from NO.
    element.setAttribute(c_attStamp, asStampString(bend.getStamp()));
    element.setAttribute(c_attStampMode, asString(bend.getStamp()));
    element.setAttribute(c_attPowerMode, asString(bend.getPowerMode()));
    element.setAttribute(c_attSwap, boolean(bend.getSwap()));
    element.setAttribute(c_attRepetitions, bend.getRepetitions());
    element.setAttribute(c_attTeachIn, boolean(bend.getTeachIn()));
    element.setAttribute(c_attPointIndex, bend.pointIndex());
    element.setAttribute(c_attHemType, bend.getTurnOverType());
    element.setAttribute(c_attStampIndex, bend.stampIndex());
}

// Builds the material element completely before attaching it to the root: the type becomes a child
// element, and the spring-back ranges become a list whose index attribute keeps their position.
// Without ranges the list element is still written, but empty.
void appendMaterial(QDomDocument &document, QDomElement &root, const Material &material)
{
    QDomElement element = document.createElement(c_tagMaterial);
    element.setAttribute(c_attName, material.name());
    element.setAttribute(c_attThickness, number(material.thickness()));
    element.setAttribute(c_attColor, Material::colorToInt(material.color()));
    element.setAttribute(c_attEModule, number(material.eModule()));

    const Material::Type type = material.type();
    QDomElement typeElement = document.createElement(c_tagMaterialType);
    typeElement.setAttribute(c_attTypeId, type.id.toString(QUuid::WithBraces));
    typeElement.setAttribute(c_attName, type.name);
    typeElement.setAttribute(c_attSpringBackBase, number(type.springBackBase));
    element.appendChild(typeElement);

    QDomElement values = document.createElement(c_tagSpringbackValues);
    const QVector<double> ranges = material.springBackRanges();
    for (int i = 0; i < ranges.size(); ++i) {
        QDomElement value = document.createElement(c_tagSpringbackValue);
        value.setAttribute(c_attIndex, i);
        value.setAttribute(c_attValue, number(ranges.at(i)));
        values.appendChild(value);
    }
    element.appendChild(values);
    root.appendChild(element);
}


} // namespace

// The versions argument is a bit mask of PavrikVersions values that doExport tests one by one; a
// mask without a known bit exports nothing.
ProfileExporter::ProfileExporter(const ProfileDescriptor &profile, const Material &material, const QString &folder,
                                 int versions)
    : _profile(profile), _material(material), _folder(folder), _versions(versions)
{
}

ProfileExporter::~ProfileExporter() = default;

// Removes each occurrence of a suffix such as _Version4 or _Version4_3, wherever it stands in the
// name. A profile named Roof_Version4 that is exported as version 3 thus becomes Roof_Version3 and
// not Roof_Version4_Version3.
QString ProfileExporter::baseName(const QString &profileName)
{
    static const QRegularExpression versionSuffix(QStringLiteral("_Version\\d{1}(?:[_]{1}\\d{1}){0,1}"));
    QString name = profileName;
    return name.remove(versionSuffix);
}

// An empty list means that no requested version failed. The versions are tried in a fixed order,
// and a failure in one does not stop the others, so files already written stay in place when
// messages come back.
QStringList ProfileExporter::doExport()
{
    QStringList messages;
    for (const auto version : {PavrikVersions::Version_4_3, PavrikVersions::Version_4, PavrikVersions::Version_3}) {
        if (!(_versions & version))
            continue;
        const QString message = exportVersion(version);
        if (!message.isEmpty())
            messages.append(message);
    }
    return messages;
}

QString ProfileExporter::exportVersion(PavrikVersions::ProfileVersion version)
{
    // The version numbers are compared by size here, so they have to rise with the version as well
    // as being separate bits. The version-3 record takes just the main point set and has no place
    // for a tapered one, hence the refusal before anything is built.
    if ((_profile.tapered() || _profile.pluggable()) && int(version) <= PavrikVersions::Version_3) {
        // The two-argument form of arg replaces both markers in one pass, so a profile name that
        // contains %2 is not expanded.
        return tr("Cannot export tapered and/or pluggable profile '%1' to version %2!")
            .arg(_profile.getName(), PavrikVersions::profileVersionToString(version));
    }
    // The version 4 and 4.3 files embed the whole material element and need a valid one. Version 3
    // reduces the material to a text and a thickness and is not held up by this test.
    if (version != PavrikVersions::Version_3 && !_material.isValid())
        return tr("Invalid material in exported profile '%1'!").arg(_profile.getName());

    // Starts from an empty document; without this the next version would be appended behind the
    // root of the one before.
    _document = QDomDocument();
    // Version 4.3 keeps the bare name and the other two add a suffix, so three exports of Roof use
    // the names Roof, Roof_Version4 and Roof_Version3 and do not overwrite each other.
    QString name = baseName(_profile.getName());
    switch (version) {
    case PavrikVersions::Version_3:
        name += QStringLiteral("_Version3");
        generateXmlVersion3();
        break;
    case PavrikVersions::Version_4_3:
        generateXmlVersion_4_3();
        break;
    case PavrikVersions::Version_4:
        name += QStringLiteral("_Version4");
        generateXmlVersion4();
        break;
    default:
        return tr("Unknown profile version to export to!");
    }

    // The name comes from the operator or from an imported file: it must stay
    // one file name inside the chosen folder.
    const QString path = ExchangeFileName::pathInFolder(_folder, name, QStringLiteral(".xml"));
    // An empty path means the name could not be placed in the folder. The joined path is then used
    // for the message alone, and nothing is written.
    const QString shownPath = path.isEmpty() ? QDir(_folder).filePath(name + QStringLiteral(".xml")) : path;
    if (path.isEmpty())
        return tr("File '%1' could not be opened for writing!").arg(QDir::toNativeSeparators(shownPath));
    QByteArray bytes;
    {
        // The inner block ends before the bytes are used: the stream is destroyed first and
        // flushes what it still holds into the buffer. Without that the end of the document could
        // be missing.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        _document.save(stream, 1);
    }
    // The folder is a stick or a network folder: a link planted under the
    // file's name would have the export overwrite whatever it points to.
    switch (utils::PlainFile::write(path, bytes)) {
    case utils::PlainFile::WriteResult::Written:
        return QString();
    case utils::PlainFile::WriteResult::IsLink:
        return tr("File '%1' is a link and was not overwritten!").arg(QDir::toNativeSeparators(path));
    case utils::PlainFile::WriteResult::LinkInPath:
        return tr("File '%1' was not written: a folder of its path is a link!").arg(QDir::toNativeSeparators(path));
    // Leaves the switch for the shared message below. There is no default branch, so a compiler
    // can warn when a new result is not handled.
    case utils::PlainFile::WriteResult::Failed:
        break;
    }
    return tr("File '%1' could not be opened for writing!").arg(QDir::toNativeSeparators(shownPath));
}

// The fullest of the three formats: it covers every piece slot, the tapered point set where the
// type has one, both back gauges and the side stop, and labels each entry with its piece and
// index.
void ProfileExporter::generateXmlVersion_4_3()
{
    QDomElement root = createRoot(_document);
    root.setAttribute(c_attProfileName, _profile.getName());
    root.setAttribute(c_attCreator, ProfileDescriptor::creatorAsString(_profile.getCreator()));
    root.setAttribute(c_attInfo, _profile.getInfo());
    root.setAttribute(c_attAppVersion, _profile.getAppVersion());
    root.setAttribute(c_attXmlVersion, c_valXmlVersion_2_2_0_0);
    root.setAttribute(c_attProfileType, asInt(_profile.type()));
    root.setAttribute(c_attCoating, asString(_profile.getCoating()));
    root.setAttribute(c_attLength, number(_profile.getLength()));
    root.setAttribute(c_attPieces, number(_profile.pieces()));
    // For a continuous profile whose precut follows the outline this is the calculated cut length,
    // not the stored field.
    root.setAttribute(c_attPrecut, number(_profile.getPrecut()));
    root.setAttribute(c_attPrecutType, asInt(_profile.precutType()));
    root.setAttribute(c_attPrecutAlignment, asInt(_profile.precutAlignment()));
    root.setAttribute(c_attPrecutFixed, boolean(_profile.precutFixed()));
    root.setAttribute(c_attPrecutFixedFromProfile, boolean(_profile.precutFixedFromProfile()));
    root.setAttribute(c_attOverlap, number(_profile.overlap()));
    root.setAttribute(c_attPartialPiecePosition, asInt(_profile.partialPiecePosition()));
    root.setAttribute(c_attPlugFlow, asInt(_profile.plugFlow()));
    root.setAttribute(c_attPlugSide, asInt(_profile.plugSide()));
    root.setAttribute(c_attPlugSpacing, number(_profile.plugSpacing()));
    root.setAttribute(c_attPlugViewUpsideDown, boolean(_profile.plugViewUpsideDown()));
    root.setAttribute(c_attTotalLength, number(_profile.totalLength()));
    root.setAttribute(c_attCorrectionAngle, number(_profile.getCorrectionAngle()));

    const int pieces = pieceSlots(_profile.pieces());
    QVector<TaperedPointSet> sets{TaperedPointSet::MAIN};
    if (_profile.tapered() || _profile.pluggable())
        sets.append(TaperedPointSet::TAPERED);

    QDomElement pointsElement = _document.createElement(c_tagPoints);
    for (int piece = 0; piece < pieces; ++piece) {
        for (const TaperedPointSet set : sets) {
            const QMap<int, ProfilePoint> points = _profile.getPointCollection(set, piece);
            for (auto it = points.cbegin(); it != points.cend(); ++it) {
                QDomElement element = _document.createElement(c_tagPoint);
                element.setAttribute(c_attPieceNumber, piece);
                element.setAttribute(c_attTaperedPointSet, asInt(set));
                element.setAttribute(c_attPointIndex, it.key());
                setPointValues(element, it.value());
                pointsElement.appendChild(element);
            }
        }
    }
    root.appendChild(pointsElement);

    QDomElement bendsElement = _document.createElement(c_tagBendSequence);
    for (int piece = 0; piece < pieces; ++piece) {
        const QMap<int, BendPoint> bends = _profile.getBendsInPointOrder(piece);
        for (auto it = bends.cbegin(); it != bends.cend(); ++it) {
            const BendPoint &bend = it.value();
            QDomElement element = _document.createElement(c_tagBendPoint);
            element.setAttribute(c_attPieceNumber, piece);
            // The key is the bend's place in point order. The point it belongs to is written
            // separately by setBendTail, since the opening and closing bend of a hem share one
            // point.
            element.setAttribute(c_attBendPointIndex, it.key());
            setBendHead(element, bend);
            element.setAttribute(c_attBackgaugeLeft, number(bend.getBackgauge().left()));
            element.setAttribute(c_attBackgaugeRight, number(bend.getBackgauge().right()));
            setBendTail(element, bend);
            element.setAttribute(c_attSideStop, asInt(bend.sideStop()));
            bendsElement.appendChild(element);
        }
    }
    root.appendChild(bendsElement);
    appendMaterial(_document, root, _material);
}

// Points carry no piece, set or index here, so the element order, which follows the ascending map
// keys, is what gives a point its position. The root has no profile name attribute either; the
// name appears in the file name.
void ProfileExporter::generateXmlVersion4()
{
    QDomElement root = createRoot(_document);
    root.setAttribute(c_attPrecut, number(_profile.getPrecut()));
    root.setAttribute(c_attLength, number(_profile.getLength()));
    root.setAttribute(c_attCorrectionAngle, number(_profile.getCorrectionAngle()));
    root.setAttribute(c_attCoating, asString(_profile.getCoating()));
    root.setAttribute(c_attCreator, ProfileDescriptor::creatorAsString(_profile.getCreator()));
    root.setAttribute(c_attInfo, _profile.getInfo());
    root.setAttribute(c_attAppVersion, _profile.getAppVersion());
    root.setAttribute(c_attXmlVersion, c_valXmlVersion);

    QDomElement pointsElement = _document.createElement(c_tagPoints);
    const QMap<int, ProfilePoint> points = _profile.getPointCollection(TaperedPointSet::MAIN, -1);
    for (const ProfilePoint &point : points) {
        QDomElement element = _document.createElement(c_tagPoint);
        setPointValues(element, point);
        pointsElement.appendChild(element);
    }
    root.appendChild(pointsElement);

    QDomElement bendsElement = _document.createElement(c_tagBendSequence);
    const QMap<int, BendPoint> bends = _profile.getBendsInPointOrder(-1);
    for (const BendPoint &bend : bends) {
        QDomElement element = _document.createElement(c_tagBendPoint);
        setBendHead(element, bend);
        // This format has one back gauge value: the left one is written and the right one is not
        // carried over.
        element.setAttribute(c_attBackgauge, number(bend.getBackgauge().left()));
        // Fixed values: the bend is not asked for these two, so every bend gets -1.
        element.setAttribute(c_attBackgaugePointIndexLeft, -1);
        element.setAttribute(c_attBackgaugePointIndexRight, -1);
        setBendTail(element, bend);
        bendsElement.appendChild(element);
    }
    root.appendChild(bendsElement);
    appendMaterial(_document, root, _material);
}

// Works from the converted record for the geometry and most header values, and from _material for
// the material text and thickness. Points and bends are written in ascending key order, so their
// position in the file is their index.
void ProfileExporter::generateXmlVersion3()
{
    const ProfileDescriptorVer3 record(_profile);
    QDomElement root = createRoot(_document);
    root.setAttribute(c_attPrecut_ver3, number(record.precut));
    root.setAttribute(c_attLength_ver3, number(record.length));
    // A type named Alu with thickness 1.5 gives Alu_1.50 and then Alu_1,50. The replacement runs
    // over the whole text, so a dot inside the type name turns into a comma too.
    QString materialText = _material.type().name + QStringLiteral("_")
        + QString::number(_material.thickness(), 'f', 2);
    root.setAttribute(c_attMaterial_ver3, materialText.replace(QLatin1Char('.'), QLatin1Char(',')));
    // Taken from the same material object as the text above, so the two agree; the record's own
    // thickness is not used.
    root.setAttribute(c_attThickness_ver3, number(_material.thickness()));
    root.setAttribute(c_attCoating_ver3, asString(record.coating));
    root.setAttribute(c_attCreator_ver3, ProfileDescriptor::creatorAsString(record.creator));
    root.setAttribute(c_attInfo_ver3, record.info);
    root.setAttribute(c_attAppVersion_ver3, record.appVersion);
    root.setAttribute(c_attXmlVersion_ver3, c_valXmlVersion_ver3);

    QDomElement collection = _document.createElement(c_tagPointCollection_ver3);
    QDomElement pointsElement = _document.createElement(c_tagPoints);
    pointsElement.setAttribute(c_attPointsCount_ver3, record.points.size());
    for (const ProfilePointVer3 &point : record.points) {
        QDomElement element = _document.createElement(c_tagPoint);
        element.setAttribute(c_attX, number(point.x));
        element.setAttribute(c_attY, number(point.y));
        element.setAttribute(c_attZ, number(point.z));
        element.setAttribute(c_attIsOverturnPoint, boolean(point.turnOverPoint));
        element.setAttribute(c_attTurnOverType, point.turnOverType);
        element.setAttribute(c_attArcMember, boolean(point.arcMember));
        element.setAttribute(c_attArcSegmentCount_ver3, point.arcSegmentCount);
        element.setAttribute(c_attArcRadius, number(point.arcRadius));
        element.setAttribute(c_attArcAngle, number(point.arcAngle));
        element.setAttribute(c_attArcRise, number(point.arcRise));
        element.setAttribute(c_attDimensionType, point.dimensionType);
        pointsElement.appendChild(element);
    }
    collection.appendChild(pointsElement);
    root.appendChild(collection);

    // A single sequence is wrapped in an outer element. The hems, arcs and unsequenced bends in it
    // already have their version-3 form, so the loop copies values without further decisions.
    QDomElement sequences = _document.createElement(c_tagBendSequences_ver3);
    QDomElement sequence = _document.createElement(c_tagBendSequence_ver3);
    sequence.setAttribute(c_attPointsCount_ver3, record.bends.size());
    for (const BendPointVer3 &bend : record.bends) {
        QDomElement element = _document.createElement(c_tagBendPoint);
        // A sequenced hem has both numbers on its opening bend, for example 3 and 4, while its
        // closing bend has -1 as the first number.
        element.setAttribute(c_attBendNr1, bend.bend1);
        element.setAttribute(c_attBendNr2, bend.bend2);
        element.setAttribute(c_attBendPlaneNr1, bend.bendPlane1);
        element.setAttribute(c_attBendPlaneNr2, bend.bendPlane2);
        element.setAttribute(c_attPlaneNr1, bend.plane1);
        element.setAttribute(c_attPlaneNr2, bend.plane2);
        element.setAttribute(c_attDirection, bend.direction);
        element.setAttribute(c_attBackgauge, number(bend.backgauge));
        element.setAttribute(c_attBackgaugePointIndexLeft_ver3, -1);
        element.setAttribute(c_attBackgaugePointIndexRight_ver3, -1);
        element.setAttribute(c_attBendingAngle, number(bend.bendingAngle));
        element.setAttribute(c_attInstruction, asString(bend.instruction, false));
        element.setAttribute(c_attUpperBeamUp, number(bend.upperBeamUp));
        element.setAttribute(c_attUpperBeamDown, number(bend.upperBeamDown));
        element.setAttribute(c_attCorrectionAngle, number(bend.correctionAngle));
        element.setAttribute(c_attCorrectionBackgauge, number(bend.correctionBackgauge));
        element.setAttribute(c_attBackgaugeRetreat, number(bend.retreatBackgauge));
        element.setAttribute(c_attCorrectionBendingBeamDrop, number(bend.correctionBbDrop));
        element.setAttribute(c_attCorrectionPivot, number(bend.correctionPivot));
        element.setAttribute(c_attStamp_ver3, boolean(bend.stamp));
        element.setAttribute(c_attPowerMode, boolean(bend.powerMode));
        sequence.appendChild(element);
    }
    sequences.appendChild(sequence);
    root.appendChild(sequences);
}
