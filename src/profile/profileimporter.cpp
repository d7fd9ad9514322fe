#include "profile/profileimporter.h"

#include "core/boolvalue.h"
#include "core/pavriklogging.h"
#include "core/plainfile.h"
#include "core/semanticversion.h"
#include "core/xmlreadguard.h"
#include "material/materialimporter.h"
#include "profile/profileexporter.h"
#include "profile/profileexporternames.h"
#include "profile/profilegeometry.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPolygonF>
#include <QVector>

#include <cmath>
#include <utility>

using namespace profile;
using namespace profile::exchange;

namespace {


// Legacy spellings of attribute names and the names they stand for. Only
// names are renamed; text values stay as the file holds them.
const QVector<std::pair<QString, QString>> &nameReplacements()
{
    static const QVector<std::pair<QString, QString>> table{
        {c_attLength_ver3, c_attLength},
        {c_attInfo_ver3, c_attInfo},
        {c_attThickness_ver3, c_attThickness},
        {c_attAppVersion_ver3, c_attAppVersion},
        {c_attPrecut_ver3, c_attPrecut},
        {c_attCorrectionAngle_ver3, c_attCorrectionAngle},
        {c_attXmlVersion_ver3, c_attXmlVersion},
        {c_attCoating_ver3, c_attCoating},
        {c_attCreator_ver3, c_attCreator},
        {c_attArcSegmentCount_ver3, c_attArcSegmentCount},
        {c_attBackgaugePointIndexLeft_ver3, c_attBackgaugePointIndexLeft},
        {c_attBackgaugePointIndexRight_ver3, c_attBackgaugePointIndexRight},
        {c_attStamp_ver3, c_attStamp},
    };
    return table;
}

// Brings the oldest format's tree into the newer one: the two wrapper
// elements disappear and legacy names take their current spelling.
void normaliseNames(QDomElement element)
{
    for (const auto &row : nameReplacements()) {
        if (!element.hasAttribute(row.first))
            continue;
        const QString value = element.attribute(row.first);
        element.removeAttribute(row.first);
        element.setAttribute(row.second, value);
    }
    if (element.tagName() == c_tagBendSequence_ver3)
        element.setTagName(c_tagBendSequence);

    QDomNode child = element.firstChild();
    while (!child.isNull()) {
        QDomNode next = child.nextSibling();
        if (child.isElement()) {
            QDomElement childElement = child.toElement();
            const QString tag = childElement.tagName();
            if (tag == c_tagPointCollection_ver3 || tag == c_tagBendSequences_ver3) {
                // Lift the wrapped children into this element and continue with them.
                QDomNode first = childElement.firstChild();
                while (!childElement.firstChild().isNull())
                    element.insertBefore(childElement.firstChild(), childElement);
                element.removeChild(childElement);
                if (!first.isNull())
                    next = first;
            } else {
                normaliseNames(childElement);
            }
        }
        child = next;
    }
}

QDomElement firstDescendant(const QDomElement &element, const QString &name)
{
    return element.elementsByTagName(name).item(0).toElement();
}

bool isTrue(const QString &text) { return text.toLower() == c_valTrue; }

QString textOf(const QDomElement &element, const QString &name, const QString &fallback = QString())
{
    return element.attribute(name, fallback);
}

int intOf(const QDomElement &element, const QString &name, const QString &fallback = QString())
{
    return element.attribute(name, fallback).toInt();
}

} // namespace

ProfileImporter::ProfileImporter(const QString &path, const QUuid &folderId, bool importMaterial)
    : _file(path), _folderId(folderId), _importMaterial(importMaterial)
{
}

ProfileImporter::~ProfileImporter() = default;

void ProfileImporter::refuse(const QString &error)
{
    if (_result.error.isEmpty())
        _result.error = error;
    _result.profile.reset();
    _result.material.reset();
}

