/*
 * Drives the drawing tab with simulated touches and button clicks and compares two copies of the
 * outline: the one drawn in the tab and the one held by the Pipeline. Showing the tab loads the
 * drawing from the Pipeline, and hiding it writes the drawing back if the outline or the material
 * has changed. DrawTab assembles stores, simulator, Pipeline and tab for one case, and answers
 * confirmation questions without opening a dialog while recording their texts. The touch device
 * has to exist before the first tap or stroke, so it is created once ahead of the cases.
 */
#include "animation/graphicview.h"
#include "animation/profileitem.h"
#include "core/calculator.h"
#include "dialogs/confirmationdialog.h"
#include "editors/graphicdraw.h"
#include "machine/machinenodesimulator.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "parameter/parameterdescriptor.h"
#include "parameter/parameterprovider.h"
#include "process/pipeline.h"
#include "profile/pointinfo.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using profile::PointInfo;
using profile::ProfilePolygon;

namespace {

// A U opening upwards (y points down), its two bends sequenced unless told.
QVector<QPointF> uOutline()
{
    // Two legs of 50 on a base of 100. Points 1 and 2 are the bends, and the drawing ends at (100,
    // -50), which is why the strokes below start at (101, -50).
    return {{0, -50}, {0, 0}, {100, 0}, {100, -50}};
}

QString pointsText(const QPolygonF &polygon)
{
    QStringList points;
    for (const QPointF &p : polygon)
        points.append(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()));
    return points.join(QLatin1Char(' '));
}

// The Pipeline keeps an outline's first point at the origin; the shape is
// what counts.
QPolygonF fromFirstPoint(const QPolygonF &polygon)
{
    // An empty polygon has no first point to shift by, so it is returned as it is. The U starting
    // at (0, -50) is moved by (0, 50) and becomes (0, 0), (0, 50), (100, 50), (100, 0).
    return polygon.isEmpty() ? polygon : polygon.translated(-polygon.first());
}

// A macro and not a function, so that a failure returns from the test itself and names its line.
// Both arguments are evaluated more than once and must therefore have no side effects.
#define COMPARE_OUTLINE(actual, expected)                                                                      \
    QVERIFY2(utils::fuzzyCompare(fromFirstPoint(actual), fromFirstPoint(expected)),                            \
             qPrintable(pointsText(actual) + QStringLiteral(" instead of ") + pointsText(expected)))

// Keeps the order of the store; DrawTab takes the first entry, and the material case switches to
// the second.
QVector<QSharedPointer<Material>> validMaterials(const testsupport::ScreenFixture &fixture)
{
    QVector<QSharedPointer<Material>> result;
    for (const auto &material : fixture.providers().materialProvider()->materials())
        if (material->isValid())
            result.append(material);
    return result;
}

// The stores of a case start without parameters; the Pipeline computes
// nothing without the machine's.
bool seedMachine(const testsupport::ScreenFixture &fixture)
{
    const QMap<double, double> parameters = testsupport::machine();
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
        auto descriptor = QSharedPointer<ParameterDescriptor>::create();
        descriptor->setNr(it.key());
        descriptor->setValue(it.value(), -100000.0, 100000.0);
        // Gives up at the first parameter that cannot be stored. DrawTab keeps the result in
        // seeded, which showBuildsTheDrawingFromThePipeline checks.
        if (!fixture.providers().parameterProvider()->save(descriptor))
            return false;
    }
    return true;
}

