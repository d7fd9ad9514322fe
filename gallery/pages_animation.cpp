// Gallery pages of the 2D views: the drawing view with profiles drawn by
// finger (an L, a U with its grid, a hemmed and an arc profile) and the
// measure view in its three colour schemes, the point-set indicator over the
// measure view of a tapered piece.

#include "gallery.h"

#include "animation/drawprofileitem.h"
#include "animation/graphicview.h"
#include "animation/measureprofileitem.h"
#include "animation/pointsetindicator.h"
#include "animation/viewsettingsdialog.h"
#include "profile/pointinfo.h"
#include "profile/profile_polygon.h"
#include "widgets/style.h"

#include <QGraphicsScene>
#include <QGridLayout>
#include <QWidget>

namespace {

using profile::PointInfo;
using profile::ProfilePolygon;

ProfilePolygon outline(const QVector<QPointF> &points)
{
    return ProfilePolygon(ProfilePolygon::fromPolygon(QPolygonF(points)));
}

// A cover profile of 1.5 mm sheet: a flange, up, across, down and a hem
// turned inwards at the end (gap thickness + 0.1).
ProfilePolygon hemmedProfile()
{
    const QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                       PointInfo(QPointF(25, 0), 1),
                                       PointInfo(QPointF(25, -60), 2),
                                       PointInfo(QPointF(145, -60), 3),
                                       PointInfo(QPointF(145, 0), 4, false, 0, 0, 0, 0, true, false, 1),
                                       PointInfo(QPointF(143.4, 0), 5, false, 0, 0, 0, 0, false, true, 1),
                                       PointInfo(QPointF(143.4, -15), 6)};
    return ProfilePolygon(points);
}

// A flange into a quarter arc of radius 40 in 8 chords, then up.
ProfilePolygon arcProfile()
{
    const int segments = 8;
    QVector<PointInfo> points = {PointInfo(QPointF(0, 0), 0),
                                 PointInfo(QPointF(80, 0), 1, true, segments, -90, 40, 0, false, false, 0)};
    for (int i = 0; i < segments; ++i)
        points.append(PointInfo(QPointF(), 2 + i, true, segments, -90, 40, 0, false, false, 0));
    points.append(PointInfo(QPointF(), segments + 2));
    ProfilePolygon polygon(points);
    polygon.calculateArcPoints(1);
    polygon.setPoint(segments + 2, polygon.point(segments + 1) + QPointF(0, -70));
    polygon.forceUpdateLabels();
    return polygon;
}

// One drawing view as the drawing tab arranges it: the item at the scene
// origin, labels rebuilt after every zoom.
class DrawingTile : public QWidget
{
public:
    DrawingTile(const ProfilePolygon &polygon, bool grid, QWidget *parent)
        : QWidget(parent)
        , _scene(-4000, -4000, 8000, 8000)
    {
        _view = new graphics::GraphicView(&_scene, this);
        _view->setGridlinesButtonVisible(true);
        // Keep the fitted picture clear of the button column on the right.
        _view->setViewportMargins(QMargins(20, 20, 20 + Style::ICON_SIZE_50.width(), 20));
        _item = new animation::DrawProfileItem;
        _scene.addItem(_item);
        _item->setThickness(1.5, false);
        _item->setImmediateMode(true);
        _item->setProfile(polygon, -1);
        QObject::connect(_view, &graphics::GraphicView::relabellingRequested, _item,
                         static_cast<void (animation::DrawProfileItem::*)()>(&animation::DrawProfileItem::relabel));
        _view->setGridlinesEnabled(grid);
        _item->setGridLinesRequested(grid);
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_view);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        _view->forceFitProfileInView();
    }

private:
    QGraphicsScene _scene;
    graphics::GraphicView *_view = nullptr;
    animation::DrawProfileItem *_item = nullptr;
};

