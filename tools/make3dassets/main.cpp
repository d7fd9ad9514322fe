// Writes the 3D assets of the machine views: the models of side stands and
// beams for every machine code, machine length and beam of the built-in tool
// table (into an assets folder, at build time), and the built-in skybox
// pictures and back-gauge finger (committed under resources/3D).
//
// Frame of every model (mm): x from the bending line towards the back gauge,
// y up, z along the machine. The beams are the tool table's own beam
// contours, extruded over the machine length and placed so that the views'
// transforms put their tool seats on the tools at the bending line.

#include "core/pavriksettings.h"
#include "core/triangulator2d.h"
#include "tool/tooldatabase.h"
#include "tool/tooldescriptor.h"
#include "view3d/machineentity.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVector3D>

#include <cstdio>

namespace {

// Machine lengths in mm. Each one names a folder and sets how far the beams are extruded, so
// another entry adds one model per beam.
const int c_lengths[] = {1040, 1540, 2040, 2540, 3040, 3540, 4040};
// Each code names a folder and is compared with the model and the id ending of the table's
// entries, so the spelling must match the tool table.
const char *const c_codes[] = {"KOR", "KEL", "KUT", "KIP", "KORU", "KED", "KLN", "KOS", "KORS", "KEL34"};
// The stands reach from z = -40 to z = 40 and are thus 80 mm thick.
constexpr double c_sidestandHalfThickness = 40.0;
// Used for a machine code without a lower beam tool in the table.
constexpr double c_lowerToolDepth = 40.0;

// One triangle with a flat normal. prism() orders the corners counter-clockwise as seen from the
// side the normal points to.
struct Face
{
    QVector3D a, b, c, normal;
};

// A prism of the closed outline (x, y) from z0 to z1, its faces looking outward.
QVector<Face> prism(const QPolygonF &outline, double z0, double z1)
{
    QVector<Face> faces;
    // Twice the signed area of the outline, of which just the sign is used: positive when the
    // points run counter-clockwise. The unit square (0, 0), (1, 0), (1, 1), (0, 1) gives 2.
    double area = 0.0;
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF &p = outline.at(i);
        // The modulo joins the last point to the first, so the outline need not repeat its first
        // point.
        const QPointF &q = outline.at((i + 1) % outline.size());
        area += p.x() * q.y() - q.x() * p.y();
    }
    const float sign = area >= 0.0 ? 1.0F : -1.0F;
    const auto add = [&faces](QVector3D a, QVector3D b, QVector3D c, const QVector3D &normal) {
        // Corners that run against the normal are turned round, so callers may pass them in either
        // order. The swap works on the lambda's own copies.
        if (QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), normal) < 0.0F)
            std::swap(b, c);
        faces.append({a, b, c, normal});
    };
    for (int i = 0; i < outline.size(); ++i) {
        const QPointF &p = outline.at(i);
        const QPointF &q = outline.at((i + 1) % outline.size());
        const QVector3D edge(float(q.x() - p.x()), float(q.y() - p.y()), 0.0F);
        // Two points on the same spot give an edge without a direction, from which no normal can
        // be formed.
        if (edge.lengthSquared() < 1e-12F)
            continue;
        // (dy, -dx) points to the right of the edge, which is outside for a counter-clockwise
        // outline: a bottom edge running along +x gets (0, -1). For a clockwise outline the sign
        // turns it round.
        const QVector3D normal = QVector3D(edge.y(), -edge.x(), 0.0F).normalized() * sign;
        const QVector3D p0(float(p.x()), float(p.y()), float(z0)), p1(float(p.x()), float(p.y()), float(z1));
        const QVector3D q0(float(q.x()), float(q.y()), float(z0)), q1(float(q.x()), float(q.y()), float(z1));
        // The side is a rectangle, split into two triangles along the diagonal from p0 to q1.
        add(p0, q0, q1, normal);
        add(p0, q1, p1, normal);
    }
    // The two ends are triangulated because an outline may be concave, as the side stand and the
    // finger are; a simple fan of triangles could cover their openings.
    const Triangulator2D triangulator(outline);
    for (const Triangle2D &triangle : triangulator.triangles()) {
        const QVector<QVector3D> front = triangle.vertices3D(float(z1));
        const QVector<QVector3D> back = triangle.vertices3D(float(z0));
        // A triangle with fewer than three vertices is left out at both ends.
        if (front.size() < 3)
            continue;
        // Both ends use the same triangles; add() gives them opposite windings to suit their
        // opposite normals.
        add(front.at(0), front.at(1), front.at(2), QVector3D(0, 0, 1));
        add(back.at(0), back.at(1), back.at(2), QVector3D(0, 0, -1));
    }
    return faces;
}