// The drawing tab on real stores and the simulator, shown inside the
// offscreen screen (800 x 600), which drops touches beyond its edges.
struct DrawTab
{
    // Stores are seeded before the Pipeline is created on them, and material and profile are set
    // before the tab exists, so its first show already finds them. Only the inner points of an
    // outline can be bends, so the step numbers are cut to the point count less two: four points
    // keep {1, 2}, three keep {1}, and one or two keep none.
    explicit DrawTab(const QVector<QPointF> &outline, const QVector<int> &stepNrs = {1, 2})
        : fixture(testsupport::ScreenFixture::Stores::Open, &node)
        , seeded(seedMachine(fixture))
        , pipeline(std::make_shared<Pipeline>(fixture.providers()))
    {
        materials = validMaterials(fixture);
        if (!materials.isEmpty())
            pipeline->setMaterial(materials.first());
        if (outline.isEmpty())
            pipeline->clearProfile();
        else
            pipeline->setProfile(testsupport::makeProfile(outline, stepNrs.mid(0, qMax(0, outline.size() - 2))));
        tab = std::make_unique<GraphicDraw>(fixture.context(), pipeline);
        tab->setImmediateMode(true);
        tab->resize(790, 560);
        tab->show();
        if (!QTest::qWaitForWindowExposed(tab.get()))
            qWarning("The tab was not exposed; touches may not reach it.");
        view = tab->findChild<graphics::GraphicView *>(QStringLiteral("GraphicDrawNew_GraphicView"));
        // The provider is set for the class ConfirmationDialog, not for one dialog, and captures
        // this. DrawTab must therefore stay in place while it is installed, and the destructor
        // takes it out again.
        ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &captions) {
            questions.append(text);
            askedCaptions = captions;
            return answer;
        });
    }
    ~DrawTab() { ConfirmationDialog::setAnswerProvider({}); }

    // Taps at a scene position, converted to the viewport's pixels. Each touchEvent sequence sends
    // its event when the temporary dies at the end of the statement, so press and release arrive
    // as two events.
    void tap(const QPointF &scenePoint)
    {
        QWidget *port = view->viewport();
        const QPoint at = view->mapFromScene(scenePoint);
        QTest::touchEvent(port, touch).press(0, at, port);
        QTest::touchEvent(port, touch).release(0, at, port);
    }
    // A finger stroke through the points in small steps, the first move
    // after the touch has settled.
    void stroke(const QVector<QPointF> &points)
    {
        // The points must not be empty, as the first one is pressed and the last one released.
        QWidget *port = view->viewport();
        QTest::touchEvent(port, touch).press(0, view->mapFromScene(points.first()), port);
        QTest::qWait(60);
        // Every leg is split into eight moves, the eighth of which lands on the leg's end. From
        // (101, -50) to (110, -60) the fourth move lies at (105.5, -55) before it is rounded to a
        // pixel. Dividing by 8.0 matters: an integer division would leave the first seven moves at
        // the start.
        for (int i = 1; i < points.size(); ++i)
            for (int k = 1; k <= 8; ++k)
                QTest::touchEvent(port, touch)
                    .move(0, view->mapFromScene(points.at(i - 1) + (points.at(i) - points.at(i - 1)) * (k / 8.0)),
                          port);
        QTest::touchEvent(port, touch).release(0, view->mapFromScene(points.last()), port);
    }
    void press(const char *button) { QTest::mouseClick(this->button(button), Qt::LeftButton); }
    // Looks the button up by its object name, so renaming it in the tab breaks the cases; an
    // unknown name gives null.
    QToolButton *button(const char *name) const
    {
        return tab->findChild<QToolButton *>(QLatin1String(name));
    }
    // The outline as the Pipeline has it, against drawn(), which is what the tab shows. The two
    // may differ between an edit and the next hide.
    ProfilePolygon held() const { return pipeline->finalDrawProfile(TaperedPointSet::MAIN, -1); }
    ProfilePolygon drawn() const { return tab->profilePolygon(); }

    // Shared by the cases and null until initTestCase creates the device.
    static QTouchDevice *touch;
    // The order of these members matters. The fixture is given the node's address, seeding needs
    // the fixture's stores, and the Pipeline needs the seeded parameters. Destruction runs the
    // other way, so the tab goes first and the node last.
    machine::MachineNodeSimulator node;
    testsupport::ScreenFixture fixture;
    bool seeded;
    std::shared_ptr<Pipeline> pipeline;
    QVector<QSharedPointer<Material>> materials;
    std::unique_ptr<GraphicDraw> tab;
    graphics::GraphicView *view = nullptr;
    // By default a question is declined, so one that a case does not expect leaves the profile as
    // it is. Cases that want consent set this before pressing a button.
    int answer = ConfirmationDialog::Rejected;
    QStringList questions;
    QStringList askedCaptions;
};

