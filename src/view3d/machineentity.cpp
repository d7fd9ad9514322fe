/*
 * Builds a bending machine as a Qt 3D entity tree from the settings, the parameters and the tool
 * profiles, and moves its parts. The constructor copies the inputs, loads the beam and side stand
 * models, extrudes each tool profile along z, lays a table at the lower tool and puts back gauge
 * fingers in the table's gaps. Table and fingers share one pitch calculation, which keeps them
 * aligned. The move methods change only transforms of the groups and finger holders; geometry is
 * not rebuilt. checkConfiguration compares copied inputs with the current ones and returns false
 * once they differ.
 */
#include "view3d/machineentity.h"

#include "core/backgauge.h"
#include "core/calculator.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "core/triangle2d.h"
#include "core/triangulator2d.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldescriptor.h"
#include "tool/toolpoint.h"

#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DRender/QGeometryRenderer>
#include <Qt3DRender/QMesh>
#include <Qt3DRender/QSceneLoader>

#include <QtMath>

#include <cmath>

namespace {

constexpr double c_machineTypeParameter = 904.0;
constexpr double c_machineLengthParameter = 907.0;
constexpr double c_tableDepthParameter = 502.0;
constexpr double c_fingerHeightParameter = 530.0;
constexpr double c_spindleLeftParameter = 540.0;
constexpr double c_spindleRightParameter = 541.0;
constexpr double c_sidestandOffsetParameter = 923.0;

// The table: elements of at least this pitch, this far apart.
constexpr double c_minimumPitch = 150.0;
constexpr double c_tableGap = 30.0;
constexpr double c_tableBaseDepth = 600.0;
constexpr double c_tableThickness = 10.0;
// A finger's stop face lies this far in front of its holder's origin in the
// finger model; the finger sits this far into its gap and this far below the
// back gauge's top.
constexpr double c_fingerX = 358.0;
constexpr double c_fingerGapOffset = 5.0;
constexpr double c_fingerBelowTop = 48.0;
// In degrees: a quarter circle becomes nine chords.
constexpr double c_maximumArcStep = 10.0;

// Plain triangles carry red and no texture: the machine's materials ignore both.
const QColor c_vertexColor(255, 0, 0);

struct MaterialColours
{
    QColor ambient;
    QColor diffuse;
    QColor specular;
    float shininess;
};

const MaterialColours c_upperTool{QColor(0x4f4f56), QColor(0x7f7f86), QColor(0xafafb6), 0.7F};
const MaterialColours c_bendingTool{QColor(0x6f6e61), QColor(0x9f9e91), QColor(0xcfced1), 0.7F};
const MaterialColours c_lowerTool{QColor(0x4a5156), QColor(0x7a8186), QColor(0xaab1b6), 0.7F};
const MaterialColours c_table{QColor(0x6a6e77), QColor(0x9a9ea7), QColor(0xaaaeb7), 0.8F};
const MaterialColours c_finger{QColor(0x1a1e21), QColor(0x6a6e71), QColor(0x8a8e91), 0.7F};
const MaterialColours c_default{QColor(180, 180, 180), QColor(180, 180, 180), QColor(180, 180, 180), 0.5F};

Qt3DExtras::QPhongMaterial *material(const MaterialColours &colours, Qt3DCore::QNode *owner)
{
    auto *m = new Qt3DExtras::QPhongMaterial(owner);
    m->setAmbient(colours.ambient);
    m->setDiffuse(colours.diffuse);
    m->setSpecular(colours.specular);
    m->setShininess(colours.shininess);
    return m;
}

// The corner order fixes the facing: (0,0,0), (1,0,0), (0,1,0) gives a normal along +z, and the
// reverse order one along -z. All three corners share the normal, so edges stay sharp instead of
// being shaded round.
Triangle3D flatTriangle(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    Triangle3D t;
    t.position1 = a;
    t.position2 = b;
    t.position3 = c;
    t.normal1 = t.normal2 = t.normal3 = QVector3D::normal(a, b, c);
    t.color1 = t.color2 = t.color3 = c_vertexColor;
    return t;
}

// The renderer and the material may be shared by several entities; one that already has a parent
// keeps it, so its owner must outlive the entities made here.
Qt3DCore::QEntity *meshEntity(Qt3DRender::QGeometryRenderer *renderer, Qt3DCore::QComponent *material,
                              Qt3DCore::QEntity *parent)
{
    auto *entity = new Qt3DCore::QEntity(parent);
    entity->addComponent(renderer);
    entity->addComponent(material);
    return entity;
}

Qt3DCore::QTransform *translated(const QVector3D &at, Qt3DCore::QNode *owner)
{
    auto *transform = new Qt3DCore::QTransform(owner);
    transform->setTranslation(at);
    return transform;
}

// Repeats the first point at the end, so that hullTriangles also builds the wall from the last
// corner back to the first. An empty ring stays empty, because constFirst() needs an element.
QVector<QVector3D> closedRing(QVector<QVector3D> ring)
{
    if (!ring.isEmpty())
        ring.append(ring.constFirst());
    return ring;
}

} // namespace