// Creates the missing folders first. QSaveFile writes to a temporary file and replaces the target
// at commit(), so a failed write leaves an existing file as it was.
bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// An .obj of the faces with its .mtl beside it: one plain material.
bool writeObj(const QString &path, const QVector<Face> &faces, const QColor &colour)
{
    // Cuts off just the last suffix, so an id with a dot in it keeps its full name. The same base
    // names the .mtl file, which keeps the mtllib line pointing at it.
    const QString base = QFileInfo(path).completeBaseName();
    QByteArray obj;
    QTextStream out(&obj);
    out << "# " << faces.size() << " triangles, millimetres\n";
    out << "mtllib " << base << ".mtl\no " << base << "\nusemtl " << base << "\n";
    // The triangles share no vertices: each face writes its own three, which keeps the index
    // arithmetic below simple.
    for (const Face &f : faces)
        for (const QVector3D &v : {f.a, f.b, f.c})
            out << "v " << v.x() << ' ' << v.y() << ' ' << v.z() << '\n';
    for (const Face &f : faces)
        out << "vn " << f.normal.x() << ' ' << f.normal.y() << ' ' << f.normal.z() << '\n';
    // Indices in an .obj start at 1. Face 1, the second one, uses vertices 4, 5 and 6 and normal
    // 2, written as "f 4//2 5//2 6//2".
    for (int i = 0; i < faces.size(); ++i)
        out << "f " << 3 * i + 1 << "//" << i + 1 << ' ' << 3 * i + 2 << "//" << i + 1 << ' ' << 3 * i + 3 << "//"
            << i + 1 << '\n';
    // The stream is still alive when the bytes are used below, so its buffer has to be emptied by
    // hand.
    out.flush();
    QByteArray mtl;
    QTextStream m(&mtl);
    // The ambient colour is 40 % of the diffuse one, so that faces turned away from the light keep
    // a darker shade of the same colour.
    m << "newmtl " << base << "\nKa " << colour.redF() * 0.4 << ' ' << colour.greenF() * 0.4 << ' '
      << colour.blueF() * 0.4 << "\nKd " << colour.redF() << ' ' << colour.greenF() << ' ' << colour.blueF()
      << "\nKs 0.3 0.3 0.3\nNs 20\nd 1\nillum 2\n";
    m.flush();
    // The .mtl is not attempted when the .obj has failed.
    return writeFile(path, obj) && writeFile(QFileInfo(path).absolutePath() + QLatin1Char('/') + base + ".mtl", mtl);
}

// Writes the text form of STL, which carries no colour; the .obj of the same faces has the
// material.
bool writeStl(const QString &path, const QVector<Face> &faces)
{
    QByteArray stl;
    QTextStream out(&stl);
    out << "solid backgauge_finger\n";
    for (const Face &f : faces) {
        out << "facet normal " << f.normal.x() << ' ' << f.normal.y() << ' ' << f.normal.z() << "\nouter loop\n";
        for (const QVector3D &v : {f.a, f.b, f.c})
            out << "vertex " << v.x() << ' ' << v.y() << ' ' << v.z() << '\n';
        out << "endloop\nendfacet\n";
    }
    out << "endsolid backgauge_finger\n";
    out.flush();
    return writeFile(path, stl);
}