QTouchDevice *DrawTab::touch = nullptr;

} // namespace

// The drawing tab: what a hide writes into the Pipeline, the last-point
// removal with its question, and the commands that disable while an arc is
// under construction.
class tst_GraphicDraw : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showBuildsTheDrawingFromThePipeline();
    void hideWithoutChangePushesNothing_data();
    void hideWithoutChangePushesNothing();
    void hidePushesAChangedDrawing();
    void hideAfterAMaterialChangePushes();
    void hideDropsAnOpenArc();
    void removingASequencedBendAsks_data();
    void removingASequencedBendAsks();
    void shortDrawingsNeverAsk_data();
    void shortDrawingsNeverAsk();
    void straightEndAfterAnArcGoesWithTheArc();
    void openArcDisablesMirrorAndSwitch();
    void deleteAllSparesAReadOnlyProfile();
};

void tst_GraphicDraw::initTestCase()
{
    testsupport::isolateStandardPaths();
    DrawTab::touch = QTest::createTouchDevice();
}

void tst_GraphicDraw::showBuildsTheDrawingFromThePipeline()
{
    DrawTab t(uOutline());
    QVERIFY(t.seeded);
    QVERIFY(!t.materials.isEmpty());
    // The Pipeline may have moved the outline, so only its shape is compared with the U. Drawing
    // and Pipeline share one position, so the next comparison takes the points as they are.
    COMPARE_OUTLINE(t.held().asPolygon(), QPolygonF(uOutline()));
    QCOMPARE(t.drawn().asPolygon(), t.held().asPolygon());
    QVERIFY(qAbs(t.tab->cutLength() - t.held().cutLength()) < 1e-9);
    // The whole profile lies inside the view.
    QVERIFY(t.view->viewport()->rect().contains(t.view->mapFromScene(t.held().asPolygon()).boundingRect()));
    QVERIFY(t.tab->itemsBoundingRect().isValid());
}

void tst_GraphicDraw::hideWithoutChangePushesNothing_data()
{
    QTest::addColumn<double>("shift");
    QTest::addRow("untouched") << 0.0;
    QTest::addRow("within the fuzzy tolerance") << 1e-9;
}

void tst_GraphicDraw::hideWithoutChangePushesNothing()
{
    QFETCH(double, shift);
    DrawTab t(uOutline());
    const auto before = t.pipeline->profile();
    // Moves all points by the same tiny amount through the profile item, so the drawing is no
    // longer bit for bit what the Pipeline holds. The hide must compare with a tolerance to stay
    // quiet.
    if (shift != 0.0) {
        QVector<PointInfo> points = t.drawn().pointInfos();
        for (PointInfo &point : points)
            point.position += QPointF(shift, -shift);
        t.tab->profileItem()->setProfile(ProfilePolygon(points), -1);
    }
    QSignalSpy updated(t.pipeline.get(), &Pipeline::profileUpdated);
    QSignalSpy modified(t.pipeline.get(), &Pipeline::profileModified);
    t.tab->hide();
    QCOMPARE(updated.count(), 0);
    QCOMPARE(modified.count(), 0);
    // Compares the pointer taken at the start: the Pipeline must still hold the very same
    // descriptor, not an equal new one.
    QCOMPARE(t.pipeline->profile(), before);
    QVERIFY(t.pipeline->isSequenced());
}