ProfileImporter::ImportResult ProfileImporter::doImport()
{
    _result = ImportResult();
    const QString path = _file.fileName();
    // A FIFO or device named like a profile file would block the import's
    // task, and with it the whole batch, for good.
    const std::unique_ptr<QFile> input = utils::PlainFile::openForReading(path, QIODevice::Text);
    if (!input) {
        qCWarning(pavrik()).noquote() << QStringLiteral("ProfileImporter: File '%1' is not readable").arg(path);
        _result.error = tr("File '%1' is not readable.").arg(path);
        return _result;
    }
    // The guard reads no more than its size limit and refuses nesting and
    // node counts that would exhaust the DOM parser.
    QByteArray data;
    const utils::XmlReadGuard::Result guard = utils::XmlReadGuard::read(*input, path, data);
    input->close();
    if (guard.verdict != utils::XmlReadGuard::Verdict::TooLarge && data.isEmpty()) {
        qCWarning(pavrik()).noquote() << QStringLiteral("ProfileImporter: File '%1' contains no data.").arg(path);
        _result.error = tr("File '%1' contains no data.").arg(path);
        return _result;
    }
    if (!guard.accepted()) {
        qCWarning(pavrik()).noquote() << QStringLiteral("ProfileImporter: ") + guard.message;
        _result.error = guard.verdict == utils::XmlReadGuard::Verdict::NotWellFormed
                             ? tr("File '%1' could not be parsed.").arg(path)
                             : guard.message;
        return _result;
    }

    QDomDocument document;
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(data, false, &message, &line, &column)) {
        qCWarning(pavrik()).noquote() << QStringLiteral("ProfileImporter: Error parsing file '%1' at line %2, column %3: %4")
                                             .arg(path)
                                             .arg(line)
                                             .arg(column)
                                             .arg(message);
        _result.error = tr("File '%1' could not be parsed.").arg(path);
        return _result;
    }
    normaliseNames(document.documentElement());
    readXml(document);
    if (!_result.error.isEmpty()) {
        _result.profile.reset();
        _result.material.reset();
    }
    return _result;
}

void ProfileImporter::readXml(const QDomDocument &document)
{
    if (document.isNull() || !_result.error.isEmpty())
        return;
    const QDomElement profileElement = readProfile(document);
    if (profileElement.isNull() || !_result.error.isEmpty())
        return;
    readProfilePoints(profileElement);
    readBendPoints(profileElement);
    fixupPreviousVersions(profileElement);
    if (_importMaterial)
        readMaterial(profileElement);
}

double ProfileImporter::readDouble(const QDomElement &element, const QString &name, const QString &fallback)
{
    const double value = element.attribute(name, fallback).toDouble();
    if (std::isfinite(value))
        return value;
    refuse(tr("File '%1' holds an invalid number in '%2' at line %3, column %4.")
               .arg(_file.fileName(), name)
               .arg(element.lineNumber())
               .arg(element.columnNumber()));
    return 0.0;
}

QDomElement ProfileImporter::readProfile(const QDomDocument &document)
{
    QDomElement element = document.elementsByTagName(c_tagProfile).item(0).toElement();
    if (element.isNull()) {
        refuse(tr("File '%1' does not contain profile data.").arg(_file.fileName()));
        return QDomElement();
    }

    QString fileName;
    const QStringList parts = _file.fileName().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        fileName = parts.last().split(QLatin1Char('.'), Qt::KeepEmptyParts).value(0);
    const QString name = ProfileExporter::baseName(textOf(element, c_attProfileName, fileName));
    if (name.trimmed().isEmpty()) {
        refuse(tr("File '%1' does not name a profile.").arg(_file.fileName()));
        return QDomElement();
    }

    const QString xmlVersion = textOf(element, c_attXmlVersion);
    const QString creatorText = textOf(element, c_attCreator);
    const ProfileDescriptor::CREATOR creator = (creatorText.isEmpty() && xmlVersion == c_valXmlVersion_ver3)
        ? ProfileDescriptor::GRAPHIC_MODE
        : ProfileDescriptor::creatorAsEnum(creatorText);

    const double pieces = readDouble(element, c_attPieces, QStringLiteral("1"));
    if (!(pieces >= 1.0 && pieces <= c_maxPieces)) {
        refuse(tr("File '%1' holds an invalid number of pieces at line %2, column %3.")
                   .arg(_file.fileName())
                   .arg(element.lineNumber())
                   .arg(element.columnNumber()));
        return QDomElement();
    }
    const double length = readDouble(element, c_attLength, QString());
    const QString lengthText = QString::number(length, 'g', 17);

    auto profileRecord = QSharedPointer<ProfileDescriptor>::create();
    profileRecord->setHeader(
        name, readDouble(element, c_attPrecut, QString()), length, QUuid(), 0.0,
        readDouble(element, c_attCorrectionAngle, QString()), coatingFromString(textOf(element, c_attCoating)),
        creator, textOf(element, c_attInfo), QString(), textOf(element, c_attAppVersion), xmlVersion,
        profileTypeFromInt(intOf(element, c_attProfileType, QStringLiteral("1"))),
        readDouble(element, c_attOverlap, QStringLiteral("0")), pieces,
        readDouble(element, c_attTotalLength, lengthText), readDouble(element, c_attPlugSpacing, QStringLiteral("0")),
        plugSideFromInt(intOf(element, c_attPlugSide, QStringLiteral("0"))),
        plugFlowFromInt(intOf(element, c_attPlugFlow, QStringLiteral("0"))),
        precutTypeFromInt(intOf(element, c_attPrecutType, QStringLiteral("-1"))),
        partialPiecePositionFromInt(intOf(element, c_attPartialPiecePosition, QStringLiteral("0"))),
        isTrue(textOf(element, c_attPrecutFixed, c_valFalse)),
        precutAlignmentFromInt(intOf(element, c_attPrecutAlignment, QStringLiteral("1"))));
    profileRecord->setPrecutFixedFromProfile(isTrue(textOf(element, c_attPrecutFixedFromProfile, c_valFalse)));
    profileRecord->setPlugViewUpsideDown(isTrue(textOf(element, c_attPlugViewUpsideDown, c_valFalse)));
    profileRecord->setMaterial(QUuid(), 0.0);
    profileRecord->setFolderId(_folderId);
    profileRecord->setId(QUuid::createUuid());
    if (!_result.error.isEmpty())
        return QDomElement();
    _result.profile = profileRecord;
    return element;
}