MachineEntity::MachineEntity(const DataProviders &providers, double machineLength, Qt3DCore::QEntity *parent)
    : Qt3DCore::QEntity(nullptr)
    , _providers(providers)
    , _machineLength(machineLength)
{
    setObjectName(QStringLiteral("machine"));
    // Made before any part, because createPart falls back to it for tool types without colours of
    // their own.
    _defaultMaterial = material(c_default, this);
    {
        const PavrikSettings settings;
        _clampBeam = settings.currentClampBeam();
        _clampBeamTool = settings.currentClampBeamTool();
        _lowerBeam = settings.currentLowerBeam();
        _lowerBeamTool = settings.currentLowerBeamTool();
        _bendingBeam = settings.currentBendingBeam();
        _bendingBeamTool = settings.currentBendingBeamTool();
    }
    // createTable and createBackgauge read these copies, so they must be filled before the parts
    // are built; checkConfiguration compares them later.
    _tableDepthParameter = parameter(c_tableDepthParameter);
    _fingerHeightParameter = parameter(c_fingerHeightParameter);

    loadMachineParts();
    createBackgauge();
    addComponent(new Qt3DCore::QTransform(this));
    // Last: the finished tree enters the scene in one step.
    setParent(parent);
}

MachineEntity::~MachineEntity() = default;

// Without a provider every parameter reads as 0.
double MachineEntity::parameter(double number) const
{
    const QSharedPointer<ParameterProvider> provider = _providers.parameterProvider();
    return provider ? provider->parameter(number)->getValueAsPrimitiveType() : 0.0;
}

// Counts the whole minimum pitches that fit: 1000 / 150 gives 6. A length below one pitch, or one
// that is not finite, gives 0, and callers then build neither table nor fingers.
int MachineEntity::tableElementCount(double machineLength)
{
    if (!std::isfinite(machineLength) || machineLength < c_minimumPitch)
        return 0;
    return int(std::floor(machineLength / c_minimumPitch));
}

double MachineEntity::tablePitch(double machineLength)
{
    const int n = tableElementCount(machineLength);
    if (n == 0)
        return c_minimumPitch;
    // Spreads the remainder so that n elements and n - 1 gaps fill the length exactly. For 1000, n
    // is 6 and the pitch 150 + 130 / 6 = 171.67; six elements of 141.67 and five gaps of 30 make
    // 1000 again.
    return c_minimumPitch + (c_tableGap + machineLength - c_minimumPitch * n) / n;
}

// Beam models lie in a folder per machine type, beam kind and length; side stands depend on the
// type alone. An empty URL means that there is no model, and loadFile accepts it.
QUrl MachineEntity::machinePartUrl(MachinePart part) const
{
    const QString prefix = machine::MachineGlobal::machineTypeToString(int(parameter(c_machineTypeParameter)))
                           + QLatin1Char('/');
    // The cast drops decimals, so the folder name is a plain whole number: 3200.0 gives 3200.
    const QString length = QString::number(qint64(parameter(c_machineLengthParameter)));
    const PavrikSettings settings;
    QString folder;
    QString beam;
    switch (part) {
    case SidestandLeft:
        return assetUrl(prefix + QLatin1String("sidestand_left.obj"));
    case SidestandRight:
        return assetUrl(prefix + QLatin1String("sidestand_right.obj"));
    case UpperBeam:
        folder = QStringLiteral("upperbeam");
        beam = settings.currentClampBeam();
        break;
    case LowerBeam:
        folder = QStringLiteral("lowerbeam");
        beam = settings.currentLowerBeam();
        break;
    case BendingBeam:
        folder = QStringLiteral("bendingbeam");
        beam = settings.currentBendingBeam();
        break;
    default:
        return {};
    }
    // The name comes from the settings: it must not lead out of its folder.
    if (!isSafeAssetName(beam)) {
        qCWarning(lcView3d) << "No model for the beam named" << beam << "in" << folder;
        return {};
    }
    return assetUrl(prefix + folder + QLatin1Char('/') + length + QLatin1Char('/') + beam + QLatin1String(".obj"));
}

