#include "animation/graphicview.h"
#include "animation/profilepieceindicator.h"
#include "animation/profilesheetitem.h"
#include "animation/profilesheetitemimpl.h"
#include "animation/profilesheetview.h"
#include "animation/profilestate.h"
#include "dialogs/confirmationdialog.h"
#include "process/pipeline.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/sequencedprofile.h"
#include "testsupport/testenvironment.h"
#include "widgets/colorsvg.h"
#include "widgets/style.h"

#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include <memory>

using testsupport::PipelineStore;

namespace {

enum class Kind { U, Tapered, ThreePieces, Continuous };

// A U of 50, 100 and 50 mm, bent in two steps; tapered, its other end is 80
// across.
QSharedPointer<profile::ProfileDescriptor> descriptor(Kind kind, const PipelineStore &store)
{
    using namespace testsupport;
    SequencedProfile u;
    u.points = {endPoint(0, 0), bendPoint(0, -50, 1, 1, PointIndexDirection::BACKWARD, Instruction::NO_ACTION),
                bendPoint(100, -50, 2, 2, PointIndexDirection::BACKWARD, Instruction::NO_ACTION),
                endPoint(100, 0)};
    if (kind != Kind::U) {
        u.type = kind == Kind::Tapered      ? ProfileType::TAPERED_NOT_PLUGGABLE
                 : kind == Kind::Continuous ? ProfileType::CONTINUOUS
                                            : ProfileType::TAPERED_PLUGGABLE;
        u.taperedPoints = {{0, 0}, {0, -50}, {80, -50}, {80, 0}};
    }
    auto profile = descriptorOf(u, QStringLiteral("U"), store.materialId(), PipelineStore::MaterialThickness);
    if (kind == Kind::ThreePieces || kind == Kind::Continuous) {
        profile->setPieces(3);
        profile->setTotalLength(3000.0);
        profile->setPlugFlow(PlugFlow::FIRST);
        profile->setPlugSide(PlugSide::FIRST);
    }
    profile->setCoating(Coating::TOP);
    return profile;
}

// A stored profile loaded by a real pipeline and shown in a sheet view set
// up as the measure tab sets it up.
struct ViewFixture
{
    explicit ViewFixture(Kind kind)
        : store(testsupport::machine())
    {
        pipeline = std::make_shared<Pipeline>(store.providers());
        pipeline->setClampBeamTool(store.toolId());
        pipeline->loadProfile(store.store(descriptor(kind, store)));
        state = QSharedPointer<ProfileState>::create(pipeline);
        state->resetProfile();
        view = std::make_unique<ProfileSheetView>(state);
        view->setSelectionEnabled(true, true);
        view->setBendTableButtonVisible(false);
        view->resize(780, 580);
        view->show();
        static_cast<void>(QTest::qWaitForWindowExposed(view.get()));
    }

    ProfileSheetItem *item() const { return view->sheetItem(); }
    QPointF vertex(int k) const { return item()->impl()->_sheet.at(k); }
    int count() const { return item()->impl()->_sheet.size(); }

    void tap(const QPointF &scenePoint)
    {
        QWidget *port = view->graphicView()->viewport();
        const QPoint at = view->graphicView()->mapFromScene(scenePoint);
        QTest::touchEvent(port, touch).press(0, at, port);
        QTest::touchEvent(port, touch).release(0, at, port);
        QCoreApplication::processEvents();
    }

    QString selection() const
    {
        const Selection s = state->selection();
        return QStringLiteral("lines %1,%2 points %3,%4")
            .arg(s.mainLine)
            .arg(s.taperedLine)
            .arg(s.mainPoint)
            .arg(s.taperedPoint);
    }

