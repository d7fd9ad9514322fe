/*
 * Drives a GraphicView with wheel, mouse, touch and key events sent to its viewport, and checks
 * the scale, the mapping between scene and viewport, the signals it emits and the mouse events
 * that get through to a scene item. A test begins with a fresh Fixture, which leaves the view
 * fitted at scale 4; the expected pixel distances and zoom factors are worked out from that scale.
 * Two tests do without it: one opens the settings dialog alone, the other a view with no scene.
 * The touch device is the only state the tests share, so initTestCase has to run first.
 */
#include "animation/graphicview.h"
#include "animation/viewsettingsdialog.h"
#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>

using graphics::GraphicView;

namespace {

// A scene item of the program's own (type above UserType) that records the
// mouse events reaching it.
class RecordingItem : public QGraphicsRectItem
{
public:
    explicit RecordingItem(const QRectF &rect)
        : QGraphicsRectItem(rect)
    {
        // The default pen would widen the bounding rectangle by half its width on each side.
        // Without one the item measures exactly 100 x 50, which the fit sums rely on.
        setPen(Qt::NoPen);
    }
    int type() const override { return UserType + 1; }
    // Names of the events in order of arrival. It is never cleared here, so later checks in a test
    // count on from the earlier ones.
    QStringList events;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override
    {
        events << QStringLiteral("press");
        // Accepting the press makes the item the scene's mouse grabber; without that the release
        // would not come to it. The base class handler is not called, since it ignores presses on
        // an item that is neither movable nor selectable.
        event->accept();
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent *) override { events << QStringLiteral("move"); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *) override { events << QStringLiteral("release"); }
};

// A scene with one 100 x 50 item in a view whose viewport is 820 x 440.
struct Fixture
{
    // The order counts: the item is in the scene and the window is shown at its final size before
    // the fit measures both. The fixed scene rectangle keeps the scene from simply following its
    // items, which the test of the growing scene needs.
    Fixture()
        : scene(-4000, -4000, 8000, 8000)
        , view(&scene, nullptr)
    {
        // At scale 4 the item covers 400 x 200 pixels in the middle of the viewport, about x 210
        // to 610 and y 120 to 320. Input at (100, 100) is therefore beside it.
        item = new RecordingItem(QRectF(0, 0, 100, 50));
        scene.addItem(item);
        // A frame would take its width from the viewport, which then would be smaller than the 820
        // x 440 given to the widget.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(820, 440);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Forced, because the plain fit leaves the scale alone as long as the items are in sight.
        view.forceFitProfileInView();
    }
    QPointF viewportPointOf(const QPointF &scenePoint) const { return view.mapFromScene(scenePoint); }

