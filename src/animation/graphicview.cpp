/*
 * Shows a scene of profile items in a view with overlaid buttons and a step label, and turns
 * mouse, wheel, key and touch input into view changes or signals. Input enters through
 * viewportEvent: one finger is replayed as a left-button mouse stroke, two fingers pan, zoom or
 * rotate. Panning and zooming change the view's own transform, while rotation and profile
 * translation only go out as requests. Zooming and fitting emit relabellingRequested, and fitting
 * measures the items again right after it, so receivers must have relabelled by the time the
 * signal returns.
 */
#include "animation/graphicview.h"

#include "animation/graphicviewport.h"
#include "animation/profileitem.h"
#include "animation/viewsettingsdialog.h"
#include "core/pavriksettings.h"
#include "widgets/iconprovider.h"
#include "widgets/style.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSpacerItem>
#include <QToolButton>
#include <QTouchDevice>
#include <QTouchEvent>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace graphics {

namespace {

constexpr double c_minFitScale = 0.2;
constexpr double c_maxFitScale = 4.0;
// Counts fitting passes whose scale stays within the range already seen. The loop in
// auxFitProfileInView ends once the count exceeds this.
constexpr int c_maxStablePasses = 9;
// In scene units: the free space kept around the items, and half the side of the scene rectangle
// used when the scene has none.
constexpr double c_itemsMargin = 100.0;
// In viewport pixels, unlike c_itemsMargin: the part of the scene that must reach beyond each side
// of the view.
constexpr int c_viewportMargin = 100;
constexpr int c_buttonsGap = 10;
// The step label and the indicators stand off the view's left and bottom
// edges: flush with the tile's edge the step label read as cut off.
constexpr int c_leftColumnMargin = 10;

// The smaller ratio wins so that both sides fit: a target of 800 x 600 and items of 400 x 200 give
// min(2, 3) = 2. A side of zero or less on either rectangle returns the fallback instead of
// dividing by it.
double fitFactor(const QRectF &target, const QRectF &items, double fallback)
{
    if (target.isEmpty() || items.isEmpty())
        return fallback;
    return std::min(target.width() / items.width(), target.height() / items.height());
}

// Both min() calls yield minus twice the absolute value, so the top left corner ends up at
// negative or zero coordinates. A rectangle with the origin inside grows away from it on all
// sides: (-100, -100, 200, 200) becomes (-200, -200, 400, 400).
QRectF doubled(const QRectF &rect)
{
    return QRectF(std::min(2 * rect.x(), -2 * rect.x()), std::min(2 * rect.y(), -2 * rect.y()), 2 * rect.width(),
                  2 * rect.height());
}

} // namespace

