/*
 * Holds one profile as a value object: header fields with plain accessors, and the points and
 * bends that belong to it in a PointsAndBends member. The header can be set in one call with
 * setHeader, geometry is added with appendPoint and appendBend, and readers such as the exporter
 * pull it back out piece by piece. The container member is mutable because const queries may grow
 * it, so two threads must not query one object at the same time without a lock. Derived answers,
 * such as getPrecut for a continuous profile, can differ from the stored field.
 */
#pragma once

#include "profile/bendpoint.h"
#include "profile/pointsandbends.h"
#include "profile/profileenums.h"
#include "profile/profilepoint.h"

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QUuid>
#include <QVector>

namespace profile {

// A forward declaration is enough because asProfilePolygon is only declared here; code that calls
// it needs the full ProfilePolygon definition, since the result is returned by value.
class ProfilePolygon;

// One folded sheet-metal part: its header values and, per piece, the points
// of its cross-section outlines and the bend data of every point. A plain
// value class; the containers inside are implicitly shared, so copies are
// cheap until one side changes.
class ProfileDescriptor
{
public:
    // An unscoped enum nested in the class: values are reached as ProfileDescriptor::EASY_MODE and
    // convert to int without a cast, so a CREATOR passed to creatorAsEnum picks the int overload.
    enum CREATOR { UNDEFINED = -1, GRAPHIC_MODE = 0, EASY_MODE = 1, SIMPLE_BEND_MODE = 2, SHEAR_MODE = 3 };

    ProfileDescriptor();

    static QString creatorAsString(CREATOR creator);
    static CREATOR creatorAsEnum(const QString &text);
    static CREATOR creatorAsEnum(int value);

    // Sets every header value at once (argument order binding for the stores
    // and the process record), normalising what depends on the type.
    void setHeader(const QString &name, double precut, double length, const QUuid &material, double thickness,
                   double correctionAngle, Coating coating, CREATOR creator, const QString &info,
                   const QString &linkedFile, const QString &appVersion, const QString &xmlVersion,
                   ProfileType type, double overlap, double pieces, double totalLength, double plugSpacing,
                   PlugSide plugSide, PlugFlow plugFlow, PrecutType precutType,
                   PartialPiecePosition partialPiecePosition, bool precutFixed, PrecutAlignment precutAlignment);

    QString getName() const { return _name; }
    void setName(const QString &name) { _name = name; }
    // The stored precut, or for a continuous profile whose rectangular precut
    // follows the profile, the cut length of its outline.
    double getPrecut() const;
    // Only the stored value changes. With a continuous profile whose precut follows the outline,
    // getPrecut answers with the calculated length instead, so a set followed by a get need not
    // return the same number.
    void setPrecut(double precut) { _precut = precut; }
    bool precutFixed() const { return _precutFixed; }
    void setPrecutFixed(bool fixed);
    bool precutFixedFromProfile() const { return _precutFixedFromProfile; }
    void setPrecutFixedFromProfile(bool fixed);
    double getLength() const { return _length; }
    void setLength(double length) { _length = length; }
    QUuid getMaterial() const { return _material; }
    double getThickness() const { return _thickness; }
    // The id and the thickness are passed as a pair; no setter is declared for the thickness
    // alone, so a new thickness has to come with a material id.
    void setMaterial(const QUuid &material, double thickness);
    double getCorrectionAngle() const { return _correctionAngle; }
    void setCorrectionAngle(double angle) { _correctionAngle = angle; }
    Coating getCoating() const { return _coating; }
    void setCoating(Coating coating) { _coating = coating; }
    CREATOR getCreator() const { return _creator; }
    void setCreator(CREATOR creator) { _creator = creator; }
    QString getInfo() const { return _info; }
    void setInfo(const QString &info) { _info = info; }
    QString getLinkedFile() const { return _linkedFile; }
    QString getAppVersion() const { return _appVersion; }
    void setAppVersion(const QString &version) { _appVersion = version; }
    // No single setter is declared for this value or for the linked file; setHeader takes both.
    QString getXmlVersion() const { return _xmlVersion; }
    ProfileType type() const { return _type; }
    void setType(ProfileType type);
    double overlap() const { return _overlap; }
    void setOverlap(double overlap) { _overlap = overlap; }
    double pieces() const { return _pieces; }
    void setPieces(double pieces);
    double totalLength() const { return _totalLength; }
    void setTotalLength(double length);
    double plugSpacing() const { return _plugSpacing; }
    void setPlugSpacing(double spacing);
    PlugSide plugSide() const { return _plugSide; }
    void setPlugSide(PlugSide side) { _plugSide = side; }
    PlugFlow plugFlow() const { return _plugFlow; }
    void setPlugFlow(PlugFlow flow) { _plugFlow = flow; }
    PrecutType precutType() const { return _precutType; }
    void setPrecutType(PrecutType type) { _precutType = type; }
    PartialPiecePosition partialPiecePosition() const { return _partialPiecePosition; }
    void setPartialPiecePosition(PartialPiecePosition position) { _partialPiecePosition = position; }
    PrecutAlignment precutAlignment() const { return _precutAlignment; }
    void setPrecutAlignment(PrecutAlignment alignment) { _precutAlignment = alignment; }
    bool plugViewUpsideDown() const { return _plugViewUpsideDown; }
    void setPlugViewUpsideDown(bool upsideDown) { _plugViewUpsideDown = upsideDown; }
    QUuid folderId() const { return _folderId; }
    void setFolderId(const QUuid &id) { _folderId = id; }
    QUuid id() const { return _id; }
    void setId(const QUuid &id) { _id = id; }
    bool readOnly() const { return _readOnly; }
    void setReadOnly(bool readOnly) { _readOnly = readOnly; }