    // Declared before the view, which takes its address when built; destruction in reverse order
    // takes the view down first.
    QGraphicsScene scene;
    GraphicView view;
    // Owned by the scene from addItem on, so there is no delete here.
    RecordingItem *item = nullptr;
};

// The angle delta is in eighths of a degree, 120 for one notch of a common wheel. The event is
// delivered directly, without the event queue, so its effect can be checked as soon as this
// returns.
void sendWheel(QWidget *viewport, const QPointF &position, const QPoint &angleDelta)
{
    QWheelEvent wheel(position, viewport->mapToGlobal(position.toPoint()), QPoint(), angleDelta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
}

// Here button is the one that changed and buttons are those held after the event: a press names
// its button in both, a move has NoButton and the held one, a release has its button and NoButton.
void sendMouse(QWidget *viewport, QEvent::Type type, const QPointF &position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, viewport->mapToGlobal(position.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

// QtTest runs the private slots in the order of their declaration, initTestCase before the tests.
// A slot ending in _data supplies the rows for the slot of the same name, which then runs once per
// row with a new Fixture.
class tst_GraphicView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fitScalesItemsIntoMargins();
    void fitOnlyWhenItemsLeaveTheVisibleArea();
    void sceneGrowsAroundItems();
    void viewSettingsSignalOnlyOnChange();
    void settingsDialogShowsOfferedOptions();
    void settingsDialogTextsStandOut();
    void stepLabel_data();
    void stepLabel();
    void stepLabelStandsOffTheEdges();
    void rightColumnInsertsAboveSettings();
    void wheelZoomsAboutThePointUnderIt_data();
    void wheelZoomsAboutThePointUnderIt();
    void wheelRotatesWhenZoomIsForbidden();
    void oneFingerTapReachesItems();
    void twoFingerTapAsksForFullView();
    void pinchRotatesInSnapSteps_data();
    void pinchRotatesInSnapSteps();
    void pinchZoomKeepsTheFingersCentre();
    void smallViewClickFlips();
    void keysPanZoomAndRotate();
    void rightDragPansOrTranslatesProfile();
    void panningAndTranslationExcludeEachOther();
    void viewWithoutSceneIgnoresInput();

private:
    // One device for the whole run, as a touch event needs a registered device to come from.
    QTouchDevice *_touch = nullptr;
};

void tst_GraphicView::initTestCase()
{
    // Comes before any use of PavrikSettings or of a view in this program, so that neither can
    // look up its paths too early.
    testsupport::isolateStandardPaths();
    // Before any view exists: views look for a touch screen when built.
    _touch = QTest::createTouchDevice();
}

// The margins are 20 pixels on each side: 820 - 40 = 780 and 440 - 40 = 400 remain for the items.
// The smaller of the two ratios decides, so that the whole outline fits.
void tst_GraphicView::fitScalesItemsIntoMargins()
{
    Fixture f;
    QCOMPARE(f.view.viewport()->size(), QSize(820, 440));
    // min(780 / 100, 400 / 50) = 7.8, bounded to 4.
    QCOMPARE(f.view.scaleFactor(), 4.0);
    // The vertical scale must equal the horizontal one, or the outline would be distorted.
    QCOMPARE(f.view.transform().m22(), 4.0);
    // Centred inside the margins.
    const QPointF centre = f.viewportPointOf(QPointF(50, 25));
    // The viewport's middle is (410, 220). One pixel of tolerance is for mapFromScene, which
    // rounds to whole pixels.
    QVERIFY(qAbs(centre.x() - 410) <= 1);
    QVERIFY(qAbs(centre.y() - 220) <= 1);

    // A big outline is fitted below 1.
    f.item->setRect(0, 0, 1560, 200);
    // Now the width decides: 780 / 1560 = 0.5 against 400 / 200 = 2. The upper bound of 4 plays no
    // part.
    f.view.forceFitProfileInView();
    QCOMPARE(f.view.scaleFactor(), 0.5);
}

void tst_GraphicView::fitOnlyWhenItemsLeaveTheVisibleArea()
{
    Fixture f;
    // The spies are set up after the Fixture, so the fit made by its constructor is not counted.
    QSignalSpy relabel(&f.view, &GraphicView::relabellingRequested);
    QSignalSpy updated(&f.view, &GraphicView::viewUpdated);
    f.view.fitProfileInView();
    // The item is already in sight, so the scale stays and no labels need placing anew;
    // viewUpdated is emitted all the same.
    QCOMPARE(relabel.count(), 0);
    QCOMPARE(updated.count(), 1);
    f.view.forceFitProfileInView();
    // Only that relabelling is asked for is fixed here, not how often one fit does so.
    QVERIFY(relabel.count() >= 1);
    // Without items the fit falls back to a scale of 4 around the scene
    // centre.
    f.item->hide();
    f.view.fitProfileInView();
    QCOMPARE(f.view.scaleFactor(), 4.0);
}

void tst_GraphicView::sceneGrowsAroundItems()
{
    Fixture f;
    // The right end at 3950 is still inside the scene, 50 short of its edge at 4000. The scene
    // grows before the items reach the edge, and by doubling: from 8000 to 16000 on a side.
    f.view.checkAndResizeSzeneForItems(QRectF(0, 0, 3950, 10));
    QCOMPARE(f.scene.sceneRect(), QRectF(-8000, -8000, 16000, 16000));
    // A small outline does not shrink the scene again.
    f.view.checkAndResizeSzeneForItems(QRectF(0, 0, 100, 10));
    QCOMPARE(f.scene.sceneRect(), QRectF(-8000, -8000, 16000, 16000));
}

void tst_GraphicView::viewSettingsSignalOnlyOnChange()
{
    Fixture f;
    // Found by position, as the last tool button among the view's children. A button created later
    // than it would be picked up instead.
    auto *settingsButton = f.view.findChildren<QToolButton *>().last();
    QVERIFY(!settingsButton->isVisibleTo(&f.view));
    QSignalSpy changed(&f.view, &GraphicView::viewSettingsChanged);
    // Handing the view its own settings back is no change and must stay silent.
    f.view.updateViewSettings(f.view.viewSettings());
    QCOMPARE(changed.count(), 0);
    auto settings = f.view.viewSettings();
    settings[ViewSetting::BACKSIDE_PROFILE].setVisible(true);
    settings[ViewSetting::PLUGGED_PIECE_PROFILE].setVisible(true).setOn(true);
    // Two options change in this one update, yet a single signal reports them.
    f.view.updateViewSettings(settings);
    QCOMPARE(changed.count(), 1);
    QVERIFY(settingsButton->isVisibleTo(&f.view));
    // A setting of the INVALID kind is dropped: no signal, and nothing is stored under that key.
    f.view.updateViewSetting(ViewSetting(ViewSetting::INVALID, true, true));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!f.view.viewSetting(ViewSetting::INVALID).isValid());
    // The two differ in the second argument alone, which is enough to make them unequal.
    QVERIFY(ViewSetting(ViewSetting::BACKSIDE_PROFILE, true, false)
            != ViewSetting(ViewSetting::BACKSIDE_PROFILE, false, false));
}

void tst_GraphicView::settingsDialogShowsOfferedOptions()
{
    auto settings = ViewSetting::defaults();
    settings[ViewSetting::BACKSIDE_PROFILE].setVisible(true);
    {
        ViewSettingsDialog dialog(settings);
        dialog.show();
        // The dialog builds a box for each of the three options and hides those not offered, so
        // the boxes are counted first and the visible ones after that.
        const auto boxes = dialog.findChildren<QCheckBox *>();
        QCOMPARE(boxes.size(), 3);
        int visible = 0;
        for (QCheckBox *box : boxes)
            visible += box->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
        // Ticked and unticked again: unchanged.
        QTest::mouseClick(boxes.first(), Qt::LeftButton);
        QTest::mouseClick(boxes.first(), Qt::LeftButton);
        // Equality with the settings passed in means that ticking and unticking leaves no trace,
        // so the caller sees no change.
        QCOMPARE(dialog.settings(), settings);
        QTest::mouseClick(boxes.first(), Qt::LeftButton);
        QVERIFY(dialog.settings().value(ViewSetting::BACKSIDE_PROFILE).on);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelBtn")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Through the view's button: OK stores the ticked option.
    Fixture f;
    f.view.updateViewSetting(f.view.viewSetting(ViewSetting::BACKSIDE_PROFILE).setVisible(true));
    QSignalSpy changed(&f.view, &GraphicView::viewSettingsChanged);
    // The click on the view's button further down returns only when the dialog is closed. The
    // answer must therefore be scheduled beforehand; it runs inside the dialog's own event loop,
    // where the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<ViewSettingsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTest::mouseClick(dialog->findChildren<QCheckBox *>().first(), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("acceptBtn")), Qt::LeftButton);
    });
    QTest::mouseClick(f.view.findChildren<QToolButton *>().last(), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QVERIFY(f.view.viewSetting(ViewSetting::BACKSIDE_PROFILE).on);
}

// Opened as the view opens it, each offered option's text is drawn in its
// own colour on the page's ground and its box in the page's look, not blue
// on the dialog's blue.
void tst_GraphicView::settingsDialogTextsStandOut()
{
    auto settings = ViewSetting::defaults();
    settings[ViewSetting::BACKSIDE_PROFILE].setVisible(true).setOn(true);
    settings[ViewSetting::PLUGGED_PIECE_PROFILE].setVisible(true);
    QWidget screen;
    ViewSettingsDialog dialog(settings, &screen);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    int labels = 0;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // Labels of options that are not offered stay hidden and would spoil the count of two.
        if (!label->isVisible())
            continue;
        ++labels;
        const QImage drawn = label->grab().toImage();
        // The corner pixel stands for the ground, and every pixel of another colour counts as
        // text. Text in the ground's own colour would give a count of 0.
        const QRgb ground = drawn.pixel(0, 0);
        int text = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                text += drawn.pixel(x, y) != ground ? 1 : 0;
        }
        QVERIFY2(text > 50, qPrintable(label->text()));
    }
    // One label for each offered option; the count also keeps the loop from passing because it
    // found no label at all.
    QCOMPARE(labels, 2);
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->isVisible())
            QVERIFY2(box->width() >= 40 && box->height() >= 40, "a box the finger can tick");
    }
}