namespace {

// Only elements are entries: comments and processing instructions between
// them are no points or bends.
QVector<QDomElement> entries(const QDomElement &parent)
{
    QVector<QDomElement> result;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        result.append(e);
    return result;
}

} // namespace

void ProfileImporter::readProfilePoints(const QDomElement &profileElement)
{
    if (profileElement.isNull() || !_result.error.isEmpty() || !_result.profile)
        return;
    ProfileDescriptor &record = *_result.profile;
    const int pieceCount = std::max(1, int(std::ceil(record.pieces())));
    const bool twoSets = record.tapered() || record.pluggable();
    const QVector<QDomElement> points = entries(firstDescendant(profileElement, c_tagPoints));
    if (points.size() > c_maxPoints) {
        refuse(tr("File '%1' holds more than %2 points.").arg(_file.fileName()).arg(c_maxPoints));
        return;
    }
    for (const QDomElement &e : points) {
        const TaperedPointSet set = taperedPointSetFromInt(intOf(e, c_attTaperedPointSet, QStringLiteral("0")));
        if (!twoSets && set != TaperedPointSet::MAIN)
            continue;
        const int piece = intOf(e, c_attPieceNumber, QStringLiteral("0"));
        if (piece < 0 || piece >= pieceCount || set == TaperedPointSet::BOTH) {
            refuse(tr("File '%1' holds a point outside the profile's pieces at line %2, column %3.")
                       .arg(_file.fileName())
                       .arg(e.lineNumber())
                       .arg(e.columnNumber()));
            return;
        }
        const ProfilePoint point(readDouble(e, c_attX, QString()), readDouble(e, c_attY, QString()),
                                 readDouble(e, c_attZ, QString()), intOf(e, c_attIndex, QStringLiteral("0")),
                                 isTrue(textOf(e, c_attIsOverturnPoint)), textOf(e, c_attTurnOverType),
                                 isTrue(textOf(e, c_attArcMember)), intOf(e, c_attArcSegmentCount),
                                 readDouble(e, c_attArcRadius, QString()), readDouble(e, c_attArcAngle, QString()),
                                 readDouble(e, c_attArcRise, QString()), textOf(e, c_attDimensionType));
        if (!_result.error.isEmpty())
            return;
        record.appendPoint(point, set, piece);
    }
}

QString ProfileImporter::bendIdxToPointIdx(int position, int count)
{
    return (position > 0 && position < count - 1) ? QString::number(position) : QStringLiteral("-1");
}

