#include "animation/profilestate.h"
#include "animation/progressstate.h"
#include "core/globals.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphicsequence.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/simulatorclock.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "testsupport/framecapture.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/recordingsimulator.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/sequencetabcase.h"
#include "testsupport/testenvironment.h"
#include "view3d/machineentity.h"
#include "view3d/machineview3d.h"
#include "view3d/profile3d.h"
#include "view3d/profileview3d.h"
#include "view3d/sequenceprofileentity.h"
#include "widgets/tiledview.h"

#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QPhongMaterial>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QGeometryRenderer>

#include <QPointer>
#include <QtTest>

#include <memory>

// The 3D tiles of the sequence tab drawn for real (Mesa under Xvfb) and read
// back: a stored U profile through a real Pipeline and profile store, the
// machine with the built-in tools, and a job on the simulated machine whose
// live values move it. What is checked is what the frame shows, not only
// what the scene holds.

using testsupport::PipelineStore;

namespace {

testsupport::RecordingSimulator *s_simulator = nullptr;

// The seeded machine as a KOR (904) of 2540 mm (907), a length the build
// makes models for.
QMap<double, double> korMachine()
{
    QMap<double, double> parameters = testsupport::machine();
    parameters.insert(904, 8.0);
    parameters.insert(907, 2540.0);
    return parameters;
}

// Legs 50 high on a base of 100, bent in two steps.
QSharedPointer<profile::ProfileDescriptor> uProfile()
{
    using namespace testsupport;
    SequencedProfile p;
    p.points = {endPoint(0.0, 50.0),
                bendPoint(0.0, 0.0, 1, 1, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                bendPoint(100.0, 0.0, 2, 2, PointIndexDirection::FORWARD, Instruction::NO_ACTION),
                endPoint(100.0, 50.0)};
    return descriptorOf(p, QStringLiteral("U"), QUuid(), 0.0);
}

// The sequence tab over the store with the U profile loaded, the built-in
// KOR tools chosen and the job node ready for a bend job.
class Tab : public testsupport::SequenceTabCase
{
public:
    Tab()
        : SequenceTabCase(korMachine(), PipelineStore::Tools::BuiltIn, uProfile(), *s_simulator)
    {
        s_simulator->jobs.clear();
    }

    // The tile alone over the tab, as the operator's maximise button leaves it.
    void maximize(TiledViewWidget *tile)
    {
        tab->tiledView()->setMaximized(tile);
        QTRY_VERIFY(tile->isVisible());
    }

    void setMaterialColor(Material::Color color)
    {
        auto material = QSharedPointer<Material>::create(*pipeline->material());
        // Another material of the sheet's thickness: the pipeline keeps one
        // it already has.
        material->setId(QUuid::createUuid());
        material->setColor(color);
        (void)pipeline->setMaterial(material);
    }

};

// The frame the tile comes to rest at; fails the case when none came.
QImage frameOf(View3D *view)
{
    QImage frame = testsupport::captureSettledFrame(view->view(), view->itemRoot());
    if (frame.isNull())
        qWarning("no frame from the 3D window");
    return frame.convertToFormat(QImage::Format_RGB32);
}

// Whether a pixel shows a saturated colour lit: lighting scales the colour
// and clips it at white, which keeps the order of its channels (those
// clearly apart) but not its hue; grey and black never count.
bool litAs(QRgb rgb, const QColor &color)
{
    const QColor pixel(rgb);
    if (pixel.hsvSaturationF() < 0.4 || pixel.valueF() < 0.15)
        return false;
    const int shown[] = {qRed(rgb), qGreen(rgb), qBlue(rgb)};
    const int wanted[] = {color.red(), color.green(), color.blue()};
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            const int apart = wanted[i] - wanted[j];
            if (qAbs(apart) >= 40 && (apart > 0) != (shown[i] - shown[j] > 0))
                return false;
        }
    }
    return true;
}

// What the parts of one machine colour look like lit: at least the
// material's ambient colour in every channel, and the tint of its grey
// (blue above or below red) kept.
struct PartColour
{
    QColor ambient;
    QColor diffuse;
};