GraphicView::GraphicView(QWidget *parent)
    : QGraphicsView(parent)
    , _viewSettings(ViewSetting::defaults())
{
    setFocusPolicy(Qt::StrongFocus);
    setCacheMode(QGraphicsView::CacheBackground);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The viewport must be in place before the touch loop below, which sets its attribute on
    // whatever widget viewport() returns at that moment.
    setViewport(GraphicViewPort::create());
    setStyleSheet(Style::CSS_GRAPHICS_VIEW);
    setRenderHint(QPainter::Antialiasing, true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // With another anchor Qt would re-centre after every transform change and so cancel the
    // translate() calls that panning and fitting rely on.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    const QList<const QTouchDevice *> devices = QTouchDevice::devices();
    for (const QTouchDevice *device : devices) {
        if (device->type() == QTouchDevice::TouchScreen) {
            viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
            _touchScreenPresent = true;
        }
    }
}

GraphicView::GraphicView(QGraphicsScene *scene, QWidget *parent)
    : GraphicView(parent)
{
    // Replaces the StrongFocus set by the delegated constructor, so a click or the tab key does
    // not give this view the keyboard focus.
    setFocusPolicy(Qt::NoFocus);
    _scene = scene;
    setScene(scene);
    auto *leftColumn = new QVBoxLayout;
    leftColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    leftColumn->addLayout(new QVBoxLayout);
    setupBottomLeftCorner(leftColumn);
    setLeftLayout(leftColumn);
    // The filter sees the scene's mouse events before the items do; see eventFilter. The
    // destructor takes it off again, since the scene is not created here and may live on.
    if (scene)
        scene->installEventFilter(this);
}

GraphicView::~GraphicView()
{
    if (_scene)
        _scene->removeEventFilter(this);
}

// --- configuration ----------------------------------------------------------

void GraphicView::setBigGraphicView(bool big)
{
    _bigView = big;
    if (_zoomFitButton)
        _zoomFitButton->setVisible(big);
    if (_stepLabel)
        _stepLabel->setVisible(big);
    // A view that becomes big is fitted even if its items already lie inside, because its old zoom
    // need not suit it.
    if (big)
        forceFitProfileInViewHook();
}

void GraphicView::setPanningAllowed(bool allowed)
{
    // Panning moves the view, profile translation moves the profile, and both use the same
    // gestures, so allowing one forbids the other. Forbidding one does not bring the other back;
    // both can be off.
    _panningAllowed = allowed;
    if (allowed)
        _profileTranslationAllowed = false;
}

void GraphicView::setProfileTranslationAllowed(bool allowed)
{
    _profileTranslationAllowed = allowed;
    if (allowed)
        _panningAllowed = false;
}

void GraphicView::setMaxViewButtonVisible(bool visible)
{
    if (!_maxViewButton)
        return;
    _maxViewButton->setVisible(visible);
    _maxViewButton->setEnabled(visible);
}

void GraphicView::setGridlinesButtonVisible(bool visible)
{
    if (!_gridLinesButton)
        return;
    _gridLinesButton->setVisible(visible);
    _gridLinesButton->setEnabled(visible);
}

// Only sets the look of the button. maximizeViewRequested hangs on released, not on toggled, so a
// change made here does not send the request again.
void GraphicView::updateMaxViewButton(bool on)
{
    if (!_maxViewButton)
        return;
    _maxViewButton->setChecked(on);
    _maxViewButton->update();
}

void GraphicView::setGridlinesEnabled(bool enabled)
{
    if (!_gridLinesButton || _gridLinesButton->isChecked() == enabled)
        return;
    // The button's toggled signal announces the change.
    _gridLinesButton->setChecked(enabled);
}

void GraphicView::addWidgetToRightLayout(QWidget *widget, int index)
{
    if (!widget || !_rightColumn)
        return;
    // The three upper buttons, then the stretch, then the settings button.
    const int stretchIndex = _rightColumn->count() - 2;
    // A negative index means the end of the upper group. With the five entries made by
    // setLeftLayout the stretch has index 3, so the widget lands between the grid lines button and
    // the stretch; the next one gets 4 and follows it.
    const int at = index < 0 ? std::max(0, stretchIndex) : index;
    _rightColumn->insertWidget(at, widget, 0, Qt::AlignRight | Qt::AlignTop);
}

// Takes size hints rather than actual widths, and isVisibleTo rather than isVisible, so the result
// also holds before the view is shown or laid out. The stretch entry has no widget and is passed
// over.
int GraphicView::rightColumnWidth() const
{
    int widest = 0;
    if (!_rightColumn)
        return widest;
    for (int index = 0; index < _rightColumn->count(); ++index) {
        const QWidget *widget = _rightColumn->itemAt(index)->widget();
        if (widget && widget->isVisibleTo(this))
            widest = std::max(widest, widget->sizeHint().width());
    }
    return widest;
}

// Takes the widget out of the layout only: it is neither hidden nor deleted and keeps its parent.
void GraphicView::removeWidgetFromRightLayout(QWidget *widget)
{
    if (widget && _rightColumn)
        _rightColumn->removeWidget(widget);
}

double GraphicView::scaleFactor() const
{
    // The scaling done here treats both axes alike, so the horizontal factor stands for the whole
    // zoom.
    return transform().m11();
}

// --- buttons and step label ------------------------------------------------

QToolButton *GraphicView::createIconButton(Icon::Name icon, Icon::Name offIcon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setStyleSheet(QStringLiteral("QToolButton { background: transparent; border: none; } "));
    button->setIconSize(Style::ICON_SIZE_50);
    // An off icon of zero or below counts as none, and the button then keeps one icon for both
    // states.
    if (offIcon <= 0)
        button->setIcon(IconProvider().icon(icon, Style::BLUE_2, Style::BLUE_2, Style::ICON_SIZE_50));
    else
        button->setIcon(IconProvider().icon(icon, offIcon, Style::BLUE_2, Style::BLUE_2, Style::ICON_SIZE_50));
    return button;
}

QToolButton *GraphicView::createIconButtonOnOff(Icon::Name icon, Icon::Name offIcon, QWidget *parent)
{
    QToolButton *button = createIconButton(icon, offIcon, parent);
    // Replaces the icon set by createIconButton with one whose second colour is grey. The grid
    // lines button passes the same icon twice, so only the colour tells its two states apart.
    button->setIcon(IconProvider().icon(icon, offIcon <= 0 ? icon : offIcon, Style::BLUE_2, Style::GREY_3,
                                        Style::ICON_SIZE_50));
    return button;
}

void GraphicView::setupBottomLeftCorner(QVBoxLayout *column)
{
    column->addStretch(1);
    _stepLabel = new QLabel(this);
    _stepLabel->setStyleSheet(QStringLiteral("QLabel { color: rgb(13, 77, 126); }"));
    column->addWidget(_stepLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    _stepLabel->setVisible(_bigView);
}

// The buttons are children of the view, created after the viewport, and therefore stack above it.
// The layout lies over the viewport and takes no room from it, which is why effectiveFitMargins
// can reserve a strip for the right column.
void GraphicView::setLeftLayout(QVBoxLayout *leftColumn)
{
    _zoomFitButton = createIconButton(Icon::ZoomFit, Icon::NoIcon, this);
    _zoomFitButton->setObjectName(QStringLiteral("zoomFitButton"));
    _maxViewButton = createIconButton(Icon::fullscreen_exit, Icon::fullscreen_enter, this);
    _maxViewButton->setObjectName(QStringLiteral("maxViewButton"));
    _maxViewButton->setCheckable(true);
    _maxViewButton->setChecked(false);
    _gridLinesButton = createIconButtonOnOff(Icon::gridlines, Icon::gridlines, this);
    _gridLinesButton->setObjectName(QStringLiteral("gridLinesButton"));
    _gridLinesButton->setCheckable(true);
    _gridLinesButton->setChecked(false);
    // Hidden and disabled until setGridlinesButtonVisible(true) is called.
    setGridlinesButtonVisible(false);
    _settingsButton = createIconButton(Icon::ViewSettings, Icon::NoIcon, this);

    _rightColumn = new QVBoxLayout;
    _rightColumn->setContentsMargins(0, 0, 0, 0);
    _rightColumn->addWidget(_zoomFitButton, 0, Qt::AlignRight | Qt::AlignTop);
    _rightColumn->addWidget(_maxViewButton, 0, Qt::AlignRight | Qt::AlignTop);
    _rightColumn->addWidget(_gridLinesButton, 0, Qt::AlignRight | Qt::AlignTop);
    _rightColumn->addStretch(1);
    _rightColumn->addWidget(_settingsButton, 0, Qt::AlignRight | Qt::AlignTop);

    leftColumn->setContentsMargins(c_leftColumnMargin, 0, 0, c_leftColumnMargin);
    _mainRow = new QHBoxLayout;
    _mainRow->setContentsMargins(0, 0, 0, 0);
    _mainRow->addLayout(leftColumn);
    _mainRow->addItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding));
    _mainRow->addLayout(_rightColumn);
    setLayout(_mainRow);

    connect(_zoomFitButton, &QToolButton::released, this, &GraphicView::onZoomFitButtonReleased);
    connect(_maxViewButton, &QToolButton::released, this, &GraphicView::maximizeViewRequested);
    connect(_gridLinesButton, &QToolButton::toggled, this, &GraphicView::gridLinesRequested);
    connect(_settingsButton, &QToolButton::clicked, this, &GraphicView::settingsRequested);

    _zoomFitButton->setVisible(_bigView);
    // An empty map stores nothing and emits nothing, but it brings the settings button's
    // visibility in line with the default settings.
    updateViewSettings({});
}

