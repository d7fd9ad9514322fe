#pragma once

#include <QPointF>
#include <QString>
#include <QVector2D>

namespace profile {

// One point of a profile outline as the stores keep it.
class ProfilePoint
{
public:
    ProfilePoint() = default;
    ProfilePoint(double x, double y);
    ProfilePoint(double x, double y, double z, int index, bool turnOverPoint, QString turnOverType,
                 bool arcMember, int arcSegmentCount, double arcRadius, double arcAngle, double arcRise,
                 QString dimensionType);

    double getValueX() const { return _x; }
    double getValueY() const { return _y; }
    double getValueZ() const { return _z; }
    int getIndex() const { return _index; }
    bool isTurnOverPoint() const { return _turnOverPoint; }
    QString getTurnOverType() const { return _turnOverType; }
    bool isArcMember() const { return _arcMember; }
    int getArcSegmentCount() const { return _arcSegmentCount; }
    double getArcRadius() const { return _arcRadius; }
    double getArcAngle() const { return _arcAngle; }
    double getArcRise() const { return _arcRise; }
    QString getDimensionType() const { return _dimensionType; }

    void setCoordinate(double x, double y, double z);
    void setCoordinate(const QPointF &point);
    // Note the order: angle before radius (the constructor takes radius first).
    void setArcValues(int segmentCount, double angle, double radius, double rise);

    QPointF toPointF() const { return QPointF(_x, _y); }
    QVector2D toVector2D() const { return QVector2D(float(_x), float(_y)); }

private:
    double _x = 0.0;
    double _y = 0.0;
    double _z = 0.0;
    int _index = 0;
    bool _turnOverPoint = false;
    QString _turnOverType = QStringLiteral("NO");
    bool _arcMember = false;
    int _arcSegmentCount = 0;
    double _arcRadius = 0.0;
    double _arcAngle = 0.0;
    double _arcRise = 0.0;
    QString _dimensionType = QStringLiteral("NEUTRAL");
};

} // namespace profile