bool looksLike(QRgb pixel, const PartColour &part)
{
    constexpr int tolerance = 4;
    if (qRed(pixel) < part.ambient.red() - tolerance || qGreen(pixel) < part.ambient.green() - tolerance
        || qBlue(pixel) < part.ambient.blue() - tolerance)
        return false;
    const int tint = part.diffuse.blue() - part.diffuse.red();
    const int shown = qBlue(pixel) - qRed(pixel);
    return tint > 0 ? shown > 0 : shown < 0;
}

// Where the key light and the specular highlight add up beyond white, the
// colour is lost to clipping.
bool overexposed(QRgb pixel)
{
    return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250;
}

// The entities of the machine drawn in the material of that diffuse colour.
QVector<Qt3DCore::QEntity *> entitiesOfColour(MachineEntity *machine, const QColor &diffuse)
{
    QVector<Qt3DCore::QEntity *> found;
    const QList<Qt3DCore::QEntity *> entities = machine->findChildren<Qt3DCore::QEntity *>();
    for (Qt3DCore::QEntity *entity : entities) {
        for (const Qt3DExtras::QPhongMaterial *material : entity->componentsOfType<Qt3DExtras::QPhongMaterial>()) {
            if (material->diffuse() == diffuse)
                found.append(entity);
        }
    }
    return found;
}

void setEnabled(const QVector<Qt3DCore::QEntity *> &entities, bool enabled)
{
    for (Qt3DCore::QEntity *entity : entities)
        entity->setEnabled(enabled);
}

// Draws the entities' own meshes or not, leaving the entities below them
// (the table hangs under the lower tool) as they are.
void setDrawn(const QVector<Qt3DCore::QEntity *> &entities, bool drawn)
{
    for (Qt3DCore::QEntity *entity : entities) {
        for (Qt3DRender::QGeometryRenderer *renderer : entity->componentsOfType<Qt3DRender::QGeometryRenderer>())
            renderer->setEnabled(drawn);
    }
}

// Pixels that differ between two frames of the same size.
QVector<QPoint> changedPixels(const QImage &a, const QImage &b)
{
    QVector<QPoint> changed;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (left[x] != right[x])
                changed.append(QPoint(x, y));
        }
    }
    return changed;
}

QVector3D translationOf(Qt3DCore::QEntity *entity)
{
    const QVector<Qt3DCore::QTransform *> transforms = entity->componentsOfType<Qt3DCore::QTransform>();
    return transforms.isEmpty() ? QVector3D() : transforms.constFirst()->translation();
}

} // namespace

class tst_View3DRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void profileShowsTheMaterialColour_data();
    void profileShowsTheMaterialColour();
    void machinePartsShowTheirColours_data();
    void machinePartsShowTheirColours();
    void jobMovesTheMachine();
};

void tst_View3DRender::initTestCase()
{
    testsupport::isolateStandardPaths();
    // Fails, never skips: these pictures are what the operator sees.
    QVERIFY2(View3D::canDraw(), "no OpenGL: run under a display with OpenGL (xvfb-run)");
    auto node = std::make_unique<testsupport::RecordingSimulator>();
    s_simulator = node.get();
    machine::installControl(std::move(node));
    // The machine models the build made.
    PavrikSettings().setAssetsDirectory(QStringLiteral(PAVRIK_BUILD_ASSETS));
    // Questions of the job start (values beyond the seeded limits) are let
    // pass: the job is what this test needs.
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) {
        return int(ConfirmationDialog::FirstAccept);
    });
}

void tst_View3DRender::cleanup()
{
    // Qt 3D frees what the windows held once the event loop runs.
    QTest::qWait(0);
}

void tst_View3DRender::profileShowsTheMaterialColour_data()
{
    QTest::addColumn<int>("color");
    QTest::addRow("steel") << int(Material::Steel);
    QTest::addRow("aluminium") << int(Material::Aluminum);
    QTest::addRow("zinc") << int(Material::Zinc);
}