// Returns an entity even for an empty URL, so callers can add transforms and set the parent
// without a null test. Loading goes on after the return; a failure shows up only as a logged
// status change, and the entity then stays without a model.
Qt3DCore::QEntity *MachineEntity::loadFile(const QUrl &url)
{
    auto *entity = new Qt3DCore::QEntity(this);
    if (url.isEmpty())
        return entity;
    const QString source = url.toString();
    // An .obj file goes through the scene loader, which builds its own child entities; other
    // formats are read as one bare mesh, which brings no material.
    if (url.fileName(QUrl::FullyDecoded).endsWith(QLatin1String(".obj"))) {
        auto *loader = new Qt3DRender::QSceneLoader(this);
        // The loader is also the context object, so the connection ends with it. The lambda holds
        // its own copy of the source, as it runs after this method has returned.
        connect(loader, &Qt3DRender::QSceneLoader::statusChanged, loader,
                [source](Qt3DRender::QSceneLoader::Status status) {
                    if (status == Qt3DRender::QSceneLoader::Error)
                        qCWarning(lcView3d) << "The model" << source << "could not be loaded.";
                });
        loader->setSource(url);
        entity->addComponent(loader);
    } else {
        auto *mesh = new Qt3DRender::QMesh(this);
        connect(mesh, &Qt3DRender::QMesh::statusChanged, mesh, [source](Qt3DRender::QMesh::Status status) {
            if (status == Qt3DRender::QMesh::Error)
                qCWarning(lcView3d) << "The model" << source << "could not be loaded.";
        });
        mesh->setSource(url);
        entity->addComponent(mesh);
    }
    return entity;
}

// Makes one group each for the upper, lower and bending side. Beam model and tool hang below the
// same group, so that moving or turning the group takes both along.
void MachineEntity::loadMachineParts()
{
    const QSharedPointer<IToolPersistentStorage> tools = _providers.toolProvider();
    // Without a tool storage the descriptor is a default one; createPart draws nothing for a tool
    // of fewer than three elements.
    const auto toolNamed = [&](const QString &id) { return tools ? tools->getTool(id) : tool::ToolDescriptor(); };

    const tool::ToolDescriptor upperTool = toolNamed(_clampBeamTool);
    _upperGroup = new Qt3DCore::QEntity(this);
    _upperGroup->setObjectName(QStringLiteral("upperGroup"));
    Qt3DCore::QEntity *upperBeam = loadFile(machinePartUrl(UpperBeam));
    // The tool stays at the group's origin and the beam is shifted to meet it, with y negated: an
    // offset of (12, 80) puts the beam at (12, -80).
    auto *upperTransform = translated(QVector3D(float(upperTool.offset().x()), float(-upperTool.offset().y()), 0.0F),
                                      upperBeam);
    // QTransform rotates before it translates, so the half turn about y does not flip the offset
    // set above.
    upperTransform->setRotationY(180.0F);
    upperBeam->addComponent(upperTransform);
    upperBeam->setParent(_upperGroup);
    createPart(upperTool, QVector3D(), _upperGroup);

    _lowerGroup = new Qt3DCore::QEntity(this);
    _lowerGroup->setObjectName(QStringLiteral("lowerGroup"));
    Qt3DCore::QEntity *lowerBeam = loadFile(machinePartUrl(LowerBeam));
    lowerBeam->setParent(_lowerGroup);
    createPart(toolNamed(_lowerBeamTool), QVector3D(), _lowerGroup);

    const tool::ToolDescriptor bendingTool = toolNamed(_bendingBeamTool);
    _bendingGroup = new Qt3DCore::QEntity(this);
    _bendingGroup->setObjectName(QStringLiteral("bendingGroup"));
    Qt3DCore::QEntity *bendingBeam = loadFile(machinePartUrl(BendingBeam));
    bendingBeam->addComponent(translated(
        QVector3D(float(bendingTool.offset().x()), float(-bendingTool.offset().y()), 0.0F), bendingBeam));
    bendingBeam->setParent(_bendingGroup);
    createPart(bendingTool, QVector3D(), _bendingGroup);

    // The machine is centred on z = 0, with the right stand at +z and the left at -z. A length of
    // 3000 and a parameter of 20 put them at 1520 and -1520.
    const float zs = float(_machineLength / 2.0 + parameter(c_sidestandOffsetParameter));
    Qt3DCore::QEntity *right = loadFile(machinePartUrl(SidestandRight));
    right->addComponent(translated(QVector3D(0.0F, 0.0F, zs), right));
    Qt3DCore::QEntity *left = loadFile(machinePartUrl(SidestandLeft));
    left->addComponent(translated(QVector3D(0.0F, 0.0F, -zs), left));
    _models = {left, right, upperBeam, lowerBeam, bendingBeam};
}