// The stamp appears in brackets only when it is above 0; both 0 and -1 leave the bare step number.
void tst_GraphicView::stepLabel_data()
{
    QTest::addColumn<int>("stamp");
    QTest::addColumn<QString>("text");
    QTest::addRow("plain") << 0 << QStringLiteral("Step 5");
    QTest::addRow("stamped") << 2 << QStringLiteral("Step 5 (2)");
    QTest::addRow("negative stamp") << -1 << QStringLiteral("Step 5");
}

void tst_GraphicView::stepLabel()
{
    QFETCH(int, stamp);
    QFETCH(QString, text);
    Fixture f;
    f.view.updateBendingStep(5, stamp);
    QCOMPARE(f.view.stepLabel()->text(), text);
}

// Flush with the tile's left edge the step label read as cut off.
void tst_GraphicView::stepLabelStandsOffTheEdges()
{
    Fixture f;
    f.view.updateBendingStep(12, 0);
    // New label text only schedules a layout pass. Activating the layout carries it out now, so
    // that the geometry read next is current.
    f.view.layout()->activate();
    const QRect label = f.view.stepLabel()->geometry();
    QVERIFY(f.view.stepLabel()->isVisibleTo(&f.view));
    QVERIFY2(label.left() >= 8, qPrintable(QString::number(label.left())));
    // The view's last pixel row is height - 1 and bottom() is the label's last row. With a height
    // of 440 the label has to end at row 431 or above.
    QVERIFY2(f.view.height() - 1 - label.bottom() >= 8, qPrintable(QString::number(label.bottom())));
}