void tst_GraphicDraw::hidePushesAChangedDrawing()
{
    DrawTab t(uOutline());
    // Adds a fifth point behind the end at (100, -50). The Pipeline keeps its four until the hide,
    // which the two sizes below tell apart.
    t.tap({50, -80});
    QCOMPARE(t.drawn().size(), 5);
    QCOMPARE(t.held().size(), 4);
    QSignalSpy updated(t.pipeline.get(), &Pipeline::profileUpdated);
    t.tab->hide();
    QCOMPARE(updated.count(), 1);
    QCOMPARE(t.held().asPolygon(), t.drawn().asPolygon());
    QCOMPARE(t.held().size(), 5);

    // Showing again shows what the Pipeline now holds; a second hide is quiet.
    t.tab->show();
    QCOMPARE(t.drawn().asPolygon(), t.held().asPolygon());
    t.tab->hide();
    QCOMPARE(updated.count(), 1);
}

void tst_GraphicDraw::hideAfterAMaterialChangePushes()
{
    DrawTab t(uOutline());
    if (t.materials.size() < 2)
        QSKIP("The built-in store holds a single valid material.");
    // The tab was built with the first material. Here only the material changes and the outline
    // stays, which must be enough for a push.
    QVERIFY(t.pipeline->setMaterial(t.materials.at(1)));
    QSignalSpy updated(t.pipeline.get(), &Pipeline::profileUpdated);
    t.tab->hide();
    QCOMPARE(updated.count(), 1);
    COMPARE_OUTLINE(t.held().asPolygon(), QPolygonF(uOutline()));
    // The push refreshed the material seen, so the next pass is quiet.
    t.tab->show();
    t.tab->hide();
    QCOMPARE(updated.count(), 1);
}

void tst_GraphicDraw::hideDropsAnOpenArc()
{
    DrawTab t(uOutline());
    // A stroke that starts on the end cross begins an arc; the finger
    // lifts before a second stroke closes it.
    t.stroke({{101, -50}, {110, -60}, {120, -80}});
    // A negative index counts from the end, so this asks whether the last point belongs to an arc.
    // Without the check, a stroke that drew nothing would let the case pass.
    QVERIFY(t.drawn().at(-1).arcMember);
    t.tab->hide();
    // The unfinished arc is gone both from the Pipeline and from the drawing itself, so showing
    // the tab again cannot bring it back.
    COMPARE_OUTLINE(t.held().asPolygon(), QPolygonF(uOutline()));
    COMPARE_OUTLINE(t.drawn().asPolygon(), QPolygonF(uOutline()));
    t.tab->show();
    COMPARE_OUTLINE(t.drawn().asPolygon(), QPolygonF(uOutline()));
}

void tst_GraphicDraw::removingASequencedBendAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("pointsLeft");
    QTest::addColumn<bool>("sequenced");
    // Declining keeps four points and the sequence; agreeing leaves three points and no sequence.
    QTest::addRow("Cancel keeps the point") << int(ConfirmationDialog::Rejected) << 4 << true;
    QTest::addRow("OK unsequences and removes") << int(ConfirmationDialog::FirstAccept) << 3 << false;
}

void tst_GraphicDraw::removingASequencedBendAsks()
{
    QFETCH(int, answer);
    QFETCH(int, pointsLeft);
    QFETCH(bool, sequenced);
    DrawTab t(uOutline(), {1, 2});
    t.answer = answer;
    t.press("undoLastActionBtn");
    QCOMPARE(t.questions, QStringList{QStringLiteral("Delete sequencing?")});
    // The middle of the three captions is empty, so the dialog offers just OK and Cancel.
    QCOMPARE(t.askedCaptions, (QStringList{QStringLiteral("OK"), QString(), QStringLiteral("Cancel")}));
    QCOMPARE(t.drawn().size(), pointsLeft);
    QCOMPARE(t.pipeline->isSequenced(), sequenced);
    // Even after OK the Pipeline still has all four points. The sequence is dropped at once, but
    // the shortened outline would be written only by a hide.
    QCOMPARE(t.held().size(), 4);
}