void tst_View3DRender::profileShowsTheMaterialColour()
{
    QFETCH(int, color);
    Tab t;
    QVERIFY(t.pipeline->isSequenced());
    ProfileView3D *view = t.tab->profileView3D();
    t.maximize(view);
    QTRY_VERIFY(view->profileSolid());
    QVERIFY(view->view());
    // The solid is made anew in the new colour.
    const QPointer<Profile3D> before = view->profileSolid();
    t.setMaterialColor(Material::Color(color));
    QTRY_VERIFY(!before && view->profileSolid());

    const QColor shown = Material::colorValue(Material::Color(color));
    const QImage frame = frameOf(view);
    // The solid's pixels are those that change without it.
    view->profileSolid()->setEnabled(false);
    const QImage without = frameOf(view);
    QVERIFY(!frame.isNull() && frame.size() == without.size());
    int coloured = 0;
    for (const QPoint &at : changedPixels(frame, without))
        coloured += litAs(frame.pixel(at), shown) ? 1 : 0;
    // The coated face of the U fills a good part of the tile.
    QVERIFY2(coloured > frame.width() * frame.height() / 200,
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(coloured).arg(frame.width() * frame.height())));
}

void tst_View3DRender::machinePartsShowTheirColours_data()
{
    QTest::addColumn<QColor>("ambient");
    QTest::addColumn<QColor>("diffuse");
    QTest::addColumn<int>("least");
    // The beams in front of the lower tool leave only its edge in sight.
    QTest::addColumn<bool>("beamsAside");
    QTest::addRow("upper tool") << QColor(0x4f4f56) << QColor(0x7f7f86) << 500 << false;
    QTest::addRow("bending tool") << QColor(0x6f6e61) << QColor(0x9f9e91) << 500 << false;
    QTest::addRow("lower tool") << QColor(0x4a5156) << QColor(0x7a8186) << 500 << true;
    QTest::addRow("table") << QColor(0x6a6e77) << QColor(0x9a9ea7) << 2000 << false;
    QTest::addRow("fingers") << QColor(0x1a1e21) << QColor(0x6a6e71) << 100 << false;
}