void tst_GraphicView::rightColumnInsertsAboveSettings()
{
    Fixture f;
    auto *extra = new QToolButton(&f.view);
    f.view.addWidgetToRightLayout(extra);
    // A null widget is ignored; the positions checked below would show an entry made for it.
    f.view.addWidgetToRightLayout(nullptr);
    auto *grid = f.view.findChild<QToolButton *>(QStringLiteral("gridLinesButton"));
    // The right column is the third entry of the view's layout. The cast gives null if the
    // arrangement changes, which the check below catches.
    auto *column = qobject_cast<QVBoxLayout *>(f.view.layout()->itemAt(2)->layout());
    QVERIFY(column);
    // The new widget goes directly below the grid button.
    QCOMPARE(column->indexOf(extra), column->indexOf(grid) + 1);
    // Index 3 instead of last(), because the extra button was created later and is now the last
    // child.
    QCOMPARE(column->indexOf(f.view.findChildren<QToolButton *>().at(3)), column->count() - 1);
}

// The factors are reciprocal, so one notch each way leads back to the starting scale.
void tst_GraphicView::wheelZoomsAboutThePointUnderIt_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("factor");
    QTest::addRow("away zooms out") << 120 << 1 / 1.1;
    QTest::addRow("towards zooms in") << -120 << 1.1;
}

void tst_GraphicView::wheelZoomsAboutThePointUnderIt()
{
    QFETCH(int, delta);
    QFETCH(double, factor);
    Fixture f;
    // Well off the viewport's centre (410, 220), so that zooming about the centre would show: the
    // offset (190, -100) times 1.1 is (209, -110), a shift of about 21 pixels against the 1.5
    // allowed.
    const QPointF at(600, 120);
    const QPointF scenePoint = f.view.mapToScene(at.toPoint());
    QSignalSpy relabel(&f.view, &GraphicView::relabellingRequested);
    sendWheel(f.view.viewport(), at, QPoint(0, delta));
    QVERIFY(qAbs(f.view.scaleFactor() - 4.0 * factor) < 1e-9);
    QCOMPARE(relabel.count(), 1);
    const QPointF after = f.view.mapFromScene(scenePoint);
    QVERIFY2(QLineF(after, at).length() <= 1.5, qPrintable(QStringLiteral("%1 %2").arg(after.x()).arg(after.y())));
}