void GraphicView::updateBendingStep(int stepNr, int stampIndex)
{
    if (!_stepLabel)
        return;
    // The stamp index is added only above zero: step 3 with index 2 reads "Step 3 (2)", with index
    // 0 just "Step 3".
    QString text = tr("Step") + QLatin1Char(' ') + QString::number(stepNr);
    if (stampIndex > 0)
        text += QStringLiteral(" (") + QString::number(stampIndex) + QLatin1Char(')');
    _stepLabel->setText(text);
}

void GraphicView::onZoomFitButtonReleased()
{
    // Fits first, so that receivers of zoomFitClicked already find the new transform.
    forceFitProfileInView();
    emit zoomFitClicked();
}

// --- view settings -----------------------------------------------------------

ViewSetting GraphicView::viewSetting(ViewSetting::Setting setting) const
{
    return _viewSettings.value(setting, ViewSetting());
}

void GraphicView::updateViewSetting(const ViewSetting &setting)
{
    updateViewSettings({{setting.setting, setting}});
}

// Merges the entries into the stored settings: those not named stay as they are, invalid or
// unchanged ones are skipped. The entry's own setting is the key, not the key of the map passed
// in. However many entries change, viewSettingsChanged is emitted once, after the last is stored.
void GraphicView::updateViewSettings(const QMap<ViewSetting::Setting, ViewSetting> &settings)
{
    bool stored = false;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
        const ViewSetting &entry = it.value();
        if (!entry.isValid() || !(entry != _viewSettings.value(entry.setting)))
            continue;
        _viewSettings.insert(entry.setting, entry);
        stored = true;
    }
    if (_settingsButton) {
        bool anyVisible = false;
        for (const ViewSetting &entry : qAsConst(_viewSettings))
            anyVisible = anyVisible || entry.visible;
        // With no visible setting the dialog would have nothing to offer, so its button
        // disappears.
        _settingsButton->setVisible(anyVisible);
    }
    if (stored)
        emit viewSettingsChanged();
}