    static QTouchDevice *touch;
    PipelineStore store;
    std::shared_ptr<Pipeline> pipeline;
    QSharedPointer<ProfileState> state;
    std::unique_ptr<ProfileSheetView> view;
};

QTouchDevice *ViewFixture::touch = nullptr;

QImage iconImage(Icon::Name icon)
{
    return utils::ColorSvg(icon, Style::BLUE_2, QSize(50, 50)).asPixmap().toImage();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class tst_ProfileSheetView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::isolateStandardPaths();
        ViewFixture::touch = QTest::createTouchDevice();
    }
    void init() { _dir = std::make_unique<testsupport::CaseDir>(); }
    void cleanup() { _dir.reset(); }

    void tapsSelectInTheState_data();
    void tapsSelectInTheState();
    void stateSelectionsShowOnTheSheet();
    void editPointSetButton_data();
    void editPointSetButton();
    void coatingIcon_data();
    void coatingIcon();
    void pieceIndicatorAndMargins();
    void clearOfTheButtons_data();
    void clearOfTheButtons();
    void continuousProfileTotalLength();
    void bendTableToggle_data();
    void bendTableToggle();

private:
    std::unique_ptr<testsupport::CaseDir> _dir;
};

void tst_ProfileSheetView::tapsSelectInTheState_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<QString>("where");
    QTest::addColumn<TaperedPointSet>("editPointSet");
    QTest::addColumn<QString>("selection");

    QTest::addRow("strip of a U") << Kind::U << false << "strip" << TaperedPointSet::BOTH
                                  << "lines 1,1 points -1,-1";
    QTest::addRow("bend of a U") << Kind::U << false << "bend" << TaperedPointSet::BOTH << "lines -1,-1 points 1,1";
    QTest::addRow("left of tapered") << Kind::Tapered << false << "left" << TaperedPointSet::MAIN
                                     << "lines 1,-1 points -1,-1";
    QTest::addRow("right of tapered") << Kind::Tapered << false << "right" << TaperedPointSet::TAPERED
                                      << "lines -1,1 points -1,-1";
    QTest::addRow("left of tapered, symmetric") << Kind::Tapered << true << "left" << TaperedPointSet::BOTH
                                                << "lines 1,1 points -1,-1";
    QTest::addRow("nothing") << Kind::U << false << "outside" << TaperedPointSet::BOTH
                             << "lines -1,-1 points -1,-1";
}

void tst_ProfileSheetView::tapsSelectInTheState()
{
    QFETCH(Kind, kind);
    QFETCH(bool, symmetric);
    QFETCH(QString, where);
    QFETCH(TaperedPointSet, editPointSet);
    QFETCH(QString, selection);

    ViewFixture f(kind);
    f.view->setSymmetricSelectionOnly(symmetric);
    f.state->selectLine(TaperedPointSet::BOTH, 0);
    const int n = f.count();
    QCOMPARE(n, 8);
    // Line 1 runs from vertex 1 to 2 on the main edge and from vertex n-3
    // to n-2 on the tapered edge.
    const QPointF left = (f.vertex(1) + f.vertex(2)) / 2;
    const QPointF right = (f.vertex(n - 3) + f.vertex(n - 2)) / 2;
    QPointF tap = (left + right) / 2;
    if (where == QLatin1String("bend"))
        tap = (f.vertex(1) + f.vertex(n - 2)) / 2;
    else if (where == QLatin1String("left"))
        tap = left - QPointF(3, 0);
    else if (where == QLatin1String("right"))
        tap = right + QPointF(3, 0);
    else if (where == QLatin1String("outside"))
        tap = (f.vertex(3) + f.vertex(4)) / 2 + QPointF(0, 15); // below the bottom edge
    f.tap(tap);
    QCOMPARE(f.state->editPointSet(), editPointSet);
    QCOMPARE(f.selection(), selection);
}