void tst_GraphicDraw::shortDrawingsNeverAsk_data()
{
    QTest::addColumn<int>("points");
    QTest::addRow("empty") << 0;
    QTest::addRow("one point") << 1;
    QTest::addRow("one line") << 2;
}

void tst_GraphicDraw::shortDrawingsNeverAsk()
{
    QFETCH(int, points);
    // With 0 points mid gives an empty outline, and DrawTab clears the profile instead of setting
    // one. With 1 or 2 points there is no inner point, hence no bend whose sequencing could be
    // lost.
    DrawTab t(uOutline().mid(0, points));
    t.answer = ConfirmationDialog::FirstAccept;
    QCOMPARE(t.drawn().size(), points);
    t.press("undoLastActionBtn");
    QVERIFY(t.questions.isEmpty());
    // The lower bound covers the empty drawing: 2 points leave 1, 1 leaves 0, and 0 stays 0.
    QCOMPARE(t.drawn().size(), qMax(0, points - 1));
    // A hide writes the shortened drawing, or nothing when there was none.
    t.tab->hide();
    QCOMPARE(t.held().size(), qMax(0, points - 1));
}

void tst_GraphicDraw::straightEndAfterAnArcGoesWithTheArc()
{
    // The step numbers 0 leave the bends unsequenced, so removing points has no sequence to ask
    // about.
    DrawTab t(uOutline(), {0, 0});
    t.stroke({{101, -50}, {110, -60}, {120, -80}});
    QVERIFY(t.drawn().at(-1).arcMember);
    // Taken from the drawing, since the arc's end need not be where the finger lifted. The second
    // stroke starts 1 beside it and runs straight to the right.
    const QPointF end = t.drawn().point(-1);
    t.stroke({end + QPointF(1, 0), end + QPointF(30, 0), end + QPointF(40, 0)});
    QVERIFY(!t.drawn().at(-1).arcMember);
    // One press takes the straight end and the arc together, back to the plain U.
    t.press("undoLastActionBtn");
    QVERIFY(t.questions.isEmpty());
    COMPARE_OUTLINE(t.drawn().asPolygon(), QPolygonF(uOutline()));
}

void tst_GraphicDraw::openArcDisablesMirrorAndSwitch()
{
    DrawTab t(uOutline(), {0, 0});
    const char *names[] = {"mirrorHorizontalBtn", "mirrorVerticalBtn", "switchStartBtn"};
    t.stroke({{101, -50}, {110, -60}, {120, -80}});
    QVERIFY(t.drawn().at(-1).arcMember);
    for (const char *name : names)
        QVERIFY2(!t.button(name)->isEnabled(), name);
    // Removing the open arc point by point ends the arc state.
    t.press("undoLastActionBtn");
    for (const char *name : names)
        QVERIFY2(t.button(name)->isEnabled(), name);
    QVERIFY(t.questions.isEmpty());
}

void tst_GraphicDraw::deleteAllSparesAReadOnlyProfile()
{
    DrawTab t(uOutline());
    // Set on the Pipeline's own descriptor after the tab has loaded it. The drawing is emptied all
    // the same, while the Pipeline keeps its four points.
    t.pipeline->profile()->setReadOnly(true);
    t.press("deleteProfileBtn");
    QVERIFY(t.drawn().isEmpty());
    QCOMPARE(t.held().size(), 4);

    DrawTab writable(uOutline());
    writable.press("deleteProfileBtn");
    QVERIFY(writable.drawn().isEmpty());
    // Without read-only the button empties the Pipeline at once; no hide is needed for that.
    QVERIFY(writable.held().isEmpty());
}

QTEST_MAIN(tst_GraphicDraw)
#include "tst_graphicdraw.moc"