// Extrudes a tool profile into a hull and two caps. The profile lies at z = 0 and its copy at
// minus the machine length; the shift by half the length centres the part, so 3000 spans 1500 to
// -1500.
void MachineEntity::createPart(const tool::ToolDescriptor &tool, QVector3D position, Qt3DCore::QEntity *parent)
{
    if (tool.getPointCount() < 3)
        return;
    // The test above counts profile elements, the one below the corners that remain after asPoints
    // has dropped invalid elements. A surface needs three.
    const QVector<QVector3D> points = asPoints(tool);
    if (points.size() < 3)
        return;
    position += QVector3D(0.0F, 0.0F, float(_machineLength / 2.0));
    const QVector<QVector3D> back = extrude(points, -_machineLength);

    auto *hull = new Qt3DCore::QEntity(parent);
    Qt3DCore::QComponent *toolMaterial = _defaultMaterial;
    switch (tool.getEnumType()) {
    case tool::ToolDescriptor::UPPERBEAMTOOL:
        toolMaterial = material(c_upperTool, hull);
        break;
    case tool::ToolDescriptor::BENDINGBEAMTOOL:
        toolMaterial = material(c_bendingTool, hull);
        break;
    case tool::ToolDescriptor::LOWERBEAMTOOL:
        toolMaterial = material(c_lowerTool, hull);
        break;
    default:
        break;
    }
    // The hull needs closed rings, while the triangulator below gets the open contour.
    hull->addComponent(mesh(hullTriangles(closedRing(points), closedRing(back)), hull));
    hull->addComponent(toolMaterial);
    hull->addComponent(translated(position, hull));

    if (tool.getEnumType() == tool::ToolDescriptor::LOWERBEAMTOOL) {
        // The largest x, y and z taken separately, so the corner need not lie on the contour: (0,
        // 0), (40, -10) and (10, 5) give (40, 5).
        QVector3D corner = points.constFirst();
        for (const QVector3D &p : points)
            corner = QVector3D(std::max(corner.x(), p.x()), std::max(corner.y(), p.y()), std::max(corner.z(), p.z()));
        // The hull is the parent, so the table inherits the hull's shift along z and its corner is
        // given in hull coordinates.
        _table = createTable(corner, hull);
    }

    // One triangulation serves both ends. The back cap reverses the corner order so that its
    // normals point away from the front. The caps are siblings of the hull, not children, and
    // therefore each need the same translation.
    const QVector<Triangle2D> cap = Triangulator2D(points).triangles();
    Qt3DCore::QEntity *front = meshEntity(mesh(sideTriangles(cap, 0.0, false), parent), toolMaterial, parent);
    front->addComponent(translated(position, front));
    Qt3DCore::QEntity *backCap = meshEntity(mesh(sideTriangles(cap, -_machineLength, true), parent), toolMaterial,
                                            parent);
    backCap->addComponent(translated(position, backCap));
}

// Flattens the profile into corners at z = 0. The map is walked by ascending key, which gives the
// contour its order; two elements or fewer enclose no area and give an empty list.
QVector<QVector3D> MachineEntity::asPoints(const tool::ToolDescriptor &tool)
{
    const QMap<int, tool::ToolPoint> points = tool.getPoints();
    QVector<QVector3D> result;
    if (points.size() <= 2)
        return result;
    for (auto it = points.cbegin(); it != points.cend(); ++it) {
        const tool::ToolPoint &point = it.value();
        if (!point.isValid()) {
            qCDebug(lcView3d) << "MachineView3D::asPoints() - Invalid point:" << it.key();
            continue;
        }
        if (point.isArc()) {
            result += arcToPoints(point);
        } else {
            const QPointF p = point.startPoint();
            result.append(QVector3D(float(p.x()), float(p.y()), 0.0F));
        }
    }
    return result;
}

