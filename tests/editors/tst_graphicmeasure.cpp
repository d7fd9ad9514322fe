/*
 * Exercises the measure tab on a profile screen's Pipeline: which side tabs a profile type offers,
 * how entered lengths and angles travel from the side menu through ProfileState into the Pipeline,
 * and how undo takes them back. TabFixture loads a U-shaped profile of the wanted type and then
 * builds and shows the tab on the resulting Pipeline, so the type has to be chosen up front. The
 * cases act through the widgets, found by class or object name, and check ProfileState and the
 * Pipeline separately. Confirmation questions are accepted automatically and their texts
 * collected, while the precut and number dialogs are operated for real.
 */
#include "editors/graphic_measure.h"

#include "animation/graphicview.h"
#include "animation/measureprofileitem.h"
#include "animation/profilemeasureview.h"
#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "dialogs/numberinputdialog.h"
#include "dialogs/precutdialog.h"
#include "editors/mousewidget.h"
#include "editors/plugview.h"
#include "machine/machinenodesimulator.h"
#include "material/materialprovider.h"
#include "navigation/measuresidemenu.h"
#include "process/pipeline.h"
#include "profile/pointinfo.h"
#include "profile/profiledescriptor.h"
#include "profile/profilepoint.h"
#include "screens/screencontext.h"
#include "widgets/pavriktoolbutton.h"

#include "profilescreen.h"
#include "testsupport/modaldriver.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"

#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using profile::PointInfo;
using profile::ProfilePolygon;

namespace {

// A U of 40 x 100 x 40 (main outline) narrowing to 40 x 80 x 40 at the
// tapered end; `points` cuts it short for the malformed cases.
QSharedPointer<profile::ProfileDescriptor> uProfile(ProfileType type, const QUuid &material, int points = 4)
{
    // Builds the profile point by point and then adds the plug data where the type has pieces. At
    // most four points can be asked for, as the two outlines hold no more.
    auto descriptor = QSharedPointer<profile::ProfileDescriptor>::create();
    descriptor->setId(QUuid::createUuid());
    descriptor->setName(QStringLiteral("U"));
    descriptor->setType(type);
    descriptor->setLength(1000.0);
    descriptor->setPrecutType(PrecutType::RECTANGULAR);
    descriptor->setMaterial(material, 1.5);
    const QVector<QPointF> main{{0, -40}, {0, 0}, {100, 0}, {100, -40}};
    const QVector<QPointF> tapered{{10, -40}, {10, 0}, {90, 0}, {90, -40}};
    // A continuous profile gets the second outline as well, although the tab offers no Tapered
    // side tab for it.
    const bool taperedSet = type == ProfileType::TAPERED_NOT_PLUGGABLE || type == ProfileType::TAPERED_PLUGGABLE
                            || type == ProfileType::CONTINUOUS;
    for (int k = 0; k < points; ++k) {
        descriptor->appendPoint(profile::ProfilePoint(main[k].x(), main[k].y()), TaperedPointSet::MAIN, 0);
        if (taperedSet)
            descriptor->appendPoint(profile::ProfilePoint(tapered[k].x(), tapered[k].y()), TaperedPointSet::TAPERED,
                                    0);
        // One bend entry goes with each point, and the two ends get an empty one. With 4 points
        // the bends are at 1 and 2, with 3 points only at 1, and with 2 or fewer there is none.
        descriptor->appendBend(k > 0 && k + 1 < points ? testsupport::bendAt(k, -1) : profile::BendPoint(), 0);
    }
    const bool pluggable = type == ProfileType::NOT_TAPERED_PLUGGABLE || type == ProfileType::TAPERED_PLUGGABLE
                           || type == ProfileType::CONTINUOUS;
    if (pluggable) {
        // The numbers agree with each other: three pieces of 1000 with two overlaps of 100 make 3
        // * 1000 - 2 * 100 = 2800.
        descriptor->setPieces(3);
        descriptor->setTotalLength(2800.0);
        descriptor->setOverlap(100.0);
        descriptor->setPlugFlow(PlugFlow::FIRST);
        descriptor->setPlugSide(PlugSide::FIRST);
    }
    return descriptor;
}

QUuid storedMaterial(const testsupport::ScreenFixture &fixture)
{
    // The first valid material of the store serves; without one the id returned is null.
    for (const auto &material : fixture.providers().materialProvider()->materials())
        if (material->isValid())
            return material->id();
    return {};
}

// The measure tab on the pipeline of a profile screen over real stores and
// the simulator, shown in a window of panel proportions.
struct TabFixture
{
    // The order counts: tools and material are selected before the profile that refers to the
    // material is loaded, and the tab is created only when the screen's Pipeline holds that
    // profile.
    explicit TabFixture(ProfileType type, int points = 4)
        : fixture(testsupport::ScreenFixture::Stores::Open, &simulator)
        , screen(fixture.context())
    {
        const QUuid material = storedMaterial(fixture);
        fixture.selectToolsAndMaterial(material);
        screen.loadProfile(uProfile(type, material, points));
        tab = std::make_unique<GraphicMeasure>(screen.pipeline(), fixture.context().panelSize());
        tab->resize(1400, 800);
        tab->show();
        // The result is dropped on purpose, so a window that is not exposed in time does not end
        // the case here; tap checks the visibility of each widget itself.
        static_cast<void>(QTest::qWaitForWindowExposed(tab.get()));
    }