void tst_ProfileSheetView::stateSelectionsShowOnTheSheet()
{
    ViewFixture f(Kind::U);
    f.state->selectLine(TaperedPointSet::BOTH, 1);
    QCOMPARE(f.item()->impl()->_selection, (QVector<int>{1, 5}));
    f.state->selectPoint(TaperedPointSet::BOTH, 2);
    QCOMPARE(f.item()->impl()->_selectedBend, 2);
    f.state->deselect();
    QVERIFY(!f.item()->isBendSelected());
    // The precut button switches the item's mode; a tap then selects nothing.
    QTest::mouseClick(f.view->findChild<QToolButton *>(QStringLiteral("precutButton")), Qt::LeftButton);
    QVERIFY(f.item()->precutModeEnabled());
    f.tap((f.vertex(1) + f.vertex(6)) / 2);
    QVERIFY(!f.state->selection().isValid());
}

void tst_ProfileSheetView::editPointSetButton_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<bool>("visible");

    QTest::addRow("tapered") << Kind::Tapered << true << false << true;
    QTest::addRow("not wanted") << Kind::Tapered << false << false << false;
    QTest::addRow("symmetric only") << Kind::Tapered << true << true << false;
    QTest::addRow("not tapered") << Kind::U << true << false << false;
}

void tst_ProfileSheetView::editPointSetButton()
{
    QFETCH(Kind, kind);
    QFETCH(bool, wanted);
    QFETCH(bool, symmetric);
    QFETCH(bool, visible);

    ViewFixture f(kind);
    f.view->setEditPointSetButtonVisible(wanted);
    f.view->setSymmetricSelectionOnly(symmetric);
    auto *button = f.view->findChild<QToolButton *>(QStringLiteral("editPointSetButton"));
    QCOMPARE(button->isVisible(), visible);
    if (!visible)
        return;
    QVERIFY(button->isEnabled());
    QVERIFY(button->isChecked());
    f.state->setDisplayPointSet(TaperedPointSet::TAPERED);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.state->editPointSet(), TaperedPointSet::TAPERED);
    QVERIFY(!button->isChecked());
    f.state->setEditPointSet(TaperedPointSet::BOTH);
    QVERIFY(button->isChecked());
}

void tst_ProfileSheetView::coatingIcon_data()
{
    QTest::addColumn<bool>("precut");
    QTest::addColumn<bool>("upsideDown");
    QTest::addColumn<int>("icon");

    QTest::addRow("precut") << true << false << int(Icon::CommandCoatingTop);
    QTest::addRow("precut upside down") << true << true << int(Icon::CommandCoatingBottom);
    QTest::addRow("no precut") << false << false << -1;
}

void tst_ProfileSheetView::coatingIcon()
{
    QFETCH(bool, precut);
    QFETCH(bool, upsideDown);
    QFETCH(int, icon);

    ViewFixture f(Kind::U);
    QCOMPARE(f.state->precutCoating(), Coating::TOP);
    f.view->setRotateSettingVisible(true);
    f.view->graphicView()->updateViewSetting(
        f.view->graphicView()->viewSetting(ViewSetting::START_POINT_AT_BOTTOM).setOn(upsideDown));
    QCOMPARE(f.item()->upsideDown(), upsideDown);
    f.view->setDisplayPrecut(precut);
    auto *label = f.view->findChild<QLabel *>(QStringLiteral("coatingLabel"));
    QCOMPARE(label->isVisible(), precut);
    if (icon >= 0)
        QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage(), iconImage(Icon::Name(icon)));
}

void tst_ProfileSheetView::pieceIndicatorAndMargins()
{
    ViewFixture f(Kind::ThreePieces);
    ProfilePieceIndicator *indicator = f.view->pieceIndicator();
    f.state->setPieceIndex(1);
    QCOMPARE(indicator->caption(), QStringLiteral("Part 2 of 3"));
    QCOMPARE(f.item()->impl()->_pieceNumber, 1);
    QCOMPARE(f.view->viewportMargins().top(), indicator->contentRect().bottom() + 20);
    f.view->setPieceIndicatorTextOnly(true);
    QCOMPARE(f.view->viewportMargins().top(), 5 + 40 - 1 + 20);

    f.view->setViewportMargins(QMargins(1, 2, 3, 4));
    f.view->setPieceIndicatorVisible(false);
    QCOMPARE(f.view->viewportMargins(), QMargins(40, 40, 40, 40));
}