QVector<QVector3D> MachineEntity::arcToPoints(const tool::ToolPoint &point)
{
    const QPointF start = point.startPoint();
    const QPointF centre = point.centerPoint();
    const QPointF end = point.endPoint();
    const double angle = point.degAngle();
    // A sweep of zero gives no steps to divide by, and a sweep that is not finite cannot be
    // converted to a count; both shrink the arc to its end point.
    if (!std::isfinite(angle) || qFuzzyIsNull(angle))
        return {QVector3D(float(end.x()), float(end.y()), 0.0F)};
    // Clockwise arcs turn the other way in as many steps: never a chord.
    const int n = int(std::ceil(std::abs(angle) / c_maximumArcStep));
    const double step = angle / n;
    QVector<QVector3D> result{QVector3D(float(start.x()), float(start.y()), 0.0F)};
    // Each point is this vector from centre to start, turned by i steps. Turning from the start
    // each time keeps rounding errors from adding up.
    const QPointF radius = start - centre;
    for (int i = 1; i <= n; ++i) {
        const double a = qDegreesToRadians(i * step);
        const double c = std::cos(a);
        const double s = std::sin(a);
        result.append(QVector3D(float(centre.x() + radius.x() * c - radius.y() * s),
                                float(centre.y() + radius.x() * s + radius.y() * c), 0.0F));
    }
    // The stored end point replaces the computed one, so the contour meets the next element
    // exactly even when the sweep is rounded.
    const QVector3D last(float(end.x()), float(end.y()), 0.0F);
    if (result.constLast() != last)
        result.last() = last;
    return result;
}

// Sets z and does not add to it: points at z = 350 extruded to -350 end at -350, not at 0.
QVector<QVector3D> MachineEntity::extrude(const QVector<QVector3D> &points, double z)
{
    QVector<QVector3D> result = points;
    for (QVector3D &p : result)
        p.setZ(float(z));
    return result;
}

// Joins two rings into walls by weaving them into a strip a0, b0, a1, b1 and so on. A closed
// square has 5 points per ring, so 10 in the strip and 8 triangles, two for each wall. With b
// behind a, a counter-clockwise contour gets normals that point outwards.
QVector<Triangle3D> MachineEntity::hullTriangles(const QVector<QVector3D> &a, const QVector<QVector3D> &b)
{
    QVector<QVector3D> strip;
    const int count = std::min(a.size(), b.size());
    strip.reserve(2 * count);
    for (int i = 0; i < count; ++i)
        strip << a.at(i) << b.at(i);
    QVector<Triangle3D> result;
    for (int j = 0; j + 2 < strip.size(); ++j) {
        // The winding of a strip alternates, so odd triangles are reversed to face the same way as
        // their neighbours.
        if (j % 2 == 0)
            result.append(flatTriangle(strip.at(j), strip.at(j + 1), strip.at(j + 2)));
        else
            result.append(flatTriangle(strip.at(j + 2), strip.at(j + 1), strip.at(j)));
    }
    return result;
}

// Places the flat cap triangles at height z; reversed turns their normals round for the rear end.
QVector<Triangle3D> MachineEntity::sideTriangles(const QVector<Triangle2D> &triangles, double z, bool reversed)
{
    QVector<Triangle3D> result;
    for (const Triangle2D &triangle : triangles) {
        const QVector<QVector3D> corners = triangle.vertices3D(float(z));
        if (corners.size() < 3)
            continue;
        result.append(reversed ? flatTriangle(corners.at(2), corners.at(1), corners.at(0))
                               : flatTriangle(corners.at(0), corners.at(1), corners.at(2)));
    }
    return result;
}

