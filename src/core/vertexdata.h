#pragma once

#include <QPointF>
#include <QVector>

// One polygon corner and its position in the polygon a triangulation started
// from. An unset corner has the index -1.
struct VertexData
{
    QPointF point;
    int index = -1;
};

using VertexDataList = QVector<VertexData>;