    // The side tabs share one object name, so they are told apart by their place in the list. That
    // place has to match the ids of GraphicMeasure, and id must be within the list.
    PavrikToolButton *sideTab(int id) const { return tab->findChildren<PavrikToolButton *>(
            QStringLiteral("MeasureModeSideTabButton"))[id]; }
    QToolButton *menuButton(const char *name) const
    {
        return tab->findChild<navigation::MeasureSideMenu *>()->findChild<QToolButton *>(QLatin1String(name));
    }
    // A click on a hidden or disabled widget would do nothing and let a case fail much later, so
    // both are checked first. The check returns only from here, not from the calling case.
    void tap(QWidget *widget) const
    {
        QVERIFY(widget && widget->isVisible() && widget->isEnabled());
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    ProfileState &state() const { return *tab->profileState(); }

    // Built from top to bottom, each on the ones before it, and destroyed in reverse: the tab goes
    // before the screen whose Pipeline it uses, and the simulator goes last.
    machine::MachineNodeSimulator simulator;
    testsupport::ScreenFixture fixture;
    ProfileScreen screen;
    std::unique_ptr<GraphicMeasure> tab;
};

} // namespace

// Each case builds a TabFixture of its own; the only state kept here is the list of questions
// asked, emptied before every case and data row.
class tst_GraphicMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void init()
    {
        _messages.clear();
        // Every question gets the first accepting answer, so a notice cannot block a case by
        // waiting for a click. The provider captures this and is taken out again in cleanup.
        ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
            _messages << text;
            return ConfirmationDialog::FirstAccept;
        });
    }
    void cleanup() { ConfirmationDialog::setAnswerProvider({}); }

    void sideTabsFollowTheProfileType_data();
    void sideTabsFollowTheProfileType();
    void plugSideNoticeOncePerShowing();
    void undoReturnsToTheSideTabOfTheChange();
    void hideWritesOnlyEdits();
    void enteredValuesReachThePipelineAtOnce_data();
    void enteredValuesReachThePipelineAtOnce();
    void pieceStepsWrapOnlyOnThePiecesTab();
    void columnTapNarrowsAndWidens();
    void piecesTilesUseTheirRoom_data();
    void piecesTilesUseTheirRoom();
    void malformedProfilesAndIds_data();
    void malformedProfilesAndIds();
    void precutDialogWritesOnlyWhenAccepted_data();
    void precutDialogWritesOnlyWhenAccepted();

private:
    QStringList _messages;
};