// Takes x and y of the beam's points and drops z. Mirroring comes before the shift, so dx is not
// mirrored itself. It also reverses the direction of the outline, which prism() evens out through
// the sign of the area.
QPolygonF contour(const tool::ToolDescriptor &beam, double dx, double dy, bool mirrored)
{
    QPolygonF outline;
    for (const QVector3D &p : MachineEntity::asPoints(beam))
        outline << QPointF((mirrored ? -p.x() : p.x()) + dx, p.y() + dy);
    // A repeated closing point is dropped because prism() closes the outline itself.
    if (outline.size() > 1 && outline.constFirst() == outline.constLast())
        outline.removeLast();
    return outline;
}

// A C-frame open towards the operator, around the beams' ends.
QPolygonF sidestand()
{
    // The opening reaches from x = -600 to 700 and from y = -380 to 560, which leaves a column 400
    // mm deep on the back-gauge side.
    return QPolygonF({{-600, -900}, {1100, -900}, {1100, 1000}, {-600, 1000}, {-600, 560}, {700, 560}, {700, -380},
                      {-600, -380}});
}

// Writes <folder>/<code>/ with two side stands and, for each beam of that code, one model per
// length. Goes on after a failed file, so that one run reports all of them.
bool writeMachines(const QString &folder)
{
    // The built-in tool table, installed into a folder of its own.
    QTemporaryDir databases;
    // Both settings are made before the ToolDatabase is created. The temporary folder is declared
    // ahead of the database and so is removed after the database is destroyed.
    PavrikSettings().setDatabaseToolDirectory(databases.path());
    PavrikSettings().setdatabaseInitTool(true);
    tool::ToolDatabase tools;
    const QVector<tool::ToolDescriptor> all = tools.getTools();
    bool ok = true;
    int written = 0;
    for (const char *code : c_codes) {
        const QString prefix = folder + QLatin1Char('/') + QLatin1String(code) + QLatin1Char('/');
        const QColor frame(0x3b, 0x5b, 0x7a);
        // The write stands before "&& ok" here and below: the other way round, one failure would
        // skip all later files.
        ok = writeObj(prefix + "sidestand_left.obj", prism(sidestand(), -c_sidestandHalfThickness,
                                                           c_sidestandHalfThickness), frame) && ok;
        // Both stands have the same shape, which is symmetrical about z = 0; just the file names
        // differ.
        ok = writeObj(prefix + "sidestand_right.obj", prism(sidestand(), -c_sidestandHalfThickness,
                                                            c_sidestandHalfThickness), frame) && ok;
        // The lower beam has no transform in the view: its seat goes under
        // the machine's lower tool.
        double lowerDepth = c_lowerToolDepth;
        for (const tool::ToolDescriptor &t : all) {
            // The dash makes the code match the whole last part of the id. A tool offset of -60
            // gives a depth of 60, and the lower beam is then shifted by -60.
            if (t.getEnumType() == tool::ToolDescriptor::LOWERBEAMTOOL
                && t.getUniqueId().endsWith(QLatin1Char('-') + QLatin1String(code)))
                lowerDepth = -t.getOffsetY();
        }
        // A second pass over the table, because the depth must be known before the first lower
        // beam is placed, wherever the two stand in the table.
        for (const tool::ToolDescriptor &beam : all) {
            // The whole model is compared, so KEL does not pick up the beams of KEL34.
            if (beam.getModel() != QLatin1String(code))
                continue;
            QString kind;
            QPolygonF outline;
            switch (beam.getEnumType()) {
            case tool::ToolDescriptor::UPPERBEAM:
                // Turned half round about y by the view: drawn mirrored here.
                kind = QStringLiteral("upperbeam");
                outline = contour(beam, 0.0, 0.0, true);
                break;
            case tool::ToolDescriptor::LOWERBEAM:
                kind = QStringLiteral("lowerbeam");
                // Just this beam is shifted in the model itself; the other two are written at
                // their own origin.
                outline = contour(beam, 0.0, -lowerDepth, false);
                break;
            case tool::ToolDescriptor::BENDINGBEAM:
                kind = QStringLiteral("bendingbeam");
                outline = contour(beam, 0.0, 0.0, false);
                break;
            // Inside the switch, continue goes on with the next entry of the table, so tools that
            // are not beams write nothing.
            default:
                continue;
            }
            // Fewer than three points enclose no area to extrude.
            if (outline.size() < 3)
                continue;
            for (int length : c_lengths) {
                // Gives for example KOR/upperbeam/1040/<id>.obj.
                const QString path = prefix + kind + QLatin1Char('/') + QString::number(length) + QLatin1Char('/')
                                     + beam.getUniqueId() + ".obj";
                // Centred on the middle of the machine: a length of 1040 runs from z = -520 to
                // 520.
                ok = writeObj(path, prism(outline, -length / 2.0, length / 2.0), QColor(0x2f, 0x6d, 0xa3)) && ok;
                // Counts each model attempted, whether or not its write succeeded; failures are
                // kept in ok.
                ++written;
            }
        }
    }
    std::printf("%d beam models\n", written);
    // A table without one matching beam is a failure too, so that an empty assets folder does not
    // pass for a finished one.
    return ok && written > 0;
}