// Either wheel axis turns the profile, by 5 degrees a notch with the sign of the delta: 120
// sideways gives 5, -120 upright gives -5. The view only emits the request, and its scale stays as
// it was.
void tst_GraphicView::wheelRotatesWhenZoomIsForbidden()
{
    Fixture f;
    f.view.setZoomAllowed(false);
    QSignalSpy rotation(&f.view, &GraphicView::rotationRequested);
    sendWheel(f.view.viewport(), QPointF(100, 100), QPoint(120, 0));
    sendWheel(f.view.viewport(), QPointF(100, 100), QPoint(0, -120));
    QCOMPARE(rotation.count(), 2);
    QCOMPARE(rotation.at(0).at(0).toDouble(), 5.0);
    QCOMPARE(rotation.at(1).at(0).toDouble(), -5.0);
    QCOMPARE(f.view.scaleFactor(), 4.0);
}

void tst_GraphicView::oneFingerTapReachesItems()
{
    Fixture f;
    const QPoint onItem = f.viewportPointOf(QPointF(50, 25)).toPoint();
    QTest::touchEvent(f.view.viewport(), _touch).press(0, onItem, f.view.viewport());
    // The press is held back while a single finger is down, as a second one may still follow and
    // make it a gesture. Only the release passes both events on.
    QVERIFY(f.item->events.isEmpty());
    QTest::touchEvent(f.view.viewport(), _touch).release(0, onItem, f.view.viewport());
    QCOMPARE(f.item->events, QStringList({QStringLiteral("press"), QStringLiteral("release")}));
    // After a touch the next mouse release (as made from the touch by a
    // panel driver) is swallowed; after it mouse input counts again.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, onItem);
    // The press of this click still arrives and only its release is missing: 2 + 1 = 3. The next
    // click adds both, 3 + 2 = 5.
    QCOMPARE(f.item->events.size(), 3);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, onItem);
    QCOMPARE(f.item->events.size(), 5);
}

void tst_GraphicView::twoFingerTapAsksForFullView()
{
    Fixture f;
    QSignalSpy maximize(&f.view, &GraphicView::maximizeViewRequested);
    QWidget *port = f.view.viewport();
    const QPoint a = f.viewportPointOf(QPointF(20, 25)).toPoint();
    const QPoint b = f.viewportPointOf(QPointF(80, 25)).toPoint();
    QTest::touchEvent(port, _touch).press(0, a, port).press(1, b, port);
    // 120 ms still count as a tap and the 400 ms further down do not; the limit lies somewhere
    // between.
    QTest::qWait(120);
    QTest::touchEvent(port, _touch).release(0, a, port).release(1, b, port);
    QCOMPARE(maximize.count(), 1);
    // Both fingers were on the item, yet it receives nothing from a touch with two fingers.
    QVERIFY(f.item->events.isEmpty());

    // Held longer than a tap: nothing.
    QTest::touchEvent(port, _touch).press(0, a, port).press(1, b, port);
    QTest::qWait(400);
    // A move to the same places, so that the fingers lie still for the whole time and only the
    // duration can rule out the tap.
    QTest::touchEvent(port, _touch).move(0, a, port).move(1, b, port);
    QTest::touchEvent(port, _touch).release(0, a, port).release(1, b, port);
    QCOMPARE(maximize.count(), 1);
}

// The turn is cut down to whole snap steps, not rounded to the nearest: with steps of 45, a turn
// of 40 gives nothing although 45 is closer than 0. Both directions behave alike.
void tst_GraphicView::pinchRotatesInSnapSteps_data()
{
    QTest::addColumn<double>("turn");
    QTest::addColumn<double>("expected");
    QTest::addRow("50 degrees") << 50.0 << 45.0;
    QTest::addRow("-50 degrees") << -50.0 << -45.0;
    QTest::addRow("40 degrees") << 40.0 << 0.0;
}