QString ProfileImporter::turnoverToHemType(int pointIndex) const
{
    if (!_result.profile || pointIndex < 0)
        return QString();
    const QMap<int, ProfilePoint> points = pointList();
    if (!points.contains(pointIndex))
        return QString();
    const QString type = points.value(pointIndex).getTurnOverType().toUpper();
    return (type == c_valRight || type == c_valLeft) ? type : QString();
}

void ProfileImporter::readBendPoints(const QDomElement &profileElement)
{
    if (profileElement.isNull() || !_result.error.isEmpty() || !_result.profile)
        return;
    ProfileDescriptor &record = *_result.profile;
    const int pieceCount = std::max(1, int(std::ceil(record.pieces())));
    const QVector<QDomElement> bends = entries(firstDescendant(profileElement, c_tagBendSequence));
    if (bends.size() > c_maxBends) {
        refuse(tr("File '%1' holds more than %2 bends.").arg(_file.fileName()).arg(c_maxBends));
        return;
    }
    for (int i = 0; i < bends.size(); ++i) {
        const QDomElement &e = bends.at(i);
        const int piece = intOf(e, c_attPieceNumber, QStringLiteral("0"));
        if (piece < 0 || piece >= pieceCount) {
            refuse(tr("File '%1' holds a bend outside the profile's pieces at line %2, column %3.")
                       .arg(_file.fileName())
                       .arg(e.lineNumber())
                       .arg(e.columnNumber()));
            return;
        }
        const QString backgauge = textOf(e, c_attBackgauge);
        const double right = readDouble(e, c_attBackgaugeRight, backgauge);
        const double left = readDouble(e, c_attBackgaugeLeft, backgauge);
        const QString stampMode = textOf(e, c_attStampMode);
        Stamping stamping = Stamping::NO;
        if (!stampMode.isEmpty())
            stamping = stampingFromString(stampMode);
        else if (isTrue(textOf(e, c_attStamp)))
            stamping = Stamping::AUTOMATIC;
        const int pointIndex = intOf(e, c_attPointIndex, bendIdxToPointIdx(i, bends.size()));
        const BendPoint bend(
            intOf(e, c_attBendNr1), intOf(e, c_attBendNr2), textOf(e, c_attBendPlaneNr1), textOf(e, c_attBendPlaneNr2),
            intOf(e, c_attPlaneNr1), intOf(e, c_attPlaneNr2), intOf(e, c_attDirection), Backgauge(left, right),
            readDouble(e, c_attBendingAngle, QString()), instructionFromString(textOf(e, c_attInstruction)),
            readDouble(e, c_attUpperBeamUp, QString()), readDouble(e, c_attUpperBeamDown, QString()),
            readDouble(e, c_attCorrectionAngle, QString()), readDouble(e, c_attCorrectionBackgauge, QString()),
            readDouble(e, c_attBackgaugeRetreat, QString()), readDouble(e, c_attCorrectionClamping, QString()),
            readDouble(e, c_attCorrectionBendingBeamDrop, QString()), readDouble(e, c_attCorrectionPivot, QString()),
            stamping, powerModeFromString(textOf(e, c_attPowerMode)), isTrue(textOf(e, c_attSwap)),
            intOf(e, c_attRepetitions), isTrue(textOf(e, c_attTeachIn)), pointIndex,
            textOf(e, c_attHemType, turnoverToHemType(pointIndex)), -1, intOf(e, c_attStampIndex, QStringLiteral("0")),
            backgaugeUnderTableFromString(textOf(e, c_attBackgaugeUnderTable, QStringLiteral("OFF"))),
            sideStopFromInt(intOf(e, c_attSideStop, QStringLiteral("0"))));
        if (!_result.error.isEmpty())
            return;
        record.appendBend(bend, piece);
    }
}

void ProfileImporter::readMaterial(const QDomElement &profileElement)
{
    if (profileElement.isNull() || !_result.error.isEmpty() || !_result.profile)
        return;
    const QDomElement element = firstDescendant(profileElement, c_tagMaterial);
    if (element.isNull())
        return;
    _result.material = QSharedPointer<Material>::create(MaterialImporter::readMaterialElement(element));
}

QMap<int, ProfilePoint> ProfileImporter::pointList() const
{
    return _result.profile ? _result.profile->getPointCollection(TaperedPointSet::MAIN, -1)
                            : QMap<int, ProfilePoint>();
}