void tst_GraphicMeasure::sideTabsFollowTheProfileType_data()
{
    QTest::addColumn<ProfileType>("type");
    // Edit, Measure, Tapered, Flow/Plug, Pieces, Precut.
    QTest::addColumn<QVector<bool>>("shown");
    QTest::addColumn<int>("view");

    // The plain profile shows no side tabs at all and opens on view 6, the one behind the six side
    // tabs 0 to 5. The other types open on view 0.
    QTest::newRow("plain") << ProfileType::NOT_TAPERED_NOT_PLUGGABLE
                           << QVector<bool>{false, false, false, false, false, false} << 6;
    QTest::newRow("tapered") << ProfileType::TAPERED_NOT_PLUGGABLE
                             << QVector<bool>{true, true, true, false, false, true} << 0;
    QTest::newRow("pluggable") << ProfileType::NOT_TAPERED_PLUGGABLE
                               << QVector<bool>{true, true, false, true, true, true} << 0;
    QTest::newRow("tapered pluggable") << ProfileType::TAPERED_PLUGGABLE
                                       << QVector<bool>{true, true, true, true, true, true} << 0;
    QTest::newRow("continuous") << ProfileType::CONTINUOUS << QVector<bool>{true, true, false, true, true, true}
                                << 0;
}

void tst_GraphicMeasure::sideTabsFollowTheProfileType()
{
    QFETCH(ProfileType, type);
    QFETCH(QVector<bool>, shown);
    QFETCH(int, view);

    TabFixture tab(type);
    // The position in the list is the side tab's id, so the row's flags have to follow the order
    // given at the column.
    for (int id = 0; id < shown.size(); ++id)
        QCOMPARE(tab.sideTab(id)->isVisible(), shown[id]);
    // The column around the side tabs appears together with the first of them, and so is missing
    // for the plain profile.
    QCOMPARE(tab.tab->findChild<MouseWidget *>()->isVisible(), shown[0]);
    QCOMPARE(tab.tab->activeView(), view);
    // Only the plain profile offers the precut on its first view.
    QCOMPARE(tab.menuButton("setPrecutButton")->isVisible(), view == 6);
    if (view == 0)
        QVERIFY(tab.sideTab(0)->isChecked());
}

void tst_GraphicMeasure::plugSideNoticeOncePerShowing()
{
    TabFixture tab(ProfileType::NOT_TAPERED_PLUGGABLE);
    tab.tap(tab.sideTab(GraphicMeasure::PlugFlow));
    QVERIFY(tab.tab->findChild<PlugView *>());
    tab.tap(tab.sideTab(GraphicMeasure::Pieces));
    tab.tap(tab.sideTab(GraphicMeasure::PlugFlow));
    // Two visits to the plug side tab, but one message: the notice is due once until the tab is
    // hidden.
    QCOMPARE(_messages.size(), 1);
    QVERIFY(_messages[0].startsWith(QStringLiteral("Please check whether the plug side was set correctly!")));

    // Hiding and showing starts afresh: the first side tab is active again and the notice is due
    // again.
    tab.tab->hide();
    tab.tab->show();
    QCOMPARE(tab.tab->activeView(), int(GraphicMeasure::EditProfile));
    tab.tap(tab.sideTab(GraphicMeasure::PlugFlow));
    QCOMPARE(_messages.size(), 2);
}

