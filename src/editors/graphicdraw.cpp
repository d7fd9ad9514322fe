/*
 * Moves an outline back and forth between a Pipeline and a drawing item that the operator edits
 * with the mouse. The constructor wires the side menu and the view to the item, and the Pipeline's
 * signals to resetProfile, which reloads the item. Strokes stay in the item until hideEvent
 * compares them with the Pipeline and writes them back if needed. Operations that touch sequenced
 * bends go to the Pipeline at once, so removeLastPoint first makes sure that it knows the present
 * drawing. After a reload the view is fitted, and the item is told the visible area and scale
 * again.
 */
#include "editors/graphicdraw.h"

#include "animation/drawprofileitem.h"
#include "animation/graphicview.h"
#include "animation/profilestate.h"
#include "core/calculator.h"
#include "core/pavriklogging.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "material/material.h"
#include "navigation/drawsidemenu.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "screens/screencontext.h"

#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QUuid>

namespace {

// A missing material gives the null id, so two states without a material compare as equal in
// hideEvent.
QUuid materialIdOf(const Pipeline &pipeline)
{
    const QSharedPointer<Material> material = pipeline.material();
    return material ? material->id() : QUuid();
}

// Loading and the comparison in hideEvent both read the outline through this one function, so a
// difference found there comes from the drawing and not from another way of reading.
profile::ProfilePolygon pipelineDrawing(const Pipeline &pipeline)
{
    return pipeline.finalDrawProfile(TaperedPointSet::MAIN, -1);
}

} // namespace

// Holds plain pointers and deletes none of them: the scene, the view and the side menu are
// children of the tab, and the item belongs to the scene once the constructor of GraphicDraw has
// added it.
class GraphicDraw::Impl
{
public:
    Impl(QWidget *tab, ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline);

    void resetProfileItem();
    // The drawing becomes both point sets of the profile, split as the
    // Pipeline's plug side and flow demand; no modification is forced.
    void pushIntoPipeline(const profile::ProfilePolygon &drawing);
    void auxRemoveLastPoint(const profile::ProfilePolygon &drawing);
    bool lastBendIsSequenced(const profile::ProfilePolygon &drawing) const;

    std::shared_ptr<Pipeline> _pipeline;
    QGraphicsScene *_scene;
    graphics::GraphicView *_view;
    navigation::DrawSideMenu *_sideMenu;
    animation::DrawProfileItem *_item;
    // The id of the material at the last reload of the item. If the Pipeline has another one at
    // hide time, the drawing is pushed even though its outline is unchanged.
    QUuid _materialAtLastReset;
};

// The scene must be declared before the view, because members are initialised in the order of
// declaration and the view is built on the scene.
GraphicDraw::Impl::Impl(QWidget *tab, ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline)
    : _pipeline(pipeline)
    , _scene(new QGraphicsScene(-4000, -4000, 8000, 8000, tab))
    , _view(new graphics::GraphicView(_scene, tab))
    , _sideMenu(new navigation::DrawSideMenu(context, tab))
    , _item(new animation::DrawProfileItem)
{
}

// Throws away what the item holds and loads the Pipeline's outline. Drawing that has not been
// pushed is lost here, so the Pipeline must be up to date before anything triggers a reload.
void GraphicDraw::Impl::resetProfileItem()
{
    const QSharedPointer<Material> material = _pipeline->material();
    _materialAtLastReset = materialIdOf(*_pipeline);
    _item->setThickness(material ? material->thickness() : 0.0, false);

    const profile::ProfilePolygon drawing = pipelineDrawing(*_pipeline);
    _view->checkAndResizeSzeneForItems(drawing.asPolygon().boundingRect());
    _item->setProfile(drawing, -1);

    // The side menu is the source of the arc and snap settings; they are handed over again so that
    // the reloaded item draws with the values the menu shows.
    _item->setArcSegments(_sideMenu->arcSegments());
    _item->setSnapAngle(_sideMenu->snapAngle());
    _item->setSnapLength(_sideMenu->snapLength());

    _view->forceFitProfileInView();
    _scene->update();
}