void GraphicView::settingsRequested()
{
    ViewSettingsDialog dialog(_viewSettings, this);
    // Values are taken over only from an accepted dialog; after a cancel viewSettingsChanged is
    // not emitted.
    if (dialog.exec() == QDialog::Accepted)
        updateViewSettings(dialog.settings());
}

// --- fitting -------------------------------------------------------------

QRectF GraphicView::sceneItemsBoundingRect() const
{
    if (!_scene)
        return QRectF();
    QRectF united;
    const QList<QGraphicsItem *> items = _scene->items();
    for (const QGraphicsItem *item : items) {
        // Qt's own item classes have types up to UserType and do not count, nor do disabled or
        // hidden items. DrawProfileItem, with UserType + 104, does.
        if (item->type() <= QGraphicsItem::UserType || !item->isEnabled() || !item->isVisible())
            continue;
        // The rectangle is in the item's own coordinates and is joined without mapping, so it
        // equals scene coordinates only for an item that stands untransformed at the scene's
        // origin.
        const QRectF rect = item->boundingRect();
        united = united.isNull() ? rect : united.united(rect);
    }
    return united;
}

QRect GraphicView::transformedViewportRect() const
{
    return viewport()->rect();
}

bool GraphicView::mustFitProfileInView() const
{
    const QRectF items = sceneItemsBoundingRect();
    // Without items the answer is yes, which leads fitProfileInViewHook into the branch of
    // auxFitProfileInView that shows the scene's centre.
    if (items.isNull())
        return true;
    const QRect visible = transformedViewportRect().marginsRemoved(effectiveFitMargins());
    // The free viewport area is mapped into the scene and compared side by side. Only items that
    // stick out ask for a fit; small items well inside do not cause zooming in.
    const QRectF area = mapToScene(visible).boundingRect();
    return items.left() < area.left() || items.right() > area.right() || items.top() < area.top()
           || items.bottom() > area.bottom();
}

QMargins GraphicView::effectiveFitMargins() const
{
    QMargins margins = _fitMargins;
    const int strip = _fitClearOfButtons ? rightColumnWidth() : 0;
    // Widens the right margin to clear the buttons but never narrows it: a 50 pixel column plus
    // the gap of 10 raises a margin of 20 to 60, while a margin of 80 stays. The strip is 0 if no
    // button is visible.
    if (strip > 0)
        margins.setRight(std::max(margins.right(), strip + c_buttonsGap));
    return margins;
}

void GraphicView::relabel()
{
    emit relabellingRequested();
}

void GraphicView::fitProfileInView()
{
    fitProfileInViewHook();
}

void GraphicView::forceFitProfileInView()
{
    forceFitProfileInViewHook();
}

// Keeps the operator's zoom and position while the items lie inside the margins, and then only
// reports viewUpdated. forceFitProfileInViewHook skips that test.
void GraphicView::fitProfileInViewHook()
{
    if (mustFitProfileInView())
        auxFitProfileInView();
    else
        emit viewUpdated();
}

void GraphicView::forceFitProfileInViewHook()
{
    auxFitProfileInView();
}