void tst_GraphicMeasure::undoReturnsToTheSideTabOfTheChange()
{
    TabFixture tab(ProfileType::TAPERED_NOT_PLUGGABLE);
    QToolButton *undo = tab.menuButton("undoButton");
    QVERIFY(!undo->isEnabled());

    tab.tap(tab.sideTab(GraphicMeasure::Tapered));
    tab.state().selectLine(TaperedPointSet::MAIN, 1);
    const double before = tab.state().lineLength(TaperedPointSet::MAIN, 1);
    tab.tab->findChild<navigation::MeasureSideMenu *>()->setLineLengthText(QStringLiteral("120"));
    QVERIFY(qAbs(tab.state().lineLength(TaperedPointSet::MAIN, 1) - before) > 1.0);
    QVERIFY(undo->isEnabled());

    // Moves away from where the change was made, so that the undo has a side tab to return to.
    tab.tap(tab.sideTab(GraphicMeasure::Precut));
    QCOMPARE(tab.tab->activeView(), int(GraphicMeasure::Precut));
    tab.tap(undo);
    QCOMPARE(tab.tab->activeView(), int(GraphicMeasure::Tapered));
    QVERIFY(tab.sideTab(GraphicMeasure::Tapered)->isChecked());
    QCOMPARE(tab.state().lineLength(TaperedPointSet::MAIN, 1), before);
    // The entry made a single undo step, so undoing it once leaves nothing more to take back.
    QVERIFY(!undo->isEnabled());
}