// The grid of view tiles that a page of views is made of.
QGridLayout *tileLayout(QWidget *page)
{
    page->setStyleSheet(QStringLiteral("background: %1;").arg(Style::GREY.name()));
    auto *layout = new QGridLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    return layout;
}

std::unique_ptr<QWidget> buildDrawingViews(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    QGridLayout *layout = tileLayout(page.get());
    layout->addWidget(new DrawingTile(outline({{0, 0}, {120, 0}, {120, -80}}), false, page.get()), 0, 0);
    layout->addWidget(
        new DrawingTile(outline({{0, 0}, {0, -50}, {100, -50}, {100, 0}}), true, page.get()), 0, 1);
    layout->addWidget(new DrawingTile(hemmedProfile(), false, page.get()), 1, 0);
    layout->addWidget(new DrawingTile(arcProfile(), false, page.get()), 1, 1);
    return page;
}

// One measure view per colour scheme: a distance being measured, an angle
// whose value label is selected with a tick set, and the plain outline with
// its other point set behind and a pinned line end.
class MeasureTile : public QWidget
{
public:
    enum Shown { Distance, SelectedAngle, Pinned };

    MeasureTile(Shown shown, QWidget *parent)
        : QWidget(parent)
        , _scene(-4000, -4000, 8000, 8000)
        , _shown(shown)
    {
        _view = new graphics::GraphicView(&_scene, this);
        _view->setViewportMargins(QMargins(20, 20, 20 + Style::ICON_SIZE_50.width(), 20));
        _item = new animation::MeasureProfileItem;
        _scene.addItem(_item);
        _item->setThickness(1.5, true);
        animation::MeasureProfileItem::ProfileData data;
        data.ownPart.polygon = outline({{0, 0}, {0, -40}, {90, -40}, {110, -10}, {150, -10}});
        data.backsidePart.polygon = outline({{0, 0}, {0, -45}, {90, -45}, {114, -12}, {150, -12}});
        data.schematicPointSet = shown == Pinned ? 0 : -1;
        _item->setProfile(data, -1);
        _item->setBacksideProfileVisible(shown == Pinned);
        QObject::connect(_view, &graphics::GraphicView::relabellingRequested, _item,
                         static_cast<void (animation::MeasureProfileItem::*)()>(&animation::MeasureProfileItem::relabel));
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_view);
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        _view->forceFitProfileInView();
        switch (_shown) {
        case Distance:
            _item->setMeasureSelected(MeasureType::POINT_TO_POINT, {0, 4}, -1, {});
            break;
        case SelectedAngle:
            _item->setMeasureSelected(MeasureType::ANGLE, {0, 2}, 0, {2});
            break;
        case Pinned:
            _item->setLineSelected(2);
            _item->pinPoint(3);
            break;
        }
        // The measure's vertex and labels may lie outside the outline.
        _view->forceFitProfileInView();
    }

private:
    QGraphicsScene _scene;
    Shown _shown;
    graphics::GraphicView *_view = nullptr;
    animation::MeasureProfileItem *_item = nullptr;
};

std::unique_ptr<QWidget> buildMeasureViews(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    QGridLayout *layout = tileLayout(page.get());
    layout->addWidget(new MeasureTile(MeasureTile::Distance, page.get()), 0, 0);
    layout->addWidget(new MeasureTile(MeasureTile::SelectedAngle, page.get()), 0, 1);
    layout->addWidget(new MeasureTile(MeasureTile::Pinned, page.get()), 1, 0, 1, 2);
    return page;
}

// The measure view of one piece of a tapered, plugged profile with the
// point-set indicator over its top edge, as the measure editor lays it out:
// the picture starts 20 pixels below the indicator.
class TaperedPieceTile : public QWidget
{
public:
    struct Shown
    {
        int piece;
        TaperedPointSet pointSet;
        PlugFlow flow;
        bool schematicColors;
    };

