/*
 * Builds a sheet-metal part as a chain of nested boxes, one per outline segment. The constructor
 * rejects unusable input, drops repeated points and hands the outlines to createEntity(), which
 * pairs each segment's developed length with its turn against the previous one. createSegment()
 * then hangs a box from triangles() under the previous segment, so turning one segment carries all
 * later ones with it. Both outlines must keep the same number of points throughout, since they are
 * read by a common index.
 */
#include "view3d/profile3d.h"

#include "profile/profilegeometry.h"

#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPerVertexColorMaterial>
#include <Qt3DRender/QGeometryRenderer>

#include <algorithm>
#include <cmath>

namespace {

// Rejects infinite coordinates as well as those that are not a number.
bool isFinite(const QPolygonF &polygon)
{
    return std::all_of(polygon.cbegin(), polygon.cend(),
                       [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

// All three corners get the same normal and colour; texture coordinates stay at (0, 0) unless the
// caller sets them.
Triangle3D face(const QVector3D &a, const QVector3D &b, const QVector3D &c, const QVector3D &normal,
                const QColor &color)
{
    Triangle3D t;
    t.position1 = a;
    t.position2 = b;
    t.position3 = c;
    t.normal1 = t.normal2 = t.normal3 = normal;
    t.color1 = t.color2 = t.color3 = color;
    return t;
}

} // namespace

const QColor Profile3D::c_baseColor(0x9e, 0xa2, 0xa5);

Profile3D::Profile3D(const QPolygonF &first, const QPolygonF &second, double thickness, double length,
                     Coating coating, const QColor &color, Qt3DCore::QNode *parent)
    : Qt3DCore::QEntity(parent)
    , _material(new Qt3DExtras::QPerVertexColorMaterial(this))
    , _thickness(thickness)
    , _length(length)
    , _coating(coating)
    , _coatingColor(color)
{
    setObjectName(QStringLiteral("profileSolid"));
    // Returning early leaves a valid entity without segments, so callers can tell from segments()
    // that nothing was built.
    if (first.size() < 2 || first.size() != second.size() || qFuzzyIsNull(thickness) || qFuzzyIsNull(length))
        return;
    if (!isFinite(first) || !isFinite(second) || !std::isfinite(thickness) || !std::isfinite(length)) {
        qCWarning(lcView3d) << "A part outline with a coordinate that is not a number is not shown.";
        return;
    }
    QPolygonF f = first;
    QPolygonF s = second;
    removeConsecutiveIdenticalPoints(f, s);
    createEntity(f, s);
}

Profile3D::~Profile3D() = default;

void Profile3D::removeConsecutiveIdenticalPoints(QPolygonF &first, QPolygonF &second)
{
    // Running backwards keeps the indexes still to be visited valid after a removal, and the first
    // point always stays. For (0,0), (5,0), (5,0), (5,9) the point at index 2 goes, leaving two
    // segments.
    for (int i = first.size() - 1; i > 0; --i) {
        if (first.at(i) == first.at(i - 1)) {
            first.remove(i);
            if (i < second.size())
                second.remove(i);
        }
    }
}

QPair<QPolygonF, QPolygonF> Profile3D::flattened(const QPolygonF &first, const QPolygonF &second) const
{
    QPolygonF a = first;
    QPolygonF b = second;
    profile::flatten(a, b);
    return {a, b};
}

Qt3DCore::QEntity *Profile3D::createEntity(const QPolygonF &first, const QPolygonF &second)
{
    // The point count is tested again because removing repeats can shorten the outline: one made
    // of identical points shrinks to a single point.
    if (first.size() < 2 || second.size() != first.size() || qFuzzyIsNull(_thickness) || qFuzzyIsNull(_length))
        return nullptr;
    auto *root = new Qt3DCore::QEntity(this);
    auto *rootTransform = new Qt3DCore::QTransform(root);
    // Each box runs from z = 0 to -length in its own frame; moving the root by half the length
    // centres the part on z = 0.
    rootTransform->setTranslation(QVector3D(0.0F, 0.0F, float(_length / 2.0)));
    root->addComponent(rootTransform);

    const QPair<QPolygonF, QPolygonF> developed = flattened(first, second);
    Qt3DCore::QEntity *parent = root;
    for (int i = 0; i + 1 < first.size(); ++i) {
        const QLineF segment = profile::lineSegment(first, i);
        // A child inherits its ancestors' rotations, so only the first segment takes its absolute
        // direction and later ones take the difference. Directions of 30 and then 75 degrees give
        // 30 and 45. angleTo() stays within 0 to 360, so 75 followed by 30 gives 315.
        const double angle = i == 0 ? segment.angle() : profile::lineSegment(first, i - 1).angleTo(segment);
        // The previous segment's length, measured along its own x axis, puts this segment's start
        // at the previous one's end.
        const double offset = i == 0 ? 0.0 : profile::lineSegment(developed.first, i - 1).length();
        parent = createSegment(profile::lineSegment(developed.first, i), profile::lineSegment(developed.second, i),
                               angle, offset, parent);
        _segments.append(parent);
    }
    return parent;
}

Qt3DCore::QEntity *Profile3D::createSegment(const QLineF &a, const QLineF &b, double angle, double offset,
                                            Qt3DCore::QNode *parent)
{
    auto *segment = new Qt3DCore::QEntity(parent);
    auto *transform = new Qt3DCore::QTransform(segment);
    // The bend line runs from the segment's start on the second outline to
    // its start on the first: the z axis unless the part is tapered.
    const QVector3D axis(float(a.x1() - b.x1()), 0.0F, float(_length));
    transform->setRotation(QQuaternion::fromAxisAndAngle(axis, float(angle)));
    // The transform rotates before it translates, so the box turns about its own start and is then
    // moved to the bend.
    transform->setTranslation(QVector3D(float(offset), 0.0F, 0.0F));
    segment->addComponent(mesh(triangles(a, b), segment));
    segment->addComponent(_material);
    segment->addComponent(transform);
    return segment;
}

QVector<Triangle3D> Profile3D::triangles(const QLineF &a, const QLineF &b) const
{
    // Only the starts' x difference and the lengths are used, so both lines must already lie along
    // x. For a from 0 to 10 and b from 2 to 8, dx is 2 and lb is 6, which puts the far end of b at
    // x = 8.
    const float dx = float(b.x1() - a.x1());
    const float la = float(a.length());
    const float lb = float(b.length());
    const float c = float(_thickness / 2.0);
    const float l = float(_length);
    // Corners 0 to 3 go round the upper side: start and end of a, then end and start of b. Adding
    // 4 gives the corner below, and every face relies on this numbering.
    const QVector3D p[8] = {{0, c, 0},       {la, c, 0},       {dx + lb, c, -l},  {dx, c, -l},
                            {0, -c, 0},      {la, -c, 0},      {dx + lb, -c, -l}, {dx, -c, -l}};
    // At most one side takes the coating colour; with any other coating value both stay bare.
    const QColor upper = _coating == Coating::TOP ? _coatingColor : c_baseColor;
    const QColor lower = _coating == Coating::BOTTOM ? _coatingColor : c_baseColor;
    // The corner order decides which way the normal points. For positive sizes, (0, 1, 2) gives +y
    // and (4, 6, 5) gives -y, both outwards, so reordering corners would turn a face's lighting
    // inside out.
    const auto normal = [&](int i, int j, int k) { return QVector3D::normal(p[i], p[j], p[k]); };

    QVector<Triangle3D> result;
    result.reserve(12);
    Triangle3D top1 = face(p[0], p[1], p[2], normal(0, 1, 2), upper);
    // Only the upper side is given texture coordinates: the first runs 0 to 1 from start to end,
    // the second is 1 on the edge of a and 0 on that of b.
    top1.textureCoordinate1 = QPointF(0, 1);
    top1.textureCoordinate2 = QPointF(1, 1);
    top1.textureCoordinate3 = QPointF(1, 0);
    Triangle3D top2 = face(p[0], p[2], p[3], normal(0, 1, 2), upper);
    top2.textureCoordinate1 = QPointF(0, 1);
    top2.textureCoordinate2 = QPointF(1, 0);
    top2.textureCoordinate3 = QPointF(0, 0);
    result << top1 << top2;
    result << face(p[4], p[6], p[5], normal(4, 6, 5), lower) << face(p[4], p[7], p[6], normal(4, 6, 5), lower);
    result << face(p[0], p[4], p[1], normal(0, 4, 1), c_baseColor)
           << face(p[1], p[4], p[5], normal(0, 4, 1), c_baseColor);
    result << face(p[2], p[6], p[3], normal(2, 6, 3), c_baseColor)
           << face(p[3], p[6], p[7], normal(2, 6, 3), c_baseColor);
    // The two ends are closed on every segment, including where it meets a neighbour, so each box
    // is a complete solid.
    result << face(p[0], p[7], p[4], normal(0, 3, 7), c_baseColor)
           << face(p[0], p[3], p[7], normal(0, 3, 7), c_baseColor);
    result << face(p[1], p[5], p[2], normal(1, 5, 2), c_baseColor)
           << face(p[2], p[5], p[6], normal(1, 5, 2), c_baseColor);
    return result;
}