// Builds the table elements in a frame with width along x, thickness along y and depth along z,
// then turns each by 90 degrees so that the depth runs along the machine's x. Returns null when
// the machine is too short for one element.
Qt3DCore::QEntity *MachineEntity::createTable(const QVector3D &corner, Qt3DCore::QEntity *parent)
{
    const int n = tableElementCount(_machineLength);
    if (n == 0)
        return nullptr;
    const double s = tablePitch(_machineLength);
    const double depth = c_tableBaseDepth + _tableDepthParameter;
    const double w = s - c_tableGap;
    // About a third of the width, rounded down to tens: a width of 141.67 gives 40. It sets the
    // flat strips at both edges of the top and the floor of the trough between them.
    const double g = 10.0 * std::floor(w / 30.0);
    const double h = w / 2.0;
    const double t = c_tableThickness;
    const double d = depth / 2.0;
    // Runs counter-clockwise, as hullTriangles needs for outward normals. The last point repeats
    // the first, so the ring is already closed and does not go through closedRing.
    const QPointF outline[] = {{-h, -t},
                               {t - h, -t},
                               {t - h, 0},
                               {g - h - t, 0},
                               {-g / 2 - t, -t},
                               {g / 2 + t, -t},
                               {h - g + t, 0},
                               {h - t, 0},
                               {h - t, -t},
                               {h, -t},
                               {h, t},
                               {h - g, t},
                               {g / 2, 0},
                               {-g / 2, 0},
                               {g - h, t},
                               {-h, t},
                               {-h, -t}};
    QVector<QVector3D> front;
    for (const QPointF &p : outline)
        front.append(QVector3D(float(p.x()), float(p.y()), float(d)));
    const QVector<QVector3D> back = extrude(front, -d);

    auto *root = new Qt3DCore::QEntity(parent);
    root->setObjectName(QStringLiteral("table"));
    const QVector<Triangle2D> cap = Triangulator2D(front).triangles();
    // Built once and shared by all elements; the root owns them, so they live as long as the table
    // does.
    Qt3DRender::QGeometryRenderer *meshes[] = {mesh(hullTriangles(front, back), root),
                                               mesh(sideTriangles(cap, d, false), root),
                                               mesh(sideTriangles(cap, -d, true), root)};
    Qt3DExtras::QPhongMaterial *tableMaterial = material(c_table, root);
    for (int i = 0; i < n; ++i) {
        auto *element = new Qt3DCore::QEntity(root);
        for (Qt3DRender::QGeometryRenderer *m : meshes)
            meshEntity(m, tableMaterial, element);
        // After the turn the element reaches from corner.x to corner.x + depth, and its top, at y
        // = t, lies level with the corner. With a length of 1000 the first element covers z from 0
        // to -141.67 and the next starts at -171.67.
        auto *transform = translated(QVector3D(float(corner.x() + d), float(corner.y() - t),
                                               float(corner.z() - h - i * s)),
                                     element);
        transform->setRotationY(90.0F);
        element->addComponent(transform);
        element->addComponent(tableMaterial);
    }
    return root;
}

// Puts one finger into each gap between table elements: n elements have n - 1 gaps, so a single
// element gives no finger. All fingers share one mesh and one material.
Qt3DCore::QEntity *MachineEntity::createBackgauge()
{
    auto *root = new Qt3DCore::QEntity(this);
    root->setObjectName(QStringLiteral("backgauge"));
    const int n = tableElementCount(_machineLength);
    const double s = tablePitch(_machineLength);
    auto *fingerMesh = new Qt3DRender::QMesh(root);
    const QString source = assetUrl(QStringLiteral("backgauge_finger.stl")).toString();
    connect(fingerMesh, &Qt3DRender::QMesh::statusChanged, fingerMesh, [source](Qt3DRender::QMesh::Status status) {
        if (status == Qt3DRender::QMesh::Error)
            qCWarning(lcView3d) << "The model" << source << "could not be loaded.";
    });
    fingerMesh->setSource(QUrl(source));
    Qt3DExtras::QPhongMaterial *fingerMaterial = material(c_finger, root);
    const float height = float(_fingerHeightParameter - c_fingerBelowTop);

    _fingerHolders.clear();
    for (int i = 1; i < n; ++i) {
        // Gap i starts at half - i * s and is 30 wide. For a length of 1000, gap 1 covers 328.33
        // to 358.33 and its finger sits at 333.33.
        const double z = _machineLength / 2.0 - i * s + c_fingerGapOffset;
        auto *holder = new Qt3DCore::QEntity(root);
        Qt3DCore::QEntity *finger = meshEntity(fingerMesh, fingerMaterial, holder);
        // The fixed place of the finger is set on the child; the holder above it stays free for
        // moveBackgaugeTo, which overwrites the holder's translation.
        finger->addComponent(translated(QVector3D(float(c_fingerX), height, float(z)), finger));
        holder->setProperty("name", QStringLiteral("BackgaugeFinger"));
        holder->setProperty("number", i);
        // moveBackgaugeTo reads this property back to find where along the machine the finger
        // stands.
        holder->setProperty("z", z);
        _fingerHolders.append(holder);
    }
    return root;
}