// Labels may change the items' bounds at each new scale, so one computed factor need not fit
// afterwards. The method therefore scales, has the labels redone, measures and centres, and
// repeats until the scale settles.
void GraphicView::auxFitProfileInView()
{
    const QMargins margins = effectiveFitMargins();
    const QRect target = transformedViewportRect().marginsRemoved(margins);
    // Scales are compared as whole hundredths, so changes too small to alter the rounded value end
    // the loop.
    int before = qRound(100 * transform().m22());
    // A first pass always runs, also when the view starts below a scale of
    // 0.005 (rounded hundredfold scale 0).
    int after = before == 0 ? -1 : 0;
    // The range starts inverted (for a scale of 1.0: 100 to 0), so the first pass cannot count as
    // stable and instead sets the real limits.
    int lower = before;
    int upper = 0;
    int stablePasses = 0;
    // Two ways out: a pass that leaves the scale unchanged, or ten passes inside the range already
    // seen. The second stops a fit that swings for ever, say between 190 and 200 because the
    // labels differ at each scale.
    while (before != after && stablePasses <= c_maxStablePasses) {
        before = qRound(100 * transform().m22());
        resetTransform();
        QRectF items = sceneItemsBoundingRect();
        double factor = qBound(c_minFitScale, fitFactor(target, items, c_maxFitScale), c_maxFitScale);
        scale(factor, factor);
        // The items are measured again just below, so the labels must be renewed during this call;
        // a queued connection would come too late.
        emit relabellingRequested();
        QPointF offset(-(margins.right() - margins.left()) / 2.0, -(margins.bottom() - margins.top()) / 2.0);
        items = sceneItemsBoundingRect();
        // Nothing with an area to fit: show the scene's centre at the largest scale, shifted by
        // the same margin offset, and do not iterate. The negated comparisons also catch NaN.
        if (!(items.width() > 0) || !(items.height() > 0)) {
            resetTransform();
            scale(c_maxFitScale, c_maxFitScale);
            centerOn(sceneRect().center());
            translate(offset.x() / c_maxFitScale, offset.y() / c_maxFitScale);
            return;
        }
        if (_contentEnlarging) {
            // The items are mapped through the scale just set, so second is a further factor on
            // top of it: mapped items 1000 wide in a target of 800 give 0.8 if the width decides.
            const QRectF mapped = transform().mapRect(items);
            const double second = qBound(c_minFitScale, fitFactor(target, mapped, factor), c_maxFitScale);
            scale(second, second);
            emit relabellingRequested();
            factor = second;
        }
        // centerOn aims at the middle of the viewport, not of the target, and translate takes
        // scene units rather than pixels. With margins of 60 right and 0 left the offset is -30
        // pixels, or -15 units at a scale of 2.
        offset /= factor;
        centerOn(items.center());
        translate(offset.x(), offset.y());
        after = qRound(100 * transform().m22());
        if (before >= lower && before <= upper && after >= lower && after <= upper) {
            ++stablePasses;
        } else {
            lower = std::min({lower, before, after});
            upper = std::max({upper, before, after});
        }
    }
    emit viewUpdated();
}

void GraphicView::resizeEvent(QResizeEvent *event)
{
    // The base class re-anchors the view to its old centre, so the fit must come afterwards for
    // its own centring to last.
    QGraphicsView::resizeEvent(event);
    fitProfileInView();
}

// Doubles the scene rectangle until the items have c_itemsMargin free on each side. Starting from
// -100 to 100, items whose right edge is at 250 need 350, so the edge goes from 100 to 200 to 400.
// A null argument means the items are measured here; items without an area change nothing.
void GraphicView::checkAndResizeSzeneForItems(const QRectF &itemsRect)
{
    if (!scene())
        return;
    const QRectF items = itemsRect.isNull() ? sceneItemsBoundingRect() : itemsRect;
    if (!items.isValid())
        return;
    QRectF rect = scene()->sceneRect();
    if (rect.isEmpty())
        rect = QRectF(-c_itemsMargin, -c_itemsMargin, 2 * c_itemsMargin, 2 * c_itemsMargin);
    while (rect.left() > items.left() - c_itemsMargin || rect.right() < items.right() + c_itemsMargin
           || rect.top() > items.top() - c_itemsMargin || rect.bottom() < items.bottom() + c_itemsMargin)
        rect = doubled(rect);
    if (rect != scene()->sceneRect())
        scene()->setSceneRect(rect);
}

// Qt scrolls only within the scene rectangle, so panning and zooming need spare scene around the
// viewport. Input handlers call this before they move the view. A viewport 800 wide asks for at
// least 1000 mapped pixels; if any side falls short the rectangle is doubled once per call, not in
// a loop.
void GraphicView::checkAndResizeSzeneForViewport()
{
    if (!scene())
        return;
    QRectF rect = scene()->sceneRect();
    if (rect.isEmpty())
        rect = QRectF(-c_itemsMargin, -c_itemsMargin, 2 * c_itemsMargin, 2 * c_itemsMargin);
    const QRect mapped = mapFromScene(rect).boundingRect();
    const QRect port = viewport()->rect();
    if (mapped.width() < port.width() + 2 * c_viewportMargin || mapped.height() < port.height() + 2 * c_viewportMargin
        || mapped.left() >= -c_viewportMargin + 1 || mapped.top() >= -c_viewportMargin + 1
        || mapped.right() < port.width() + c_viewportMargin || mapped.bottom() < port.height() + c_viewportMargin)
        scene()->setSceneRect(doubled(rect));
}