void tst_GraphicView::pinchRotatesInSnapSteps()
{
    QFETCH(double, turn);
    QFETCH(double, expected);
    // Stored before the view is built, so that the value is in place whenever the view reads it.
    PavrikSettings().setValue(QStringLiteral("SETTINGS/GRAPHICMODE-PinchRotateSnapAngle"), 45);
    Fixture f;
    // With zooming and panning off, rotation is the only effect the finger moves can have.
    f.view.setZoomAllowed(false);
    f.view.setPanningAllowed(false);
    QSignalSpy rotation(&f.view, &GraphicView::rotationRequested);
    QWidget *port = f.view.viewport();
    const QPointF centre(400, 220);
    // The fingers lie opposite each other, 100 pixels from the centre. At angle 0, sign 1 gives
    // (400, 120) and sign -1 gives (400, 320); at 50 degrees sign 1 gives (477, 156), so positive
    // angles run clockwise on the screen.
    const auto finger = [&](double angle, double sign) {
        const double r = qDegreesToRadians(angle);
        return (centre + sign * QPointF(100 * std::sin(r), -100 * std::cos(r))).toPoint();
    };
    QTest::touchEvent(port, _touch).press(0, finger(0, -1), port).press(1, finger(0, 1), port);
    QTest::qWait(60);
    const int steps = 10;
    // A turn of 50 comes in steps of 5 degrees. The places are rounded to whole pixels, so the
    // step at 45 may fall just short of the snap angle; the last one is clearly past it.
    for (int i = 1; i <= steps; ++i) {
        const double angle = turn * i / steps;
        QTest::touchEvent(port, _touch).move(0, finger(angle, -1), port).move(1, finger(angle, 1), port);
    }
    QTest::touchEvent(port, _touch).release(0, finger(turn, -1), port).release(1, finger(turn, 1), port);
    if (qFuzzyIsNull(expected)) {
        QCOMPARE(rotation.count(), 0);
    } else {
        // One signal carries the whole snap step; the small moves on the way are not reported.
        QCOMPARE(rotation.count(), 1);
        QCOMPARE(rotation.first().at(0).toDouble(), expected);
    }
    QVERIFY(f.item->events.isEmpty());
}

void tst_GraphicView::pinchZoomKeepsTheFingersCentre()
{
    Fixture f;
    // Keeps the pinch to zooming, whatever angle the view might read from the fingers.
    f.view.setRotationAllowed(false);
    QWidget *port = f.view.viewport();
    // Off the viewport's centre by (90, -20). Doubling the scale about the viewport's centre
    // instead would carry this point some 92 pixels away.
    const QPoint centre(500, 200);
    const QPointF sceneCentre = f.view.mapToScene(centre);
    QTest::touchEvent(port, _touch).press(0, centre - QPoint(50, 0), port).press(1, centre + QPoint(50, 0), port);
    QTest::qWait(60);
    for (int spread = 60; spread <= 100; spread += 10)
        QTest::touchEvent(port, _touch).move(0, centre - QPoint(spread, 0), port).move(1, centre + QPoint(spread, 0), port);
    QTest::touchEvent(port, _touch).release(0, centre - QPoint(100, 0), port).release(1, centre + QPoint(100, 0), port);
    // Spread from 100 to 200 pixels: twice the scale.
    QVERIFY2(qAbs(f.view.scaleFactor() - 8.0) < 0.05, qPrintable(QString::number(f.view.scaleFactor())));
    const QPointF after = f.view.mapFromScene(sceneCentre);
    QVERIFY2(QLineF(after, centre).length() <= 2.0, qPrintable(QStringLiteral("%1 %2").arg(after.x()).arg(after.y())));
}

// In the small view a click swaps the views instead of reaching the scene: it lands in the middle
// of the item, which records nothing. The step label is hidden there as well.
void tst_GraphicView::smallViewClickFlips()
{
    Fixture f;
    f.view.setBigGraphicView(false);
    QVERIFY(!f.view.stepLabel()->isVisibleTo(&f.view));
    QSignalSpy flip(&f.view, &GraphicView::flipViewsTriggered);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.viewportPointOf(QPointF(50, 25)).toPoint());
    QCOMPARE(flip.count(), 1);
    QVERIFY(f.item->events.isEmpty());
}

