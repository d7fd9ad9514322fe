#include "core/triangle2d.h"

#include "core/triangulator2d.h"

Triangle2D::Triangle2D(const VertexData &start, const VertexData &center, const VertexData &end)
    : m_start(start)
    , m_center(center)
    , m_end(end)
{
    m_cw = Triangulator2D::isCW(reindexed());
}

Triangle2D::Triangle2D(const VertexDataList &corners, int position)
{
    const int count = corners.size();
    if (count < 3 || position < 0 || position >= count)
        return;
    m_start = corners.at((position + count - 1) % count);
    m_center = corners.at(position);
    m_end = corners.at((position + 1) % count);
    m_cw = Triangulator2D::isCW(reindexed());
}

bool Triangle2D::isValid() const
{
    return m_start.index >= 0 && m_center.index >= 0 && m_end.index >= 0
           && m_start.index != m_center.index && m_center.index != m_end.index
           && m_start.index != m_end.index
           && m_start.point != m_center.point && m_center.point != m_end.point
           && m_start.point != m_end.point;
}

VertexData &Triangle2D::operator[](int position)
{
    switch (position) {
    case 0:
        return m_start;
    case 1:
        return m_center;
    default:
        return m_end;
    }
}

const VertexData &Triangle2D::at(int position) const
{
    switch (position) {
    case 0:
        return m_start;
    case 1:
        return m_center;
    default:
        return m_end;
    }
}

QVector<QPointF> Triangle2D::vertices() const
{
    return {m_start.point, m_center.point, m_end.point};
}

QVector<int> Triangle2D::indices() const
{
    return {m_start.index, m_center.index, m_end.index};
}

QVector<QVector3D> Triangle2D::vertices3D(float z) const
{
    QVector<QVector3D> result;
    for (const QPointF &p : vertices())
        result.append(QVector3D(float(p.x()), float(p.y()), z));
    return result;
}

QVector<QLineF> Triangle2D::lines() const
{
    return {QLineF(m_start.point, m_center.point), QLineF(m_center.point, m_end.point),
            QLineF(m_end.point, m_start.point)};
}

double Triangle2D::innerAngle(int position) const
{
    return Triangulator2D::angleAt(reindexed(), position, true, m_cw);
}

VertexDataList Triangle2D::reindexed() const
{
    return {{m_start.point, 0}, {m_center.point, 1}, {m_end.point, 2}};
}