// Places the entity at an absolute point and keeps a rotation it already has. An entity without a
// transform gets one on its first move, as the finger holders do; null is ignored.
void MachineEntity::moveEntityTo(Qt3DCore::QEntity *entity, const QVector3D &point)
{
    if (!entity)
        return;
    const QVector<Qt3DCore::QTransform *> transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    if (transforms.isEmpty()) {
        entity->addComponent(translated(point, entity));
        return;
    }
    for (Qt3DCore::QTransform *transform : transforms)
        transform->setTranslation(point);
}

// Sets the height of the beam and its tool together. The value is absolute, so repeated calls do
// not add up, and x and z keep their values.
void MachineEntity::moveUpperBeamTo(double y)
{
    if (!_upperGroup)
        return;
    // The group is built without a transform, so the first move adds one.
    if (_upperGroup->componentsOfType<Qt3DCore::QTransform>().isEmpty())
        _upperGroup->addComponent(new Qt3DCore::QTransform(this));
    for (Qt3DCore::QTransform *transform : _upperGroup->componentsOfType<Qt3DCore::QTransform>()) {
        QVector3D at = transform->translation();
        at.setY(float(y));
        transform->setTranslation(at);
    }
}

void MachineEntity::rotateBendingBeamTo(double angle)
{
    if (_bendingGroup)
        turnAboutBendingAxis(_bendingGroup, angle, this);
}

// Sets each finger to the stop position at its place along the machine. The left and right values
// hold at the two spindles; between them the position changes linearly, and beyond them the same
// slope goes on. The fingers are shifted but not turned.
void MachineEntity::moveBackgaugeTo(const Backgauge &backgauge, double offset)
{
    const double l = backgauge.left();
    const double r = backgauge.right();
    const double half = _machineLength / 2.0;
    const double a = parameter(c_spindleLeftParameter);
    const double spindles = _machineLength - a - parameter(c_spindleRightParameter);
    const bool tapered = !utils::Calculator::fuzzyCompare(l, r);
    // Written as a negation so that a distance that is not a number counts as unusable too.
    if (tapered && !(spindles > 0.0))
        qCWarning(lcView3d) << "The back-gauge spindles leave no distance between them; every finger stands at" << l;
    for (Qt3DCore::QEntity *holder : qAsConst(_fingerHolders)) {
        double x = l;
        if (tapered && spindles > 0.0) {
            const double z = holder->property("z").toDouble();
            const double slope = std::abs(l - r) / spindles;   // tan of the back gauge's angle
            // half + z is the distance from the left end. With length 1000, both spindles 100 from
            // the ends, left 300 and right 220, the slope is 80 / 800 = 0.1; the finger at z = 0
            // gets 300 + 10 - 50 = 260, midway between the two.
            if (l > r)
                x = l + slope * a - (half + z) * slope;
            else
                x = l - slope * a + (half + z) * slope;
        }
        // The offset raises the holder and adds to the height already set on the finger below it.
        moveEntityTo(holder, QVector3D(float(x), float(offset), 0.0F));
    }
}

// Tells whether the settings and parameters compared here still match the copies taken at
// construction. The length given to the constructor is held against the current parameter, so an
// entity built for another length does not match.
bool MachineEntity::checkConfiguration() const
{
    const PavrikSettings settings;
    if (settings.currentClampBeam() != _clampBeam || settings.currentClampBeamTool() != _clampBeamTool
        || settings.currentLowerBeam() != _lowerBeam || settings.currentLowerBeamTool() != _lowerBeamTool
        || settings.currentBendingBeam() != _bendingBeam || settings.currentBendingBeamTool() != _bendingBeamTool)
        return false;
    // Equal values first: a relative comparison never holds at zero.
    const auto same = [](double a, double b) { return a == b || qFuzzyCompare(a, b); };
    return same(_machineLength, parameter(c_machineLengthParameter))
           && same(_tableDepthParameter, parameter(c_tableDepthParameter))
           && same(_fingerHeightParameter, parameter(c_fingerHeightParameter));
}