void tst_GraphicView::keysPanZoomAndRotate()
{
    Fixture f;
    QSignalSpy rotation(&f.view, &GraphicView::rotationRequested);
    QTest::keyClick(&f.view, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(rotation.count(), 1);
    QCOMPARE(rotation.first().at(0).toDouble(), 30.0);

    // The same key combination has two meanings: it asks for a turn of 30 degrees while rotation
    // is allowed and pans the view once it is forbidden.
    f.view.setRotationAllowed(false);
    const QPointF before = f.view.mapFromScene(QPointF(0, 0));
    QTest::keyClick(&f.view, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(rotation.count(), 1);
    const QPointF moved = f.view.mapFromScene(QPointF(0, 0));
    // 25 scene units at scale 4.
    QVERIFY2(qAbs((moved - before).x() - 100.0) <= 1.0, qPrintable(QString::number((moved - before).x())));

    // One key step zooms by the same factor as one wheel notch: 4 x 1.1 = 4.4. Without Ctrl the
    // plus key changes nothing.
    QTest::keyClick(&f.view, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(qAbs(f.view.scaleFactor() - 4.4) < 1e-9);
    QTest::keyClick(&f.view, Qt::Key_Plus);
    QVERIFY(qAbs(f.view.scaleFactor() - 4.4) < 1e-9);
}

void tst_GraphicView::rightDragPansOrTranslatesProfile()
{
    Fixture f;
    QWidget *port = f.view.viewport();
    const QPointF before = f.view.mapFromScene(QPointF(0, 0));
    sendMouse(port, QEvent::MouseButtonPress, QPointF(100, 100), Qt::RightButton, Qt::RightButton);
    sendMouse(port, QEvent::MouseMove, QPointF(140, 120), Qt::NoButton, Qt::RightButton);
    // Set up after the move, so it shows that the release by itself reports the finished pan,
    // once.
    QSignalSpy translated(&f.view, &GraphicView::viewTranslated);
    sendMouse(port, QEvent::MouseButtonRelease, QPointF(140, 120), Qt::RightButton, Qt::NoButton);
    QCOMPARE(translated.count(), 1);
    const QPointF moved = f.view.mapFromScene(QPointF(0, 0)) - before;
    QVERIFY2(QLineF(moved, QPointF(40, 20)).length() <= 1.5, qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));

    // From here the same drag no longer pans but asks for the profile to be moved, in scene units:
    // (40, 20) pixels at scale 4 are (10, 5).
    f.view.setProfileTranslationAllowed(true);
    QSignalSpy requested(&f.view, &GraphicView::translationRequested);
    QSignalSpy finished(&f.view, &GraphicView::translationFinished);
    sendMouse(port, QEvent::MouseButtonPress, QPointF(100, 100), Qt::RightButton, Qt::RightButton);
    sendMouse(port, QEvent::MouseMove, QPointF(140, 120), Qt::NoButton, Qt::RightButton);
    sendMouse(port, QEvent::MouseButtonRelease, QPointF(140, 120), Qt::RightButton, Qt::NoButton);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.first().at(0).toDouble(), 10.0);
    QCOMPARE(requested.first().at(1).toDouble(), 5.0);
    // Counts on from the first drag: viewTranslated is emitted once for this one too, beside
    // translationFinished.
    QCOMPARE(translated.count(), 2);
    QCOMPARE(finished.count(), 1);
}

void tst_GraphicView::panningAndTranslationExcludeEachOther()
{
    Fixture f;
    f.view.setProfileTranslationAllowed(true);
    f.view.setPanningAllowed(true);
    QVERIFY(f.view.panningAllowed());
    QVERIFY(!f.view.profileTranslationAllowed());
    // Switching panning off does not bring the translation back that switching it on had ended, so
    // both can be off at once.
    f.view.setPanningAllowed(false);
    QVERIFY(!f.view.panningAllowed());
    QVERIFY(!f.view.profileTranslationAllowed());
}

// A view may exist before it has a scene. Fitting, resizing the scene, wheel, key and touch must
// all get through without one; the closing check also shows that none of them created a scene.
void tst_GraphicView::viewWithoutSceneIgnoresInput()
{
    GraphicView view(nullptr, nullptr);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.forceFitProfileInView();
    view.checkAndResizeSzeneForItems();
    sendWheel(view.viewport(), QPointF(10, 10), QPoint(0, 120));
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::touchEvent(view.viewport(), _touch).press(0, QPoint(10, 10), view.viewport());
    QTest::touchEvent(view.viewport(), _touch).release(0, QPoint(10, 10), view.viewport());
    QVERIFY(view.scene() == nullptr);
}

// Supplies a main function with a QApplication, which widgets need. The moc output is included
// after it because a class with Q_OBJECT defined in a source file has no header through which it
// could be built.
QTEST_MAIN(tst_GraphicView)
#include "tst_graphicview.moc"