void GraphicDraw::Impl::pushIntoPipeline(const profile::ProfilePolygon &drawing)
{
    ProfileState::writeOutlines(*_pipeline, drawing, drawing, false);
}

// Bends lie on the inner points, so the last one is at n - 2: with five points, 0 to 4, it is
// point 3. If that point is a closing hem, point 2 is asked as well, since the hem's sequencing
// may be recorded there. Two points or fewer have no bend.
bool GraphicDraw::Impl::lastBendIsSequenced(const profile::ProfilePolygon &drawing) const
{
    const int n = drawing.size();
    if (n <= 2)
        return false;
    if (_pipeline->isSequenced(n - 2, true))
        return true;
    return drawing.at(n - 2).closingHem && _pipeline->isSequenced(n - 3, true);
}

void GraphicDraw::Impl::auxRemoveLastPoint(const profile::ProfilePolygon &drawing)
{
    // A straight end after an arc goes together with the arc.
    const int n = drawing.size();
    // Only the last two points are looked at. If point 6 of seven is a plain point, at index 6,
    // and index 5 belongs to an arc, both removals run; if index 6 is itself an arc member, one is
    // enough.
    const bool twice = n > 1 && !drawing.at(n - 1).arcMember && drawing.at(n - 2).arcMember;

    // The Pipeline gets the drawing with the point still in it, and the item drops the point
    // afterwards. The second round keeps this order, but must read the item's profile anew because
    // the passed drawing still has the old end.
    _pipeline->removeLastBendPoint(drawing);
    _item->removeLastPoint();
    if (twice) {
        _pipeline->removeLastBendPoint(_item->profile());
        _item->removeLastPoint();
    }
}

