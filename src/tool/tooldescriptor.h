/*
 * Declares the value type that carries a beam or tool between database, exchange files and
 * drawing. A record is filled by setHeader and then by appendPoint or insertPoint, in any order,
 * since header and contour are independent. The drawing methods depend on the scale and offset
 * left by the last setTransformation call, so that call comes before toPainterPath.
 */
#pragma once

#include "tool/toolpoint.h"

#include <QCoreApplication>
#include <QMap>
#include <QMetaType>
#include <QPainterPath>
#include <QPair>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace tool {

// One beam of the machine or one tool mounted on a beam: header texts and
// dimensions, and the closed cross-section contour keyed 0, 1, 2 ...
// A plain value; records are told apart by their unique id.
class ToolDescriptor
{
    // Provides tr() without making the class a QObject, so it stays copyable.
    Q_DECLARE_TR_FUNCTIONS(ToolDescriptor)

public:
    // Derived from the type text by getEnumType and not stored in the descriptor. Values 1 to 3
    // are beams, 4 to 6 the tools in the same order.
    enum TOOL_TYPE {
        UNDEFINED = 0,
        UPPERBEAM = 1,
        BENDINGBEAM = 2,
        LOWERBEAM = 3,
        UPPERBEAMTOOL = 4,
        BENDINGBEAMTOOL = 5,
        LOWERBEAMTOOL = 6
    };

    ToolDescriptor() = default;

    void setHeader(const QString &uniqueId, const QString &id, const QString &type,
                   const QString &system, const QString &model, const QString &adjustment,
                   const QString &kinematics, double width, double height, double angle,
                   double radius, double offsetX, double offsetY);
    // Changes only the id shown to the user; the unique id that keys the record stays.
    void setId(const QString &id) { _id = id; }

    QString getUniqueId() const { return _uniqueId; }
    QString getId() const { return _id; }
    QString getType() const { return _type; }
    QString getSystem() const { return _system; }
    QString getModel() const { return _model; }
    QString getAdjustment() const { return _adjustment; }
    QString getKinematics() const { return _kinematics; }
    double getWidth() const { return _width; }
    double getHeight() const { return _height; }
    double getAngle() const { return _angle; }
    double getRadius() const { return _radius; }
    double getOffsetX() const { return _offsetX; }
    double getOffsetY() const { return _offsetY; }

    // Counts contour elements, so an arc counts once although it has three points.
    int getPointCount() const { return _points.size(); }
    // Returns the map by value; keep it in a variable before iterating, so that begin and end
    // belong to the same map.
    QMap<int, ToolPoint> getPoints() const { return _points; }

    bool hasUniqueId(const QString &uniqueId) const;
    TOOL_TYPE getEnumType() const;
    bool isTool() const;

    void appendPoint(const ToolPoint &point);
    void insertPoint(int key, const ToolPoint &point);
    // Supplies one of the three points of an arc; three calls with the same key complete it.
    void insertPoint(int key, int position, double angle, double x, double y);

    QMap<int, QPair<QString, QString>> getDescription() const;

    // The beam's origin in drawing coordinates at scale 1.
    QPointF offset() const;

    void setTransformation(const QRectF &source, const QRectF &target);
    double scaleFactor() const { return _scaleFactor; }
    QPointF toolOrigin() const { return _toolOrigin; }
    QPointF toolOffset() const { return _toolOffset; }

    QPainterPath toPainterPath(const QPointF &shift, double factor) const;
    QPointF toQtPoint(const QPointF &point) const;
    QRectF toQtRect(const QPointF &center, double radius) const;

private:
    QString _uniqueId;
    QString _id;
    QString _type;
    QString _system;
    QString _model;
    QString _adjustment;
    QString _kinematics;
    double _width = 0.0;
    double _height = 0.0;
    double _angle = 0.0;
    double _radius = 0.0;
    double _offsetX = 0.0;
    double _offsetY = 0.0;
    // At scale 1 and zero offset, toQtPoint just flips the y axis until setTransformation is
    // called.
    double _scaleFactor = 1.0;
    QPointF _toolOrigin;
    QPointF _toolOffset;
    // QMap iterates in ascending key order, and that order is the path around the contour.
    QMap<int, ToolPoint> _points;
};

} // namespace tool

// Lets a descriptor be carried in a QVariant.
Q_DECLARE_METATYPE(tool::ToolDescriptor)