void tst_GraphicMeasure::hideWritesOnlyEdits()
{
    TabFixture tab(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    // Created after the fixture has loaded the profile, so that loading is not counted.
    QSignalSpy updates(tab.screen.pipeline().get(), &Pipeline::profileUpdated);
    tab.tab->hide();
    QCOMPARE(updates.count(), 0);

    tab.tab->show();
    tab.state().selectLine(TaperedPointSet::MAIN, 1);
    tab.tab->findChild<navigation::MeasureSideMenu *>()->setLineLengthText(QStringLiteral("120"));
    tab.tab->hide();
    // The spy counts an update that comes with the entry as well as one that comes with the hide,
    // so only their presence is checked.
    QVERIFY(updates.count() > 0);
    // A hide ends the edit: the undo steps are gone and cannot be applied to the next showing.
    QCOMPARE(tab.state().undoCount(), 0);
}

void tst_GraphicMeasure::enteredValuesReachThePipelineAtOnce_data()
{
    QTest::addColumn<ProfileType>("type");
    QTest::addColumn<int>("sideTab");
    QTest::addColumn<bool>("line");
    QTest::addColumn<QString>("text");

    // The same text serves both kinds of entry: as a length it takes the base from 100 to 120, as
    // an angle it opens a right-angled bend.
    QTest::addRow("line length") << ProfileType::NOT_TAPERED_NOT_PLUGGABLE << int(GraphicMeasure::PlainProfile) << true
                                 << QStringLiteral("120");
    QTest::addRow("bending angle") << ProfileType::NOT_TAPERED_NOT_PLUGGABLE << int(GraphicMeasure::PlainProfile)
                                   << false << QStringLiteral("120");
    QTest::addRow("line length, tapered") << ProfileType::TAPERED_NOT_PLUGGABLE << int(GraphicMeasure::Tapered)
                                          << true << QStringLiteral("120");
    QTest::addRow("bending angle, measure tab") << ProfileType::TAPERED_NOT_PLUGGABLE << int(GraphicMeasure::Measure)
                                                << false << QStringLiteral("120");
}

// A value committed in the side menu is in the Pipeline while the tab is
// still shown; the Pipeline's answer does not start the edit afresh: the side
// tab, the selection and the undo step stay, and the undo goes back into the
// Pipeline as well.
void tst_GraphicMeasure::enteredValuesReachThePipelineAtOnce()
{
    QFETCH(ProfileType, type);
    QFETCH(int, sideTab);
    QFETCH(bool, line);
    QFETCH(QString, text);

    TabFixture tab(type);
    // The plain profile has no side tab to tap and already stands on its only view. The ids of the
    // side tabs lie below PlainProfile.
    if (sideTab < GraphicMeasure::PlainProfile)
        tab.tap(tab.sideTab(sideTab));
    QCOMPARE(tab.tab->activeView(), sideTab);
    const std::shared_ptr<Pipeline> pipeline = tab.screen.pipeline();
    // Reads the value from the Pipeline, not from the tab's state. Agreement between the two below
    // therefore proves that the entry has really been passed on.
    const auto held = [&pipeline, line] {
        const ProfilePolygon outline = pipeline->finalDrawProfile(TaperedPointSet::MAIN, 0);
        return line ? outline.lineLength(1) : outline.segmentAngle(1);
    };
    const double before = held();
    auto *menu = tab.tab->findChild<navigation::MeasureSideMenu *>();
    QSignalSpy updates(pipeline.get(), &Pipeline::profileUpdated);

    if (line) {
        tab.state().selectLine(TaperedPointSet::MAIN, 1);
        menu->setLineLengthText(text);
    } else {
        // Selected for both outlines, as a bending angle belongs to the bend and not to one end of
        // the profile.
        tab.state().selectPoint(TaperedPointSet::BOTH, 1);
        menu->setBendingAngleText(text);
    }
    // What the state made of the text is the reference for the Pipeline. That it differs from the
    // old value by more than 1.0 rules out an entry that was ignored.
    const double entered = line ? tab.state().lineLength(TaperedPointSet::MAIN, 1) : tab.state().angle(1);
    QVERIFY(qAbs(entered - before) > 1.0);
    QVERIFY(tab.tab->isVisible());
    QVERIFY(updates.count() > 0);
    QVERIFY(qAbs(held() - entered) < 1e-6);
    QCOMPARE(tab.tab->activeView(), sideTab);
    QVERIFY(line ? tab.state().isLineSelected() : tab.state().isBendSelected());
    // Had the Pipeline's update reloaded the state, the step would have been lost; had it been
    // recorded as a further edit, there would be two.
    QCOMPARE(tab.state().undoCount(), 1);

    tab.tap(tab.menuButton("undoButton"));
    QVERIFY(qAbs(held() - before) < 1e-6);
    QCOMPARE(tab.state().undoCount(), 0);
}

void tst_GraphicMeasure::pieceStepsWrapOnlyOnThePiecesTab()
{
    TabFixture tab(ProfileType::NOT_TAPERED_PLUGGABLE);
    // The last index, which has to be at least 1 so that stepping and wrapping can be told apart.
    const int last = tab.state().piecesCount() - 1;
    QVERIFY(last >= 1);

    tab.tap(tab.sideTab(GraphicMeasure::Pieces));
    QCOMPARE(tab.state().pieceIndex(), 0);
    for (int step = 0; step < last; ++step)
        tab.tap(tab.menuButton("nextPieceButton"));
    QCOMPARE(tab.state().pieceIndex(), last);
    // One step beyond the last piece leads to the first, so with three pieces the index runs 0, 1,
    // 2, 0. The value -1 does not occur on this side tab.
    tab.tap(tab.menuButton("nextPieceButton"));
    QCOMPARE(tab.state().pieceIndex(), 0);

    tab.tap(tab.sideTab(GraphicMeasure::Measure));
    // Outside the Pieces side tab -1 means that no single piece is chosen, and it takes part in
    // the round: back from -1 comes the last piece, and forward from there -1 again.
    QCOMPARE(tab.state().pieceIndex(), -1);
    tab.tap(tab.menuButton("previousPieceButton"));
    QCOMPARE(tab.state().pieceIndex(), last);
    tab.tap(tab.menuButton("nextPieceButton"));
    QCOMPARE(tab.state().pieceIndex(), -1);
}

void tst_GraphicMeasure::piecesTilesUseTheirRoom_data()
{
    QTest::addColumn<QSize>("size");

    // The tab as the Graphic screen holds it on either panel (as a window of
    // its own the small one stands a little higher, at the tab's least
    // height).
    QTest::addRow("small panel") << QSize(1002, 540);
    QTest::addRow("large panel") << QSize(1900, 850);
}

// The "Pieces" side tab shows the measure view and the sheet view side by
// side in the grid, between the side tabs and the side menu. On the small
// panel they were two slivers of some 220 x 540: the profile tiny, its
// dimension labels touching, the piece band squeezed. Neither tile may be
// much higher than wide, the profile takes at least half its tile's width,
// and no two of its labels overlap.
void tst_GraphicMeasure::piecesTilesUseTheirRoom()
{
    QFETCH(QSize, size);

    TabFixture tab(ProfileType::TAPERED_PLUGGABLE);
    tab.tab->resize(size);
    tab.tap(tab.sideTab(GraphicMeasure::Pieces));
    auto *measure = tab.tab->findChild<ProfileMeasureView *>();
    auto *sheet = tab.tab->findChild<ProfileSheetView *>();
    QVERIFY(measure && sheet);
    // The tiled view lays out 100 ms after its last resize.
    QTRY_VERIFY(measure->isVisible() && sheet->isVisible() && !measure->geometry().intersects(sheet->geometry())
                && measure->width() + sheet->width() <= tab.tab->width());
    // Waits until the two tiles together have spread over more than a third of the tab, 334 pixels
    // for the width of 1002, so that a layout still in progress is not measured.
    QTRY_VERIFY(measure->geometry().united(sheet->geometry()).width() > size.width() / 3);
    for (const QWidget *tile : {static_cast<QWidget *>(measure), static_cast<QWidget *>(sheet)})
        QVERIFY2(tile->height() <= 3 * tile->width() / 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(tile->width()).arg(tile->height())));

    measure->fitProfileInView();
    const graphics::GraphicView *view = measure->graphicView();
    // Leads from scene coordinates to pixels of the viewport, so the outline and the labels can be
    // measured on the same scale as the widgets.
    const QTransform toView = view->viewportTransform();
    const animation::MeasureProfileItem *item = measure->profileItem();
    const QRectF outline = toView.mapRect(item->mapToScene(item->profile().asPolygon()).boundingRect());
    QVERIFY2(outline.width() >= measure->width() / 2, qPrintable(QString::number(outline.width())));
    QList<QRectF> labels;
    const QList<QGraphicsItem *> items = view->scene()->items();
    for (const QGraphicsItem *child : items) {
        // Only visible texts that contain something count; an empty label has no extent and could
        // not overlap. deviceTransform is used because it also gives the right place for items
        // that ignore the view's scaling.
        if (child->isVisible() && child->type() == QGraphicsSimpleTextItem::Type && !child->boundingRect().isEmpty())
            labels.append(child->deviceTransform(toView).mapRect(child->boundingRect()));
    }
    // Without enough labels the comparison of pairs below would pass without having checked
    // anything.
    QVERIFY(labels.size() >= 3);
    for (int i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (int k = i + 1; k < labels.size(); ++k)
            QVERIFY2(!labels.at(i).intersects(labels.at(k)),
                     qPrintable(QStringLiteral("labels %1 and %2").arg(i).arg(k)));
    }
}