GraphicDraw::GraphicDraw(ScreenContext &context, const std::shared_ptr<Pipeline> &pipeline, QWidget *parent)
    : QWidget(parent)
    , _d(std::make_unique<Impl>(this, context, pipeline))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(_d->_view, 4);
    layout->addWidget(_d->_sideMenu, 1);

    _d->_view->setObjectName(QStringLiteral("GraphicDrawNew_GraphicView"));
    _d->_view->setViewportMargins(QMargins(50, 50, 50, 50));
    _d->_view->setMaxViewButtonVisible(false);
    _d->_view->setGridlinesButtonVisible(true);

    _d->_scene->addItem(_d->_item);
    // An item can grab the mouse only while it is in a scene, so this has to follow addItem.
    _d->_item->grabMouse();

    navigation::DrawSideMenu *menu = _d->_sideMenu;
    animation::DrawProfileItem *item = _d->_item;
    graphics::GraphicView *view = _d->_view;
    connect(menu, &navigation::DrawSideMenu::createProfileRequested, this, &GraphicDraw::createProfileRequested);
    connect(menu, &navigation::DrawSideMenu::deleteProfileRequested, this, &GraphicDraw::deleteAll);
    connect(menu, &navigation::DrawSideMenu::snapLengthChanged, item, &animation::DrawProfileItem::setSnapLength);
    connect(menu, &navigation::DrawSideMenu::snapAngleChanged, item, &animation::DrawProfileItem::setSnapAngle);
    connect(menu, &navigation::DrawSideMenu::arcSegmentsChanged, item, &animation::DrawProfileItem::setArcSegments);
    connect(menu, &navigation::DrawSideMenu::mirrorRequested, this, &GraphicDraw::mirrorProfile);
    connect(menu, &navigation::DrawSideMenu::switchStartAndEndRequested, this, &GraphicDraw::switchStartAndEnd);
    connect(menu, &navigation::DrawSideMenu::removeLastPointRequested, this, &GraphicDraw::removeLastPoint);
    connect(menu, &navigation::DrawSideMenu::focusChangeRequested, this, &GraphicDraw::changeFocus);
    connect(menu, &navigation::DrawSideMenu::profileModified, this, &GraphicDraw::profileModified);
    connect(menu, &navigation::DrawSideMenu::editProfileBaseDataRequested, this,
            &GraphicDraw::editProfileBaseDataRequested);

    connect(item, &animation::ProfileItem::fitProfileInViewRequested, view, &graphics::GraphicView::fitProfileInView);
    connect(item, &animation::ProfileItem::cutLengthChanged, this, &GraphicDraw::cutLengthChanged);
    // Mirroring or turning an arc under construction would tear it apart.
    connect(item, &animation::ProfileItem::arcStateChanged, menu, [menu](int state) {
        menu->setMirroringEnabled(state != 1);
        menu->setStartEndSwitchEnabled(state != 1);
    });

    connect(view, &graphics::GraphicView::rotationRequested, item, &animation::ProfileItem::rotate);
    connect(view, &graphics::GraphicView::relabellingRequested, item, &animation::ProfileItem::relabel);
    connect(view, &graphics::GraphicView::relabellingRequested, this, &GraphicDraw::setProfileViewSize);
    connect(view, &graphics::GraphicView::viewUpdated, this, &GraphicDraw::setProfileViewSize);
    connect(view, &graphics::GraphicView::viewUpdated, item, [view, item] { item->setScale(view->scaleFactor()); });
    connect(view, &graphics::GraphicView::viewTranslated, this, &GraphicDraw::setViewSize);
    connect(view, &graphics::GraphicView::gridLinesRequested, this, &GraphicDraw::setGridlinesEnabled);
    // The outline's and the grid's lengths follow a change of the unit on
    // view; the side menu's pages take it at their next show.
    connect(&context.settings(), &SettingsService::unitSystemChanged, view, &graphics::GraphicView::relabel);

    Pipeline *source = pipeline.get();
    // profileUpdated passes its own flag on as mustFit, while the two connections below ask for a
    // forced fit themselves.
    connect(source, &Pipeline::profileUpdated, this, &GraphicDraw::resetProfile);
    connect(source, &Pipeline::sequenceChanged, this, [this] { resetProfile(true); });
    connect(source, &Pipeline::bendRemoved, this, [this] { resetProfile(true); });

    // Focus given to the tab goes to the view, until changeFocus moves the proxy to the side menu.
    setFocusProxy(view);
    view->setFocus();
}

GraphicDraw::~GraphicDraw()
{
    // The item grabbed the mouse for good; let go before the scene and the
    // view are taken down with the tab.
    _d->_item->ungrabMouse();
}

// Measured on the item and not on the Pipeline, so strokes that have not been pushed yet count.
double GraphicDraw::cutLength() const
{
    return _d->_item->profile().cutLength();
}

profile::ProfilePolygon GraphicDraw::profilePolygon() const
{
    return _d->_item->profile();
}

animation::ProfileItem *GraphicDraw::profileItem() const
{
    return _d->_item;
}

// The rectangle goes from scene to viewport coordinates, and through global ones to this widget,
// because the viewport is nested inside the view. If the viewport's origin is at (50, 50) in the
// tab, its point (10, 20) becomes (60, 70).
QRect GraphicDraw::itemsBoundingRect() const
{
    const QRect inView = _d->_view->mapFromScene(_d->_view->sceneItemsBoundingRect()).boundingRect();
    const QWidget *port = _d->_view->viewport();
    const QPoint topLeft = mapFromGlobal(port->mapToGlobal(inView.topLeft()));
    const QPoint bottomRight = mapFromGlobal(port->mapToGlobal(inView.bottomRight()));
    return QRect(topLeft, bottomRight);
}

void GraphicDraw::setImmediateMode(bool immediate)
{
    _d->_item->setImmediateMode(immediate);
}