void tst_View3DRender::machinePartsShowTheirColours()
{
    QFETCH(QColor, ambient);
    QFETCH(QColor, diffuse);
    QFETCH(int, least);
    QFETCH(bool, beamsAside);
    Tab t;
    MachineView3D *view = t.tab->machineView3D();
    t.maximize(view);
    t.tab->goToStep(1);
    QTRY_VERIFY(view->machineEntity());
    // The tile makes its scene anew once the first calls after its showing
    // and the profile's loading have gone quiet, on a timer of its own: a
    // settled frame runs the event loop longer than that, so the sheet
    // hidden after it is the one that stays.
    (void)frameOf(view);
    // The sheet lies on the lower tool.
    const QPointer<SequenceProfileEntity> sheet = view->sheet();
    QVERIFY(sheet);
    sheet->setEnabled(false);
    if (beamsAside)
        setEnabled({view->machineEntity()->upperGroup(), view->machineEntity()->bendingGroup()}, false);
    const QVector<Qt3DCore::QEntity *> parts = entitiesOfColour(view->machineEntity(), diffuse);
    QVERIFY(!parts.isEmpty());

    // The part's pixels are those that change when it alone is hidden.
    const QImage shown = frameOf(view);
    setDrawn(parts, false);
    const QImage hidden = frameOf(view);
    setDrawn(parts, true);
    QVERIFY(!shown.isNull() && shown.size() == hidden.size());
    const QVector<QPoint> changed = changedPixels(shown, hidden);
    QVERIFY2(changed.size() >= least, qPrintable(QString::number(changed.size())));
    const PartColour part{ambient, diffuse};
    int judged = 0;
    int alike = 0;
    for (const QPoint &at : changed) {
        const QRgb pixel = shown.pixel(at);
        if (overexposed(pixel))
            continue;
        ++judged;
        alike += looksLike(pixel, part) ? 1 : 0;
    }
    // Edges blend with what lies behind.
    QVERIFY2(alike >= least && alike >= judged * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 of %3").arg(alike).arg(judged).arg(changed.size())));
    QCOMPARE(frameOf(view), shown);
    QCOMPARE(view->sheet(), sheet.data());
}

void tst_View3DRender::jobMovesTheMachine()
{
    Tab t;
    MachineView3D *view = t.tab->machineView3D();
    t.maximize(view);
    QTRY_VERIFY(view->machineEntity());
    MachineEntity *machine = view->machineEntity();
    QVERIFY(!machine->fingerHolders().isEmpty());
    QVERIFY(machine->upperGroup());
    // What moves with the live values: beams, back gauge and the sheet.
    QVector<Qt3DCore::QEntity *> moving{machine->upperGroup(), machine->bendingGroup()};
    for (Qt3DCore::QEntity *holder : machine->fingerHolders())
        moving.append(holder);
    // The sheet of the moment: each step of the job makes a new one.
    QPointer<SequenceProfileEntity> sheet;
    const auto still = [&](bool hide) {
        setEnabled(moving, !hide);
        sheet = view->sheet();
        if (sheet)
            sheet->setEnabled(!hide);
    };
    // After the first settled frame the tile has made its scene anew (see
    // machinePartsShowTheirColours).
    const QImage before = frameOf(view);
    still(true);
    const QImage restBefore = frameOf(view);
    QVERIFY(sheet);
    QCOMPARE(view->sheet(), sheet.data());
    still(false);
    const QVector3D fingerBefore = translationOf(machine->fingerHolders().constFirst());

    QSignalSpy backgauge(t.tab->jobProcess(), &job::JobProcess::backgaugeDistanceChanged);
    QSignalSpy upperBeam(t.tab->jobProcess(), &job::JobProcess::upperBeamClearanceChanged);
    {
        // Qt 3D's frames run on the animation timer as well: the clock goes
        // before the next frame is asked for.
        machine::SimulatorClock clock;
        QVERIFY(t.tab->startJob());
        QCOMPARE(int(s_simulator->jobs.size()), 1);
        // Until the machine reports its back gauge away from where the
        // fingers stood: the job repeats its steps, so where it stands after
        // a fixed time depends on how the real-time delays fell.
        const auto movedAway = [&] {
            return !backgauge.isEmpty() && !upperBeam.isEmpty()
                   && !qFuzzyCompare(float(backgauge.constLast().at(0).toDouble()), fingerBefore.x());
        };
        for (int played = 0; played < 8000 && !movedAway(); played += 30) {
            clock.advanceBy(30);
            s_simulator->handleMachineUpdates();
        }
        // Stopped where it stands before the clock goes: on its own time the
        // simulator plays the job on while the frames are read back, moving
        // the beams and fingers and replacing the sheet at each new step,
        // however long the reading takes.
        t.tab->stopJob();
    }
    QVERIFY(!backgauge.isEmpty());
    QVERIFY(!upperBeam.isEmpty());
    QCOMPARE(view->machineEntity(), machine);

    // The scene stands where the machine last said it stands.
    const double left = backgauge.constLast().at(0).toDouble();
    const double right = backgauge.constLast().at(1).toDouble();
    QCOMPARE(left, right);
    for (Qt3DCore::QEntity *holder : machine->fingerHolders())
        QCOMPARE(translationOf(holder).x(), float(left));
    QVERIFY(translationOf(machine->fingerHolders().constFirst()) != fingerBefore);
    const double clearance = upperBeam.constLast().at(0).toDouble();
    QCOMPARE(view->upperBeamClearance(), qMax(clearance, PipelineStore::MaterialThickness));

    // The frame changed, and only where the moving parts are: without them
    // the picture is the same as before the job.
    const int reports = backgauge.size() + upperBeam.size();
    QSignalSpy steps(t.tab->progressState().data(), &ProgressState::stateChanged);
    const QImage after = frameOf(view);
    QVERIFY(!after.isNull());
    QVERIFY2(changedPixels(before, after).size() > 500, qPrintable(QString::number(changedPixels(before, after).size())));
    still(true);
    const QImage restAfter = frameOf(view);
    // The frames show one state of the machine: no live value and no step
    // came while they were read back, and the sheet hidden is the one there.
    QCOMPARE(backgauge.size() + upperBeam.size(), reports);
    QCOMPARE(steps.size(), 0);
    QVERIFY(sheet);
    QCOMPARE(view->sheet(), sheet.data());
    QCOMPARE(restAfter, restBefore);
    still(false);
}

QTEST_MAIN(tst_View3DRender)
#include "tst_view3drender.moc"