// Zooms about a scene point, which keeps its place. For p = 10 and factor 2, the coordinate 10
// goes to 0, 0 and back to 10, while 15 goes to 5, 10 and 20. Factors that are zero, negative or
// not finite are ignored, as they would leave a transform that cannot be inverted.
void GraphicView::scaleView(const QPointF &scenePoint, double factor)
{
    if (!std::isfinite(factor) || factor <= 0.0 || !std::isfinite(scenePoint.x()) || !std::isfinite(scenePoint.y()))
        return;
    // Qt's row vectors: translate(-p), scale, translate(p), applied before
    // the view's own transform.
    const QTransform combined =
        QTransform::fromTranslate(-scenePoint.x(), -scenePoint.y()) * QTransform::fromScale(factor, factor)
        * QTransform::fromTranslate(scenePoint.x(), scenePoint.y());
    // Has to be read under the old transform: it is the pixel at which the point must be found
    // again afterwards.
    const QPoint before = mapFromScene(scenePoint);
    setTransform(combined, true);
    // Keep the point under the same viewport pixel whatever the scroll area
    // did to its scroll bars.
    const QPointF drift = mapToScene(before) - scenePoint;
    // If the pixel now shows p + drift, moving the content by drift puts p there.
    if (!drift.isNull())
        translate(drift.x(), drift.y());
    emit relabellingRequested();
}

// --- background ----------------------------------------------------------

bool GraphicView::paintsOnOpenGL() const
{
    return qobject_cast<const QOpenGLWidget *>(viewport()) != nullptr;
}

void GraphicView::fillBackground(QPainter *painter) const
{
    // Qt fills the exposed rectangle mapped into the scene and back, with
    // antialiasing: its sides come back a hair off the pixel edges, and the
    // pixels along them keep a shade of what the device showed before, so
    // that a partial repaint differs from a full one there. Whole device
    // pixels instead. The style sheet's background colour is the palette's
    // base, as it is for the views that it draws itself (white as a
    // thumbnail, grey as a tile).
    painter->save();
    // In device coordinates the fill does not depend on zoom or scrolling. The enclosing save and
    // restore give drawBackground its scene transform back.
    painter->resetTransform();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(viewport()->rect(), palette().brush(QPalette::Base));
    painter->restore();
}

// On an OpenGL viewport the whole area is filled first, then the base class paints on top;
// elsewhere the base class does it alone.
void GraphicView::drawBackground(QPainter *painter, const QRectF &rect)
{
    if (paintsOnOpenGL())
        fillBackground(painter);
    QGraphicsView::drawBackground(painter, rect);
}

// --- input ---------------------------------------------------------------

QPointF GraphicView::toScene(const QPointF &viewportPosition) const
{
    // The first view registered with the scene does the mapping; this view does it only if the
    // scene has none. The position is rounded to a whole pixel.
    const QGraphicsView *first = this;
    if (scene() && !scene()->views().isEmpty())
        first = scene()->views().first();
    return first->mapToScene(viewportPosition.toPoint());
}

// Input is handled in viewportEvent. What the viewport leaves over and passes up to the view
// itself ends here, so that it does not travel on to the parent widget.
bool GraphicView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
        event->accept();
        return true;
    default:
        return QGraphicsView::event(event);
    }
}

bool GraphicView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        // After a touch the system may send mouse events for the same finger, which would double
        // the ones made by synthesizeMouseEventFromTouch. They are swallowed up to and including
        // the release, which clears the flag for the real mouse.
        if (_touchScreenPresent && _touchSeen) {
            if (event->type() == QEvent::MouseButtonRelease)
                _touchSeen = false;
            event->accept();
            return true;
        }
        return QGraphicsView::viewportEvent(event);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (_touchScreenPresent) {
            _touchSeen = true;
            return touchEvent(static_cast<QTouchEvent *>(event));
        }
        event->accept();
        return true;
    case QEvent::Gesture:
        event->accept();
        return true;
    default:
        return QGraphicsView::viewportEvent(event);
    }
}

bool GraphicView::touchEvent(QTouchEvent *event)
{
    event->accept();
    if (event->type() == QEvent::TouchBegin)
        _touch.reset();
    const int countBefore = _touch.touchPointCount();
    _touch.update(event);
    // Early updates are held back to give a second finger time to land before the touch is taken
    // for a stroke.
    if (_touch.state() == TouchInputData::Update && _touch.timeElapsedSinceStart() <= c_touchSettleTime)
        return true;
    if (_touch.touchPointCount() >= 2) {
        // The first finger's press has not been delivered yet, so dropping it keeps a pinch from
        // starting a stroke in the scene.
        _pendingPress.reset();
        _gestureActive = true;
        touchTriggered();
        return true;
    }
    if (_touch.state() == TouchInputData::End)
        touchTriggered();
    _gestureActive = false;
    // A changed number of fingers, such as two going down to one, ends the gesture without mouse
    // events, so the finger left behind does not draw. Begin is exempt because there the count
    // naturally rises from none.
    if (_touch.state() != TouchInputData::Begin && _touch.touchPointCount() != countBefore) {
        _pendingPress.reset();
        _touch.reset();
    } else {
        synthesizeMouseEventFromTouch();
    }
    return true;
}