// A light workshop hall: plain walls with high windows and steel columns,
// darker towards the corners where two walls meet.
QImage wall(int seed)
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paint(0, 0, 0, 1024);
    paint.setColorAt(0.0, QColor(0xee, 0xed, 0xe9));
    paint.setColorAt(1.0, QColor(0xd9, 0xd7, 0xd1));
    p.fillRect(image.rect(), paint);
    // Five windows, 184 pixels from one to the next: the first starts at 80 and the last ends at
    // 816 + 128 = 944.
    for (int i = 0; i < 5; ++i) {
        const QRect window(80 + i * 184, 140, 128, 300);
        p.fillRect(window, QColor(0xf7, 0xfa, 0xfc));
        p.setPen(QPen(QColor(0xaa, 0xae, 0xb3), 6));
        p.drawRect(window);
        p.drawLine(window.center().x(), window.top(), window.center().x(), window.bottom());
        p.drawLine(window.left(), window.center().y(), window.right(), window.center().y());
    }
    p.setPen(Qt::NoPen);
    // The first and last columns touch the picture's edges, the last one covering 1000 to 1023.
    for (int x : {0, 341, 683, 1000})
        p.fillRect(x, 0, 24, 1024, QColor(0xbd, 0xc1, 0xc6));
    p.fillRect(0, 880, 1024, 144, QColor(0xa6, 0xab, 0xb0));
    // The yellow stripe ends at 868 + 12 = 880, where the grey band below it begins.
    p.fillRect(0, 868, 1024, 12, QColor(0xe0, 0xb8, 0x2e));
    // Even numbers get the door, so walls 2 and 4 of the four. It ends at 620 + 248 = 868, on top
    // of the stripe.
    if (seed % 2 == 0)
        p.fillRect(420, 620, 180, 248, QColor(0x9a, 0xa2, 0xab));   // a door
    // Painted last, so that the shadow covers windows and columns too. Past its 140 pixels the
    // gradient stays fully transparent, so filling the whole picture darkens just the edge.
    for (bool left : {true, false}) {
        QLinearGradient corner(left ? 0 : 1024, 0, left ? 140 : 884, 0);
        corner.setColorAt(0.0, QColor(0, 0, 0, 60));
        corner.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(image.rect(), corner);
    }
    return image;
}