void tst_GraphicMeasure::columnTapNarrowsAndWidens()
{
    TabFixture tab(ProfileType::TAPERED_NOT_PLUGGABLE);
    auto *column = tab.tab->findChild<MouseWidget *>();
    PavrikToolButton *measure = tab.sideTab(GraphicMeasure::Measure);
    // 185 pixels separate the wide column from the narrow one: with text the button is at least
    // that wide, with the icon alone it is narrower.
    QVERIFY(measure->width() >= 185);
    tab.tap(column);
    QCOMPARE(measure->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(measure->fullText().isEmpty());
    // The layout takes up the new button style through posted events, so they must be processed
    // before the width is read.
    QApplication::processEvents();
    QVERIFY(measure->width() < 185);
    tab.tap(column);
    QCOMPARE(measure->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(measure->fullText(), QStringLiteral("Measure"));
}

void tst_GraphicMeasure::malformedProfilesAndIds_data()
{
    QTest::addColumn<ProfileType>("type");
    QTest::addColumn<int>("points");
    // Two points make one line without a bend, one point makes no line, and none leaves an empty
    // outline. Each is tried with no side tabs and with all six.
    for (int points = 0; points <= 2; ++points) {
        QTest::addRow("plain, %d points", points) << ProfileType::NOT_TAPERED_NOT_PLUGGABLE << points;
        QTest::addRow("tapered pluggable, %d points", points) << ProfileType::TAPERED_PLUGGABLE << points;
    }
}

void tst_GraphicMeasure::malformedProfilesAndIds()
{
    QFETCH(ProfileType, type);
    QFETCH(int, points);

    TabFixture tab(type, points);
    // Visits each side tab the profile offers, so each of those views has to cope with the short
    // outline. For the plain type no side tab is visible and the loop taps nothing.
    for (int id = 0; id <= GraphicMeasure::Precut; ++id)
        if (tab.sideTab(id)->isVisible())
            tab.tap(tab.sideTab(id));
    const int active = tab.tab->activeView();
    // Ids outside 0 to 6 name no view, so the active one has to stay.
    for (int id : {-1, 7, 1000}) {
        tab.tab->activateView(id);
        QCOMPARE(tab.tab->activeView(), active);
    }
    // Puts an id without a view where the state keeps the side tab of a change; handleUndo must
    // then leave the active view alone.
    tab.state().setDynamicStateProperty(QStringLiteral("measureViewTabId"), 42, false);
    tab.tab->handleUndo();
    QCOMPARE(tab.tab->activeView(), active);
    tab.tab->hide();
}

void tst_GraphicMeasure::precutDialogWritesOnlyWhenAccepted_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("precut");
    QTest::newRow("accepted") << QStringLiteral("acceptBtn") << 25.0;
    // A negative precut marks the row in which the value must stay as it was.
    QTest::newRow("cancelled") << QStringLiteral("cancelBtn") << -1.0;
}

void tst_GraphicMeasure::precutDialogWritesOnlyWhenAccepted()
{
    QFETCH(QString, button);
    QFETCH(double, precut);
    TabFixture tab(ProfileType::NOT_TAPERED_NOT_PLUGGABLE);
    const double before = tab.state().precut();
    const PrecutType typeBefore = tab.state().precutType();
    QSignalSpy precutChanges(&tab.state(), &ProfileState::precutChanged);

    bool answered = false;
    // Set up before the button is tapped, because the tap opens the modal dialog and returns only
    // after it has been closed. The lambda can capture locals by reference, as they outlive that
    // tap.
    testsupport::whenModalShown<PrecutDialog>([&](PrecutDialog *dialog) {
        answered = true;
        // The field opens the number pad over the dialog.
        testsupport::whenModalShown<NumberInputDialog>(
            [](NumberInputDialog *pad) {
                // Types 2 and 5 and finishes with the third key, which yields the 25.0 expected in
                // the accepted row.
                for (const char *key : {"BTN_Digit2", "BTN_Digit5", "BTN_DigitE"})
                    QTest::mouseClick(pad->findChild<QAbstractButton *>(QLatin1String(key)), Qt::LeftButton);
            },
            dialog);
        QTest::mouseClick(dialog->findChild<QLineEdit *>(QStringLiteral("precutVE")), Qt::LeftButton);
        // Accepts or cancels according to the row. In both cases the field has been filled in, so
        // cancelling has an entry to discard.
        QTest::mouseClick(dialog->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    tab.tap(tab.menuButton("setPrecutButton"));
    // If the dialog never appeared, the lambda did not run, and the cancelled row would otherwise
    // pass without having tested anything.
    QVERIFY(answered);

    QCOMPARE(tab.state().precut(), precut < 0 ? before : precut);
    // Entering a width must not touch the precut type, whichever button closes the dialog.
    QCOMPARE(tab.state().precutType(), typeBefore);
    // On cancelling, not even a signal may be sent; an equal value written back would otherwise go
    // unnoticed.
    if (precut < 0)
        QCOMPARE(precutChanges.count(), 0);
}

QTEST_MAIN(tst_GraphicMeasure)
#include "tst_graphicmeasure.moc"