QMap<int, BendPoint> ProfileImporter::bendList() const
{
    return _result.profile ? _result.profile->getBendsInPointOrder(-1) : QMap<int, BendPoint>();
}

void ProfileImporter::rebuildProfilePoints(const QMap<int, ProfilePoint> &points)
{
    if (!_result.profile)
        return;
    _result.profile->clearPoints();
    for (const ProfilePoint &point : points)
        _result.profile->appendPoint(point, TaperedPointSet::MAIN, -1);
}

void ProfileImporter::rebuildProfileBends(const QMap<int, BendPoint> &bends)
{
    if (!_result.profile)
        return;
    _result.profile->clearBends();
    for (const BendPoint &bend : bends)
        _result.profile->appendBend(bend, -1);
}

BendPoint ProfileImporter::previousBend(const QMap<int, BendPoint> &bends, int bendNumber)
{
    for (const BendPoint &bend : bends) {
        if (bend.getBend1() == bendNumber && (bend.getBend2() == -1 || bend.getBend2() == 1))
            return bend;
    }
    return BendPoint();
}

void ProfileImporter::fixupPreviousVersions(const QDomElement &profileElement)
{
    if (profileElement.isNull() || !_result.error.isEmpty() || !_result.profile)
        return;
    const QChar dot(QLatin1Char('.'));
    if (SemanticVersion(textOf(profileElement, c_attXmlVersion), dot) >= SemanticVersion(c_valXmlVersionFixup, dot))
        return;
    fixupStartAndEndPointBends();
    fixupArcs();
    fixupStampIndexes();
    fixupHemDirections();
    fixupHems();
    fixupInstructions();
    fixupUnsequencedBends();
}