    TaperedPieceTile(const Shown &shown, QWidget *parent)
        : QWidget(parent)
        , _scene(-4000, -4000, 8000, 8000)
    {
        _view = new graphics::GraphicView(&_scene, this);
        _item = new animation::MeasureProfileItem;
        _scene.addItem(_item);
        _item->setThickness(1.5, true);
        const bool right = shown.pointSet == TaperedPointSet::TAPERED;
        const ProfilePolygon narrow = outline({{0, 0}, {0, -40}, {90, -40}, {110, -10}, {150, -10}});
        const ProfilePolygon wide = outline({{0, 0}, {0, -55}, {90, -55}, {120, -15}, {170, -15}});
        animation::MeasureProfileItem::ProfileData data;
        data.ownPart.polygon = right ? wide : narrow;
        data.backsidePart.polygon = right ? narrow : wide;
        data.schematicPointSet = shown.schematicColors ? int(shown.pointSet) : -1;
        _item->setProfile(data, -1);
        _item->setBacksideProfileVisible(true);
        QObject::connect(_view, &graphics::GraphicView::relabellingRequested, _item,
                         static_cast<void (animation::MeasureProfileItem::*)()>(&animation::MeasureProfileItem::relabel));
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(_view);
        _indicator = new PointSetIndicator(this);
        _indicator->setState(shown.piece, 3, shown.pointSet, true, shown.flow, true, true, shown.schematicColors,
                             true);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        _indicator->resize(size());
        _indicator->raise();
        _view->setViewportMargins(
            QMargins(50, _indicator->contentRect().bottom() + 20, 50 + Style::ICON_SIZE_50.width(), 50));
        _view->forceFitProfileInView();
    }

private:
    QGraphicsScene _scene;
    graphics::GraphicView *_view = nullptr;
    animation::MeasureProfileItem *_item = nullptr;
    PointSetIndicator *_indicator = nullptr;
};

std::unique_ptr<QWidget> buildPointSetIndicator(const gallery::Context &)
{
    auto page = std::make_unique<QWidget>();
    QGridLayout *layout = tileLayout(page.get());
    layout->addWidget(
        new TaperedPieceTile({1, TaperedPointSet::TAPERED, PlugFlow::FIRST, true}, page.get()), 0, 0);
    layout->addWidget(new TaperedPieceTile({1, TaperedPointSet::MAIN, PlugFlow::FIRST, true}, page.get()), 0, 1);
    layout->addWidget(new TaperedPieceTile({0, TaperedPointSet::TAPERED, PlugFlow::SECOND, false}, page.get()), 1, 0);
    layout->addWidget(new TaperedPieceTile({2, TaperedPointSet::MAIN, PlugFlow::SECOND, false}, page.get()), 1, 1);
    return page;
}

// The dialog of a view's settings button, as the measure view offers it: the
// other side and the plugged piece, the first switched on.
std::unique_ptr<QWidget> buildViewSettingsDialog(const gallery::Context &)
{
    auto settings = ViewSetting::defaults();
    settings[ViewSetting::BACKSIDE_PROFILE].setVisible(true).setOn(true);
    settings[ViewSetting::PLUGGED_PIECE_PROFILE].setVisible(true);
    // Opened from a 2D view of a screen, it takes the program's look from
    // it and stands over the screen.
    QWidget screen;
    screen.setStyleSheet(Style::CSS_APPLICATION);
    ViewSettingsDialog dialog(settings, &screen);
    return gallery::picture(dialog);
}

const gallery::Registration registration([] {
    gallery::addDisplayPage({QStringLiteral("drawing-view"), &buildDrawingViews});
    gallery::addDisplayPage({QStringLiteral("measure-view"), &buildMeasureViews});
    gallery::addPage({QStringLiteral("view-settings-dialog"), &buildViewSettingsDialog});
    gallery::addDisplayPage({QStringLiteral("point-set-indicator"), &buildPointSetIndicator});
});

} // namespace
