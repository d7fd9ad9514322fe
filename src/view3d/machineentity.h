#pragma once

#include "view3d/pavrik3d.h"

#include <Qt3DCore/QEntity>
#include <Qt3DExtras/QPhongMaterial>

#include <QUrl>
#include <QVector3D>
#include <QVector>

class Backgauge;
class DataProviders;
class Triangle2D;

namespace tool {
class ToolDescriptor;
class ToolPoint;
} // namespace tool

/**
 * The folding machine in the 3D views' frame (mm; x from the bending line
 * towards the back gauge, y up, z along the machine from -L/2 to +L/2): the
 * side stands and beams as models from the assets, the three tools as solids
 * extruded from their stored contours, the slotted table behind the lower
 * tool and the back-gauge fingers. The tree is complete before it enters the
 * scene; afterwards only the groups' and fingers' transforms move. A new
 * configuration replaces the entity (checkConfiguration()).
 */
class MachineEntity : public Qt3DCore::QEntity
{
    Q_OBJECT

public:
    enum MachinePart : int { SidestandLeft = 0, SidestandRight = 1, UpperBeam = 2, LowerBeam = 3, BendingBeam = 4 };

    // The providers are kept by reference and must outlive the entity.
    MachineEntity(const DataProviders &providers, double machineLength, Qt3DCore::QEntity *parent);
    ~MachineEntity() override;

    double machineLength() const { return _machineLength; }
    Qt3DCore::QEntity *upperGroup() const { return _upperGroup; }
    Qt3DCore::QEntity *lowerGroup() const { return _lowerGroup; }
    Qt3DCore::QEntity *bendingGroup() const { return _bendingGroup; }
    // Null without a lower tool or without room for one element.
    Qt3DCore::QEntity *table() const { return _table; }
    const QVector<Qt3DCore::QEntity *> &fingerHolders() const { return _fingerHolders; }
    // The model entities in the order of MachinePart.
    const QVector<Qt3DCore::QEntity *> &models() const { return _models; }

    void moveUpperBeamTo(double y);
    void rotateBendingBeamTo(double angle);
    void moveBackgaugeTo(const Backgauge &backgauge, double offset);

    // Whether the beams, tools, machine length, table depth and finger height
    // are still those the entity was built with.
    bool checkConfiguration() const;

    // Where the model of a part is looked for; empty for an unknown part or a
    // beam name that is not one plain file name.
    QUrl machinePartUrl(MachinePart part) const;

    // Table elements and back-gauge pitch along the machine: n elements of
    // pitch s; none below 150 mm.
    static int tableElementCount(double machineLength);
    static double tablePitch(double machineLength);

    static QVector<QVector3D> asPoints(const tool::ToolDescriptor &tool);
    static QVector<QVector3D> arcToPoints(const tool::ToolPoint &point);
    static QVector<QVector3D> extrude(const QVector<QVector3D> &points, double z);
    static QVector<Triangle3D> hullTriangles(const QVector<QVector3D> &a, const QVector<QVector3D> &b);
    static QVector<Triangle3D> sideTriangles(const QVector<Triangle2D> &triangles, double z, bool reversed);

private:
    void loadMachineParts();
    Qt3DCore::QEntity *createBackgauge();
    Qt3DCore::QEntity *createTable(const QVector3D &corner, Qt3DCore::QEntity *parent);
    Qt3DCore::QEntity *loadFile(const QUrl &url);
    void createPart(const tool::ToolDescriptor &tool, QVector3D position, Qt3DCore::QEntity *parent);
    static void moveEntityTo(Qt3DCore::QEntity *entity, const QVector3D &point);
    double parameter(double number) const;

    const DataProviders &_providers;
    Qt3DCore::QEntity *_upperGroup = nullptr;
    Qt3DCore::QEntity *_lowerGroup = nullptr;
    Qt3DCore::QEntity *_bendingGroup = nullptr;
    Qt3DCore::QEntity *_table = nullptr;
    QVector<Qt3DCore::QEntity *> _fingerHolders;
    QVector<Qt3DCore::QEntity *> _models;
    double _machineLength = 0.0;
    Qt3DExtras::QPhongMaterial *_defaultMaterial = nullptr;
    QString _clampBeam;
    QString _clampBeamTool;
    QString _lowerBeam;
    QString _lowerBeamTool;
    QString _bendingBeam;
    QString _bendingBeamTool;
    double _tableDepthParameter = 0.0;
    double _fingerHeightParameter = 0.0;
};
