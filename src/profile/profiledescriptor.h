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

class ProfilePolygon;

// One folded sheet-metal part: its header values and, per piece, the points
// of its cross-section outlines and the bend data of every point. A plain
// value class; the containers inside are implicitly shared, so copies are
// cheap until one side changes.
class ProfileDescriptor
{
public:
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

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    // The stored precut, or for a continuous profile whose rectangular precut
    // follows the profile, the cut length of its outline.
    double getPrecut() const;
    void setPrecut(double precut) { m_precut = precut; }
    bool precutFixed() const { return m_precutFixed; }
    void setPrecutFixed(bool fixed);
    bool precutFixedFromProfile() const { return m_precutFixedFromProfile; }
    void setPrecutFixedFromProfile(bool fixed);
    double getLength() const { return m_length; }
    void setLength(double length) { m_length = length; }
    QUuid getMaterial() const { return m_material; }
    double getThickness() const { return m_thickness; }
    void setMaterial(const QUuid &material, double thickness);
    double getCorrectionAngle() const { return m_correctionAngle; }
    void setCorrectionAngle(double angle) { m_correctionAngle = angle; }
    Coating getCoating() const { return m_coating; }
    void setCoating(Coating coating) { m_coating = coating; }
    CREATOR getCreator() const { return m_creator; }
    void setCreator(CREATOR creator) { m_creator = creator; }
    QString getInfo() const { return m_info; }
    void setInfo(const QString &info) { m_info = info; }
    QString getLinkedFile() const { return m_linkedFile; }
    QString getAppVersion() const { return m_appVersion; }
    void setAppVersion(const QString &version) { m_appVersion = version; }
    QString getXmlVersion() const { return m_xmlVersion; }
    ProfileType type() const { return m_type; }
    void setType(ProfileType type);
    double overlap() const { return m_overlap; }
    void setOverlap(double overlap) { m_overlap = overlap; }
    double pieces() const { return m_pieces; }
    void setPieces(double pieces);
    double totalLength() const { return m_totalLength; }
    void setTotalLength(double length);
    double plugSpacing() const { return m_plugSpacing; }
    void setPlugSpacing(double spacing);
    PlugSide plugSide() const { return m_plugSide; }
    void setPlugSide(PlugSide side) { m_plugSide = side; }
    PlugFlow plugFlow() const { return m_plugFlow; }
    void setPlugFlow(PlugFlow flow) { m_plugFlow = flow; }
    PrecutType precutType() const { return m_precutType; }
    void setPrecutType(PrecutType type) { m_precutType = type; }
    PartialPiecePosition partialPiecePosition() const { return m_partialPiecePosition; }
    void setPartialPiecePosition(PartialPiecePosition position) { m_partialPiecePosition = position; }
    PrecutAlignment precutAlignment() const { return m_precutAlignment; }
    void setPrecutAlignment(PrecutAlignment alignment) { m_precutAlignment = alignment; }
    bool plugViewUpsideDown() const { return m_plugViewUpsideDown; }
    void setPlugViewUpsideDown(bool upsideDown) { m_plugViewUpsideDown = upsideDown; }
    QUuid folderId() const { return m_folderId; }
    void setFolderId(const QUuid &id) { m_folderId = id; }
    QUuid id() const { return m_id; }
    void setId(const QUuid &id) { m_id = id; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    bool tapered() const;
    bool pluggable() const;
    bool isTemporary() const { return m_name.isEmpty() && m_folderId.isNull(); }

    void appendPoint(const ProfilePoint &point, TaperedPointSet set, int piece);
    void appendBend(const BendPoint &bend, int piece);
    void clearPoints() { m_pointsAndBends.clearPoints(); }
    void clearBends() { m_pointsAndBends.clearBends(); }

    int getPointCount(TaperedPointSet set) const;
    int getBendCount() const { return m_pointsAndBends.bendCount(); }
    // The piece queries grow the slot lists when asked for a piece beyond
    // the last one, as the record always has.
    QMap<int, ProfilePoint> getPointCollection(TaperedPointSet set, int piece) const;
    QVector<QPointF> pointCollectionAsPointF(TaperedPointSet set, int piece) const;
    QMap<int, BendPoint> getBendsInPointOrder(int piece) const;
    QList<BendPoint> getBendSequence(int piece) const;
    ProfilePolygon asProfilePolygon(TaperedPointSet set, int piece) const;
    int sequencedState() const;

    PointsAndBends &pointsAndBends() { return m_pointsAndBends; }
    const PointsAndBends &pointsAndBends() const { return m_pointsAndBends; }

private:
    void resizeSlots(double pieces);

    QString m_name;
    double m_precut = 0.0;
    bool m_precutFixed = false;
    bool m_precutFixedFromProfile = false;
    double m_length = 0.0;
    QUuid m_material;
    double m_thickness = 0.0;
    double m_correctionAngle = 0.0;
    Coating m_coating = Coating::BOTTOM;
    CREATOR m_creator = GRAPHIC_MODE;
    QString m_info;
    QString m_linkedFile;
    QString m_appVersion;
    QString m_xmlVersion = QStringLiteral("2.2.0.0");
    ProfileType m_type = ProfileType::UNDEFINED;
    double m_overlap = 0.0;
    double m_pieces = 1.0;
    double m_totalLength = 0.0;
    double m_plugSpacing = 0.0;
    PlugSide m_plugSide = PlugSide::NONE;
    PlugFlow m_plugFlow = PlugFlow::NONE;
    PrecutType m_precutType = PrecutType::RECTANGULAR;
    PartialPiecePosition m_partialPiecePosition = PartialPiecePosition::NONE;
    PrecutAlignment m_precutAlignment = PrecutAlignment::CENTER;
    bool m_plugViewUpsideDown = false;
    // Mutable: the record's piece queries grow the slots on demand.
    mutable PointsAndBends m_pointsAndBends;
    QUuid m_folderId;
    QUuid m_id;
    bool m_readOnly = false;
};

} // namespace profile
