/*
 * Fills and interprets one tool record and turns its contour into a drawable path. The type is
 * kept as text and translated by getEnumType on each call; isTool and getDescription build on
 * that. For drawing, setTransformation first computes scale and offset, and toPainterPath then
 * sends each contour element through toQtPoint and toQtRect, which also turn the y axis downwards.
 */
#include "tool/tooldescriptor.h"

#include "core/unittransformer.h"

#include <QList>

#include <algorithm>

namespace tool {

void ToolDescriptor::setHeader(const QString &uniqueId, const QString &id, const QString &type,
                               const QString &system, const QString &model,
                               const QString &adjustment, const QString &kinematics,
                               double width, double height, double angle, double radius,
                               double offsetX, double offsetY)
{
    _uniqueId = uniqueId;
    _id = id;
    _type = type;
    _system = system;
    _model = model;
    _adjustment = adjustment;
    _kinematics = kinematics;
    _width = width;
    _height = height;
    _angle = angle;
    _radius = radius;
    _offsetX = offsetX;
    _offsetY = offsetY;
}

// Ignores case, so "ab1" and "AB1" count as the same record here.
bool ToolDescriptor::hasUniqueId(const QString &uniqueId) const
{
    return _uniqueId.compare(uniqueId, Qt::CaseInsensitive) == 0;
}

ToolDescriptor::TOOL_TYPE ToolDescriptor::getEnumType() const
{
    // Longest names are not special: the whole text must match.
    static const QPair<const char *, TOOL_TYPE> types[] = {
        {"UPPERBEAM", UPPERBEAM},
        {"BENDINGBEAM", BENDINGBEAM},
        {"LOWERBEAM", LOWERBEAM},
        {"UPPERBEAMTOOL", UPPERBEAMTOOL},
        {"BENDINGBEAMTOOL", BENDINGBEAMTOOL},
        {"LOWERBEAMTOOL", LOWERBEAMTOOL},
    };
    for (const auto &type : types) {
        if (_type.compare(QLatin1String(type.first), Qt::CaseInsensitive) == 0)
            return type.second;
    }
    return UNDEFINED;
}

bool ToolDescriptor::isTool() const
{
    const TOOL_TYPE type = getEnumType();
    return type == UPPERBEAMTOOL || type == BENDINGBEAMTOOL || type == LOWERBEAMTOOL;
}

void ToolDescriptor::appendPoint(const ToolPoint &point)
{
    // The next key is the current count, which is free only while the keys run 0, 1, 2 without
    // gaps. With keys 0 and 2 the count is 2, and the point at key 2 would be replaced.
    _points.insert(_points.size(), point);
}

void ToolDescriptor::insertPoint(int key, const ToolPoint &point)
{
    _points.insert(key, point);
}

void ToolDescriptor::insertPoint(int key, int position, double angle, double x, double y)
{
    // operator[] creates a default element when the key is new, so the first row of an arc makes
    // it and the following rows complete it.
    _points[key].insertPoint(position, angle, x, y);
}

QMap<int, QPair<QString, QString>> ToolDescriptor::getDescription() const
{
    const auto length = [](double mm) {
        return UnitTransformer(mm, UnitTransformer::METRIC).valueToString(-1);
    };
    const QString separator = QStringLiteral(": ");

    QMap<int, QPair<QString, QString>> rows;
    const TOOL_TYPE type = getEnumType();
    if (type == UNDEFINED)
        return rows;

    // The keys only set the display order; gaps between them are harmless to a caller that
    // iterates.
    rows.insert(0, {tr("Id") + separator, _id});
    rows.insert(1, {tr("System") + separator, _system});
    switch (type) {
    case UPPERBEAM:
        rows.insert(2, {tr("Kinematic") + QLatin1Char(':'), _kinematics});
        break;
    case UPPERBEAMTOOL:
        rows.insert(4, {tr("Height") + separator, length(_height)});
        rows.insert(6, {tr("Angle") + separator, QString::number(_angle, 'f', 1)});
        rows.insert(7, {tr("Radius") + separator, length(_radius)});
        break;
    case BENDINGBEAMTOOL:
        rows.insert(5, {tr("Width") + separator, length(_width)});
        break;
    default:
        break;
    }
    return rows;
}

QPointF ToolDescriptor::offset() const
{
    return QPointF(_offsetX, -_offsetY);
}

void ToolDescriptor::setTransformation(const QRectF &source, const QRectF &target)
{
    // The smaller ratio keeps the proportions and fits both directions. A source of 10 x 20 at (0,
    // -20) in a target of 100 x 100 at (0, 0) gives min(5, 10) = 5, and the offset becomes (50,
    // 50) - (25, -50) = (25, 100). Contour point (10, 20) then lands on (75, 0). The source needs
    // a width and height other than zero.
    _scaleFactor = std::min(target.height() / source.height(), target.width() / source.width());
    _toolOrigin = source.topLeft() * _scaleFactor;
    const QRectF scaled(_toolOrigin, source.size() * _scaleFactor);
    _toolOffset = target.center() - scaled.center();
}

QPointF ToolDescriptor::toQtPoint(const QPointF &point) const
{
    return QPointF(point.x(), -point.y()) * _scaleFactor + _toolOffset;
}

QRectF ToolDescriptor::toQtRect(const QPointF &center, double radius) const
{
    // The radius is scaled but not shifted: radius 3 at scale 2 gives a square with sides of 12
    // around the converted centre.
    const QPointF d = QPointF(radius, radius) * _scaleFactor;
    const QPointF c = toQtPoint(center);
    return QRectF(c - d, c + d);
}

QPainterPath ToolDescriptor::toPainterPath(const QPointF &shift, double factor) const
{
    QPainterPath path;
    if (_points.isEmpty())
        return path;

    QList<ToolPoint> elements = _points.values();
    path.moveTo(toQtPoint(elements.first().startPoint()));
    // moveTo has already reached a leading line point. A leading arc stays in the list, since only
    // its start has been reached.
    if (elements.first().isPoint())
        elements.removeFirst();

    for (const ToolPoint &element : qAsConst(elements)) {
        if (element.isArc()) {
            // arcTo itself draws a straight line from the current position to the start of the arc
            // if the two differ.
            path.arcTo(toQtRect(element.centerPoint(), element.radius()),
                       element.startAngle(), element.degAngle());
        } else {
            path.lineTo(toQtPoint(element.startPoint()));
        }
    }
    path.closeSubpath();
    path.translate(shift * factor);
    return path;
}

} // namespace tool