void GraphicDraw::resetProfile(bool mustFit)
{
    _d->resetProfileItem();
    if (mustFit)
        _d->_view->forceFitProfileInView();
    else
        _d->_view->fitProfileInView();
    // Handing the item its own flag leaves the grid setting as it is, but setGridlinesEnabled also
    // fits the view to the new outline.
    gridLinesRequested(_d->_item->gridLinesRequested());
}

// Changes the item alone; the Pipeline learns of the mirrored outline through hideEvent.
void GraphicDraw::mirrorProfile(bool horizontal)
{
    _d->_item->mirror(horizontal);
    _d->_view->fitProfileInView();
    gridLinesRequested(_d->_item->gridLinesRequested());
}

void GraphicDraw::switchStartAndEnd()
{
    _d->_item->switchStartAndEnd();
    _d->_pipeline->switchStartAndEnd(_d->_item->size());
}

// Cancelling the question leaves both the drawing and the sequence untouched. An unsequenced last
// bend is removed without asking.
void GraphicDraw::removeLastPoint()
{
    const profile::ProfilePolygon drawing = _d->_item->profile();
    if (drawing.isEmpty()) {
        qCDebug(pavrik) << "No point to remove from an empty drawing.";
        return;
    }
    if (_d->lastBendIsSequenced(drawing)) {
        const int answer = ConfirmationDialog::question(tr("Delete sequencing?"), ConfirmationDialog::tr("OK"),
                                                        QString(), ConfirmationDialog::tr("Cancel"));
        if (answer != ConfirmationDialog::FirstAccept)
            return;
        // The push comes before the unsequencing because sequenceChanged reloads the item from the
        // Pipeline; in the other order, points drawn since the last push would be gone.
        _d->pushIntoPipeline(drawing);
        _d->_pipeline->unsequenceAll();
    }
    _d->auxRemoveLastPoint(drawing);
}

void GraphicDraw::setGridlinesEnabled(bool enabled)
{
    _d->_item->setGridLinesRequested(enabled);
    _d->_view->forceFitProfileInView();
}

void GraphicDraw::changeFocus(bool sideMenuNeedsFocus)
{
    QWidget *target = sideMenuNeedsFocus ? static_cast<QWidget *>(_d->_sideMenu) : _d->_view;
    setFocusProxy(target);
    target->setFocus();
}

// The item needs the visible area in scene units, which shifts with each zoom or scroll; that is
// why viewUpdated and viewTranslated both end here.
void GraphicDraw::setProfileViewSize()
{
    _d->_item->setViewSize(_d->_view->mapToScene(_d->_view->frameGeometry()).boundingRect());
}

void GraphicDraw::setViewSize()
{
    setProfileViewSize();
}

// A read-only profile stays in the Pipeline and just the drawing is emptied.
void GraphicDraw::deleteAll()
{
    const QSharedPointer<profile::ProfileDescriptor> profile = _d->_pipeline->profile();
    if (!profile || !profile->readOnly())
        _d->_pipeline->clearProfile();
    _d->_item->deleteProfile();
}

void GraphicDraw::gridLinesRequested(bool enabled)
{
    setGridlinesEnabled(enabled);
}

void GraphicDraw::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _d->resetProfileItem();
    setProfileViewSize();
    _d->_item->setScale(_d->_view->scaleFactor());
    gridLinesRequested(_d->_item->gridLinesRequested());
}

void GraphicDraw::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    profile::ProfilePolygon drawing = _d->_item->profile();
    const profile::ProfilePolygon held = pipelineDrawing(*_d->_pipeline);
    // The comparison is tolerant of rounding, so merely opening and leaving the tab does not
    // rewrite the outlines. It stands before the arc is trimmed, which means an open arc alone
    // causes no push.
    if (utils::fuzzyCompare(drawing.asPolygon(), held.asPolygon())
        && materialIdOf(*_d->_pipeline) == _d->_materialAtLastReset)
        return;
    // An arc left open at the end has no defined bend yet.
    if (drawing.size() >= 2 && drawing.at(-1).arcMember)
        drawing.removeLastPoint();
    _d->pushIntoPipeline(drawing);
}