void GraphicView::touchTriggered()
{
    const qint64 elapsed = _touch.timeElapsedSinceStart();
    // A short tap with two fingers switches the maximized view; a longer touch in translation mode
    // reports the end of the move instead.
    if (_touch.state() == TouchInputData::End && _touch.touchPointCount() == 2 && elapsed > 0
        && elapsed < Style::CLICK_INTERVAL) {
        _touch.reset();
        emit maximizeViewRequested();
        return;
    }
    if (_touch.state() == TouchInputData::End && elapsed > Style::CLICK_INTERVAL && _profileTranslationAllowed) {
        _touch.reset();
        emit translationFinished();
        return;
    }
    if (_touch.state() != TouchInputData::Update) {
        _accumulatedRotation = 0.0;
        return;
    }
    checkAndResizeSzeneForViewport();
    _accumulatedRotation += _touch.angleDelta();
    const int snapAngle = PavrikSettings().pinchRotateSnapAngle();
    // The cast cuts towards zero: with a snap angle of 15, an accumulated 37 gives 2 steps and a
    // request for 30, and -37 gives -30. The remaining 7 is dropped when the sum is cleared. A
    // snap angle of 0 turns rotation off.
    const int steps = snapAngle != 0 ? static_cast<int>(_accumulatedRotation / snapAngle) : 0;
    if (steps != 0 && _rotationAllowed) {
        emit rotationRequested(double(steps) * snapAngle);
        _accumulatedRotation = 0.0;
        // An update that rotates neither pans nor zooms.
        return;
    }
    const QPointF delta = _touch.posDelta();
    const double m11 = transform().m11();
    const double m22 = transform().m22();
    // Finger movement is in pixels, translate takes scene units: 20 pixels at a scale of 2 are 10
    // units. The zero tests guard the division.
    if (_panningAllowed && !qFuzzyIsNull(m11) && !qFuzzyIsNull(m22))
        translate(delta.x() / m11, delta.y() / m22);
    if (_profileTranslationAllowed && !qFuzzyIsNull(m11) && !qFuzzyIsNull(m22))
        emit translationRequested(delta.x() / m11, delta.y() / m22);
    // The fingers' centre keeps its scene point while they spread.
    if (_zoomAllowed && !qFuzzyCompare(_touch.scale(), 1.0))
        scaleView(toScene(_touch.pos()), _touch.scale());
}

// Calls the base class directly, because this class's viewportEvent would swallow moves and
// releases while _touchSeen is set.
void GraphicView::deliverMouseEvent(QMouseEvent *event)
{
    QGraphicsView::viewportEvent(event);
}

void GraphicView::synthesizeMouseEventFromTouch()
{
    QEvent::Type type = QEvent::MouseButtonRelease;
    if (_touch.state() == TouchInputData::Begin)
        type = QEvent::MouseButtonPress;
    else if (_touch.state() == TouchInputData::Update)
        type = QEvent::MouseMove;
    const QPointF position = _touch.pos();
    const QPointF global = viewport()->mapToGlobal(position.toPoint());
    auto event = std::make_unique<QMouseEvent>(type, position, position, global, Qt::LeftButton, Qt::LeftButton,
                                               Qt::NoModifier);
    // A press is only stored, since a second finger may still follow. The next move or release
    // proves it a single touch and sends the stored press first, so the scene gets press before
    // move and a plain tap gives press and release.
    if (type == QEvent::MouseButtonPress) {
        _pendingPress = std::move(event);
        return;
    }
    if (_pendingPress) {
        // The stored press is moved out before delivery, so it cannot be sent twice even if its
        // handling leads back here.
        std::unique_ptr<QMouseEvent> press = std::move(_pendingPress);
        deliverMouseEvent(press.get());
    }
    deliverMouseEvent(event.get());
}