void ProfileImporter::fixupStartAndEndPointBends()
{
    if (!_result.profile)
        return;
    QMap<int, BendPoint> bends = bendList();
    if (bends.isEmpty())
        return;
    bends.first() = BendPoint();
    bends.last() = BendPoint();
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupArcs()
{
    if (!_result.profile)
        return;
    QMap<int, ProfilePoint> points = pointList();
    QMap<int, BendPoint> bends = bendList();
    qint64 arcEnd = -1;
    qint64 offset = 0;
    int segments = 0;
    bool left = false;
    const QList<int> keys = points.keys();
    for (const int k : keys) {
        ProfilePoint &point = points[k];
        if (point.isArcMember()) {
            if (arcEnd < 0) {
                segments = point.getArcSegmentCount();
                arcEnd = qint64(k) + segments;
                offset = 0;
                left = bends[k].getBendPlane1().toUpper() == c_valLeft;
            }
            point.setArcValues(segments, point.getArcAngle(), point.getArcRadius(), point.getArcRise());
        }
        if (left) {
            const qint64 mirror = arcEnd - offset;
            if (k < mirror && mirror < points.size()) {
                const Backgauge backgauge = bends[k].getBackgauge();
                bends[k].setBackgauge(bends[mirror].getBackgauge());
                bends[mirror].setBackgauge(backgauge);
            }
        }
        ++offset;
        if (k == arcEnd) {
            arcEnd = -1;
            left = false;
            point.setArcValues(segments, point.getArcAngle(), point.getArcRadius(), point.getArcRise());
        }
    }
    rebuildProfilePoints(points);
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupStampIndexes()
{
    if (!_result.profile)
        return;
    const QMap<int, ProfilePoint> points = pointList();
    QMap<int, BendPoint> bends = bendList();
    const int count = points.size();
    auto fill = [&bends](int key, int index, int repetitions) {
        BendPoint &bend = bends[key];
        bend.setStampIndex(index);
        bend.setRepetitions(repetitions);
        bend.setStampState(Stamping::AUTOMATIC);
        bend.setBend2(repetitions - index + 1);
    };
    for (int k = 0; k < count; ++k) {
        const ProfilePoint point = points.value(k);
        if (!point.isArcMember())
            continue;
        // A run never reaches past the outline, whatever segment count the file claims.
        const int r = int(std::min<qint64>(qint64(point.getArcSegmentCount()) + 1, count));
        const QString plane = bends[k].getBendPlane1().toUpper();
        bool filled = false;
        if (plane == c_valLeft) {
            for (int i = 1; i <= r && k < count; ++i, ++k)
                fill(k, i, r);
            filled = true;
        } else if (plane == c_valRight || plane == c_valNo) {
            for (int j = r; j >= 1 && k < count; --j, ++k)
                fill(k, j, r);
            filled = true;
        }
        if (filled)
            --k;
    }
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupHemDirections()
{
    if (!_result.profile)
        return;
    const QMap<int, ProfilePoint> points = pointList();
    QMap<int, BendPoint> bends = bendList();
    for (int i = 2; i <= points.size() - 2; ++i) {
        if (!points.value(i).isTurnOverPoint() || bends[i - 1].getDirection() != 0)
            continue;
        const QLineF a(points.value(i - 2).toPointF(), points.value(i - 1).toPointF());
        const QLineF b(points.value(i).toPointF(), points.value(i + 1).toPointF());
        if (qFuzzyCompare(a.angleTo(b), 180.0))
            bends[i - 1].setDirection(1);
    }
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupHems()
{
    if (!_result.profile)
        return;
    const QMap<int, ProfilePoint> points = pointList();
    QMap<int, BendPoint> bends = bendList();
    const int count = bends.size();
    for (int i = 0; i < count - 1; ++i) {
        BendPoint &bend = bends[i];
        if (!bend.isOpeningHem())
            continue;
        BendPoint &next = bends[i + 1];
        const int p = bend.pointIndex();
        if (p > 0) {
            if (bend.getBendPlane1() == c_valRight || bend.getBendPlane1() == c_valNo) {
                next.setHemPointIndex(p);
                next.setPointIndex(p + 1);
                bend.setPointIndex(p + 1);
            } else if (bend.getBendPlane1() == c_valLeft) {
                next.setHemPointIndex(p + 1);
                next.setPointIndex(p);
            }
        }
        const QString type = points.value(i).getTurnOverType();
        next.setTurnOverType(type == c_valNo ? c_valLeft : type);
        next.setClosingHem(true);
        bend.setClosingHem(false);
        bend.setTurnOverType(QString());
        next.setBend1(bend.getBend2());
        bend.setBend2(-1);
        next.setBendPlane1(bend.getBendPlane2());
        bend.setBendPlane2(c_valNo);
    }
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupInstructions()
{
    if (!_result.profile)
        return;
    QMap<int, BendPoint> bends = bendList();
    const QMap<int, BendPoint> original = bends;
    const bool topCoated = _result.profile->getCoating() == Coating::TOP;
    for (BendPoint &bend : bends) {
        const int instruction = asInt(bend.getInstruction());
        bool turn = instruction == 1 || instruction == 3;
        bool rotate = instruction == 2 || instruction == 3;
        const bool single = bend.getBend2() == -1 || bend.getBend2() == 1;
        if (bend.getBend1() == 1 && single) {
            turn = topCoated;
            rotate = bend.getBendPlane1() == c_valLeft;
        } else if (bend.getBend1() >= 2 && single) {
            rotate = bend.getBendPlane1() != previousBend(original, bend.getBend1() - 1).getBendPlane1();
        }
        if (bend.getBend1() > 0) {
            bend.setInstruction(turn && rotate ? Instruction::FLIP
                                    : turn     ? Instruction::TURN
                                    : rotate   ? Instruction::ROTATE
                                               : Instruction::NO_ACTION);
        }
    }
    rebuildProfileBends(bends);
}

void ProfileImporter::fixupUnsequencedBends()
{
    if (!_result.profile)
        return;
    const QMap<int, ProfilePoint> points = pointList();
    QMap<int, BendPoint> bends = bendList();
    QPolygonF polygon;
    for (const ProfilePoint &point : points)
        polygon.append(point.toPointF());
    for (int i = 1; i <= bends.size() - 2; ++i) {
        BendPoint &bend = bends[i];
        if (bend.getBend1() != -1)
            continue;
        bend.setBendPlane1(c_valRight);
        bend.setHemPointIndex(-1);
        if (i + 1 < polygon.size())
            bend.setBendingAngle(std::abs(bendingAngleBetweenLastTwoLines(
                QPolygonF(QVector<QPointF>{polygon.at(i - 1), polygon.at(i), polygon.at(i + 1)}))));
        if (bend.isOpeningHem())
            bend.setBendingAngle(135.0);
        else if (bend.isClosingHem())
            bend.setBendingAngle(0.0);
    }
    rebuildProfileBends(bends);
}
