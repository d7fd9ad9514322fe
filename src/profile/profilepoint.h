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

    double getValueX() const { return m_x; }
    double getValueY() const { return m_y; }
    double getValueZ() const { return m_z; }
    int getIndex() const { return m_index; }
    bool isTurnOverPoint() const { return m_turnOverPoint; }
    QString getTurnOverType() const { return m_turnOverType; }
    bool isArcMember() const { return m_arcMember; }
    int getArcSegmentCount() const { return m_arcSegmentCount; }
    double getArcRadius() const { return m_arcRadius; }
    double getArcAngle() const { return m_arcAngle; }
    double getArcRise() const { return m_arcRise; }
    QString getDimensionType() const { return m_dimensionType; }

    void setCoordinate(double x, double y, double z);
    void setCoordinate(const QPointF &point);
    // Note the order: angle before radius (the constructor takes radius first).
    void setArcValues(int segmentCount, double angle, double radius, double rise);

    QPointF toPointF() const { return QPointF(m_x, m_y); }
    QVector2D toVector2D() const { return QVector2D(float(m_x), float(m_y)); }

private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
    int m_index = 0;
    bool m_turnOverPoint = false;
    QString m_turnOverType = QStringLiteral("NO");
    bool m_arcMember = false;
    int m_arcSegmentCount = 0;
    double m_arcRadius = 0.0;
    double m_arcAngle = 0.0;
    double m_arcRise = 0.0;
    QString m_dimensionType = QStringLiteral("NEUTRAL");
};

} // namespace profile