    bool tapered() const;
    bool pluggable() const;
    // Both conditions must hold: an unnamed profile that already has a folder is not temporary,
    // and neither is a named one without a folder.
    bool isTemporary() const { return _name.isEmpty() && _folderId.isNull(); }

    void appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece);
    void appendBend(const BendPoint &bend, int piece);
    void clearPoints() { _pointsAndBends.clearPoints(); }
    void clearBends() { _pointsAndBends.clearBends(); }

    int getPointCount(TaperedPointSet set) const;
    int getBendCount() const { return _pointsAndBends.bendCount(); }
    // The piece queries grow the slot lists when asked for a piece beyond
    // the last one, as the record always has.
    QMap<int, ProfilePoint> getPointCollection(TaperedPointSet set, int piece) const;
    QVector<QPointF> pointCollectionAsPointF(TaperedPointSet set, int piece) const;
    QMap<int, BendPoint> getBendsInPointOrder(int piece) const;
    QList<BendPoint> getBendSequence(int piece) const;
    ProfilePolygon asProfilePolygon(TaperedPointSet set, int piece) const;
    int sequencedState() const;

    // Hands out the container itself, so changes made through this reference bypass the append and
    // clear methods of this class and take effect at once. The reference is valid as long as the
    // descriptor lives.
    PointsAndBends &pointsAndBends() { return _pointsAndBends; }
    const PointsAndBends &pointsAndBends() const { return _pointsAndBends; }

private:
    void resizeSlots(double pieces);

    QString _name;
    double _precut = 0.0;
    bool _precutFixed = false;
    bool _precutFixedFromProfile = false;
    double _length = 0.0;
    QUuid _material;
    double _thickness = 0.0;
    double _correctionAngle = 0.0;
    // The initial value is BOTTOM, not the zero value NO_COATING that coatingFromString gives for
    // unknown text.
    Coating _coating = Coating::BOTTOM;
    CREATOR _creator = GRAPHIC_MODE;
    QString _info;
    QString _linkedFile;
    QString _appVersion;
    // The exporter writes version constants of its own and does not read this value.
    QString _xmlVersion = QStringLiteral("2.2.0.0");
    ProfileType _type = ProfileType::UNDEFINED;
    double _overlap = 0.0;
    // Can be fractional; the exporter rounds it up, so 2.5 pieces are written as three slots.
    double _pieces = 1.0;
    double _totalLength = 0.0;
    double _plugSpacing = 0.0;
    PlugSide _plugSide = PlugSide::NONE;
    PlugFlow _plugFlow = PlugFlow::NONE;
    PrecutType _precutType = PrecutType::RECTANGULAR;
    PartialPiecePosition _partialPiecePosition = PartialPiecePosition::NONE;
    PrecutAlignment _precutAlignment = PrecutAlignment::CENTER;
    bool _plugViewUpsideDown = false;
    // Mutable: the record's piece queries grow the slots on demand.
    mutable PointsAndBends _pointsAndBends;
    // A null id together with the empty initial name is what isTemporary looks for.
    QUuid _folderId;
    QUuid _id;
    bool _readOnly = false;
};

} // namespace profile