QImage floorImage()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(QColor(0xc8, 0xc7, 0xc2));
    QPainter p(&image);
    // A fixed seed gives the same sequence of numbers on each run, so the floor does not change by
    // chance.
    QRandomGenerator random(40);
    for (int i = 0; i < 900; ++i) {
        // Grey from 184 to 213, as bounded(30) ends at 29; blue is 4 lower for a slightly warm
        // tone.
        const int shade = 0xb8 + int(random.bounded(30));
        p.fillRect(int(random.bounded(1024)), int(random.bounded(1024)), 24, 24, QColor(shade, shade, shade - 4));
    }
    p.setPen(QPen(QColor(0xa9, 0xa8, 0xa3), 3));
    // Joints every 256 pixels in both directions, which divide the floor into 4 x 4 slabs.
    for (int x = 0; x <= 1024; x += 256) {
        p.drawLine(x, 0, x, 1024);
        p.drawLine(0, x, 1024, x);
    }
    p.setPen(QPen(QColor(0xe0, 0xb8, 0x2e), 18));
    // Without a brush just the frame is drawn, 96 pixels from each edge: 96 + 832 = 1024 - 96.
    p.drawRect(QRect(96, 96, 832, 832));
    return image;
}

QImage ceiling()
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(QColor(0xe6, 0xe5, 0xe1));
    QPainter p(&image);
    for (int y = 0; y < 1024; y += 256)
        p.fillRect(0, y, 1024, 20, QColor(0xbf, 0xc2, 0xc6));
    // Sixteen lamps, one in each field of 256 pixels, with 64 pixels free on either side of its
    // 128. They start 96 below a beam and so stay clear of it.
    for (int y = 96; y < 1024; y += 256)
        for (int x = 64; x < 1024; x += 256)
            p.fillRect(x, y, 128, 48, QColor(0xfd, 0xfd, 0xf8));
    return image;
}

bool writeBuiltins(const QString &folder)
{
    // QImage::save() does not create folders, so this one must exist before the first picture.
    QDir().mkpath(folder);
    bool ok = true;
    // The number goes into the file name and into wall(), where it decides about the door.
    for (int i = 1; i <= 4; ++i)
        ok = wall(i).save(folder + QStringLiteral("/Skybox_Wand_%1.jpg").arg(i), "JPG", 82) && ok;
    ok = floorImage().save(folder + "/Skybox_Boden.jpg", "JPG", 82) && ok;
    ok = ceiling().save(folder + "/Skybox_Decke.jpg", "JPG", 82) && ok;
    // Stop face at x = -358: the view sets the finger 358 mm behind its
    // holder, which stands at the back-gauge distance. Its top is 48 mm
    // above its origin.
    const QPolygonF finger({{-358, -52}, {-340, -52}, {-340, 18}, {-150, 18}, {-150, -30}, {-90, -30}, {-90, 48},
                            {-358, 48}});
    // The finger is 24 mm wide. Its stop face is the closing edge of the outline, 100 mm high from
    // y = -52 to 48.
    const QVector<Face> faces = prism(finger, -12.0, 12.0);
    ok = writeStl(folder + "/backgauge_finger.stl", faces) && ok;
    ok = writeObj(folder + "/backgauge_finger.obj", faces, QColor(0x6a, 0x6e, 0x71)) && ok;
    return ok;
}

} // namespace

// Either option or both may be given. The exit code is 1 when a write fails or when neither option
// is set, so that a build step can notice it.
int main(int argc, char *argv[])
{
    // Moves the standard paths to separate test locations, away from the user's own, before
    // anything can ask for one.
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes the 3D assets of the machine views."));
    parser.addHelpOption();
    const QCommandLineOption machines(QStringLiteral("machines"), QStringLiteral("Beam and side-stand models into <folder>."),
                                      QStringLiteral("folder"));
    const QCommandLineOption builtins(QStringLiteral("builtins"),
                                      QStringLiteral("Skybox pictures and back-gauge finger into <folder>."),
                                      QStringLiteral("folder"));
    parser.addOption(machines);
    parser.addOption(builtins);
    // Ends the program itself for --help and for unknown options, so the code below sees just
    // valid ones.
    parser.process(app);
    bool ok = parser.isSet(machines) || parser.isSet(builtins);
    // As in the writers, the call stands before "&& ok": the machines are still written when the
    // built-in pictures have failed.
    if (parser.isSet(builtins))
        ok = writeBuiltins(parser.value(builtins)) && ok;
    if (parser.isSet(machines))
        ok = writeMachines(parser.value(machines)) && ok;
    return ok ? 0 : 1;
}