void GraphicView::mousePressEvent(QMouseEvent *event)
{
    // In a small view a left click is not for the scene: the press is taken here and the release
    // inside the viewport asks to flip the views.
    if (!_bigView && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    if ((event->buttons() & Qt::RightButton) && !(event->buttons() & Qt::LeftButton)) {
        event->accept();
        // Start of a drag with the right button alone. mouseMoveEvent measures from here and moves
        // the mark along, so each delta covers one move only.
        _lastDragPosition = event->localPos();
        return;
    }
    QGraphicsView::mousePressEvent(event);
}

void GraphicView::mouseMoveEvent(QMouseEvent *event)
{
    const bool rightDrag = (event->buttons() & Qt::RightButton) && !(event->buttons() & Qt::LeftButton);
    const QPointF delta = event->localPos() - _lastDragPosition;
    const double m11 = transform().m11();
    const double m22 = transform().m22();
    if (rightDrag && (_panningAllowed || _profileTranslationAllowed) && !qFuzzyIsNull(m11)
        && !qFuzzyIsNull(m22)) {
        event->accept();
        if (_panningAllowed)
            translate(delta.x() / m11, delta.y() / m22);
        else
            emit translationRequested(delta.x() / m11, delta.y() / m22);
        _lastDragPosition = event->localPos();
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
}

void GraphicView::mouseReleaseEvent(QMouseEvent *event)
{
    // Leaving the viewport before letting go cancels the flip.
    if (!_bigView && event->button() == Qt::LeftButton && viewport()->rect().contains(event->pos())) {
        emit flipViewsTriggered();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Sent for every right-button release, with or without a drag; translationFinished follows
        // only in translation mode.
        emit viewTranslated();
        if (_profileTranslationAllowed) {
            event->accept();
            emit translationFinished();
            return;
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void GraphicView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    checkAndResizeSzeneForViewport();
    // Mapped after the scene rectangle has been checked, because enlarging it may shift what the
    // view shows.
    const QPointF p = toScene(event->position());
    const int dy = event->angleDelta().y();
    const int dx = event->angleDelta().x();
    // Where rotation is allowed, a purely horizontal turn is kept for it; otherwise dx zooms just
    // as dy does.
    if (_zoomAllowed && (dy > 0 || (!_rotationAllowed && dx > 0)))
        scaleView(p, 1.0 / c_zoomStep);
    else if (_zoomAllowed && (dy < 0 || (!_rotationAllowed && dx < 0)))
        scaleView(p, c_zoomStep);
    else if (_rotationAllowed)
        emit rotationRequested(dx > 0 ? c_wheelRotation : -c_wheelRotation);
}

void GraphicView::keyPressEvent(QKeyEvent *event)
{
    checkAndResizeSzeneForViewport();
    const QPointF c = toScene(QPointF(viewport()->rect().center()));
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // Key steps are scene units and are not divided by the scale, unlike drags, so one step covers
    // more pixels the further the view is zoomed in.
    const auto move = [this](double dx, double dy) {
        if (_panningAllowed)
            translate(dx, dy);
        else if (_profileTranslationAllowed)
            emit translationRequested(dx, dy);
    };
    switch (event->key()) {
    case Qt::Key_Plus:
        if (ctrl && _zoomAllowed)
            scaleView(c, c_zoomStep);
        break;
    case Qt::Key_Minus:
        if (ctrl && _zoomAllowed)
            scaleView(c, 1.0 / c_zoomStep);
        break;
    case Qt::Key_Left:
        // If rotation is not allowed, Alt with an arrow key moves like the arrow alone.
        if (alt && _rotationAllowed)
            emit rotationRequested(-c_keyRotation);
        else
            move(-c_keyMove, 0.0);
        break;
    case Qt::Key_Right:
        if (alt && _rotationAllowed)
            emit rotationRequested(c_keyRotation);
        else
            move(c_keyMove, 0.0);
        break;
    case Qt::Key_Up:
        move(0.0, -c_keyMove);
        break;
    case Qt::Key_Down:
        move(0.0, c_keyMove);
        break;
    default:
        QGraphicsView::keyPressEvent(event);
        // Returns before accept(), leaving it to the base class whether an unknown key goes on to
        // the parent. The keys listed above are accepted even when their action is not allowed.
        return;
    }
    event->accept();
}

bool GraphicView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != _scene || !_scene)
        return QGraphicsView::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // Profile items get the current zoom before the scene hands them the press, so their handlers
    // work with the scale the operator sees.
    if (type == QEvent::GraphicsSceneMousePress) {
        const double factor = scaleFactor();
        const QList<QGraphicsItem *> items = _scene->items();
        for (QGraphicsItem *item : items) {
            if (auto *profileItem = dynamic_cast<animation::ProfileItem *>(item))
                profileItem->setScale(factor);
        }
    }
    // While two fingers are down, mouse events that still reach the scene are stopped, so a
    // gesture does not draw or drag items.
    if ((type == QEvent::GraphicsSceneMouseMove || type == QEvent::GraphicsSceneMousePress
         || type == QEvent::GraphicsSceneMouseRelease)
        && _gestureActive && _touchScreenPresent)
        return true;
    return QGraphicsView::eventFilter(watched, event);
}

} // namespace graphics