// The buttons lie over the view's right edge; on the small panel's tiles
// the piece band and the fitted sheet's dimensions once reached under them.
void tst_ProfileSheetView::clearOfTheButtons_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QSize>("size");

    QTest::addRow("pieces, measure tile") << Kind::ThreePieces << QSize(230, 680);
    QTest::addRow("pieces, quarter tile") << Kind::ThreePieces << QSize(512, 384);
    QTest::addRow("tapered, quarter tile") << Kind::Tapered << QSize(512, 384);
    QTest::addRow("tapered, whole panel") << Kind::Tapered << QSize(1600, 900);
}

void tst_ProfileSheetView::clearOfTheButtons()
{
    QFETCH(Kind, kind);
    QFETCH(QSize, size);

    ViewFixture f(kind);
    f.view->graphicView()->setBigGraphicView(true);
    f.view->setEditPointSetButtonVisible(true);
    f.view->resize(size);
    QCoreApplication::processEvents();
    f.view->fitProfileInView();

    int stripLeft = size.width();
    const QList<QToolButton *> buttons = f.view->graphicView()->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        const QRect at(button->mapTo(f.view.get(), QPoint(0, 0)), button->size());
        if (at.center().x() > size.width() / 2)
            stripLeft = std::min(stripLeft, at.left());
        const QRect band = f.view->pieceIndicator()->contentRect();
        QVERIFY2(!band.intersects(at), qPrintable(button->objectName()));
    }
    QVERIFY(stripLeft < size.width());
    const QRect band = f.view->pieceIndicator()->contentRect();
    if (!band.isNull()) {
        QVERIFY(band.left() >= 0);
        QVERIFY(band.right() < stripLeft);
    }
    if (size.width() < 300)
        return; // too narrow for the sheet at the smallest scale
    const QGraphicsView *graphics = f.view->graphicView();
    const QRect sheet = graphics->mapFromScene(f.item()->sceneBoundingRect()).boundingRect();
    QVERIFY2(graphics->mapTo(f.view.get(), sheet.topRight()).x() <= stripLeft,
             qPrintable(QStringLiteral("sheet ends at %1, buttons start at %2")
                            .arg(graphics->mapTo(f.view.get(), sheet.topRight()).x())
                            .arg(stripLeft)));
}

void tst_ProfileSheetView::continuousProfileTotalLength()
{
    ViewFixture f(Kind::Continuous);
    QVERIFY(f.state->continuous());
    QCOMPARE(f.item()->impl()->_totalLength, std::abs(f.state->piece(1).length()));
}

void tst_ProfileSheetView::bendTableToggle_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("visible");

    QTest::addRow("top right") << true << 0 << 1 << false << true;
    QTest::addRow("top left") << true << 0 << 0 << false << false;
    QTest::addRow("bottom right") << true << 1 << 1 << false << false;
    QTest::addRow("maximised") << true << 1 << 0 << true << true;
    QTest::addRow("switched off") << false << 0 << 1 << true << false;
}

void tst_ProfileSheetView::bendTableToggle()
{
    QFETCH(bool, wanted);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, maximized);
    QFETCH(bool, visible);

    ViewFixture f(Kind::U);
    f.view->setBendTableButtonVisible(wanted);
    f.view->setGridPosition({row, column, 2, 2});
    f.view->setMaximized(maximized);
    auto *toggle = f.view->findChild<QToolButton *>(QStringLiteral("bendTableToggle"));
    QCOMPARE(toggle->isVisible(), visible);

    QSignalSpy toggled(f.view.get(), &ProfileSheetView::showBendTableToggled);
    f.view->setBendTableToggled(true);
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggled.size(), 0);
    if (visible) {
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggled.size(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), false);
    }
}

QTEST_MAIN(tst_ProfileSheetView)
#include "tst_profilesheetview.moc"
