/*
 * Turns a touch on the preview outline into a selected line and bend point and places the touch
 * buttons around that line. handleLineSelection decides the selection, then drops and rebuilds the
 * labels; createPointLabels fills _updateButtons and has them positioned from the line's angle.
 * The buttons ignore the view's transformation, so their pixel sizes are divided by the view's
 * scale wherever item coordinates are needed.
 */
#include "animation/animationprofileitemimpl.h"

#include "widgets/colorsvg.h"
#include "widgets/icon.h"
#include "widgets/style.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QRadialGradient>

#include <cmath>

namespace animation {

namespace {

// Both values are screen pixels, because the circles do not scale with the view.
constexpr double c_buttonSize = 80.0;
constexpr double c_buttonDistance = 50.0;

Icon::Name buttonIcon(UpdateButton button)
{
    // The order must follow the enum values, which serve as the index; the sizes in buttonIconSize
    // depend on the same order.
    static const QVector<Icon::Name> icons = {Icon::Plus, Icon::RotateRight, Icon::Minus, Icon::RotateLeft};
    return icons.at(int(button));
}

QSize buttonIconSize(UpdateButton button)
{
    static const QList<QSize> iconSize = {QSize(20, 20), QSize(30, 30), QSize(20, 20), QSize(30, 30)};
    return iconSize.at(int(button));
}

} // namespace

void AnimationProfileItemImpl::relabel(bool)
{
    // The old buttons have to go first: inserting a new one under a key still in the map would
    // lose the pointer to the old item, which would stay in the scene as a child of _item.
    clearLabels();
    createPointLabels();
    createLineLabels();
}

void AnimationProfileItemImpl::clearLabels()
{
    // Deleting a circle takes it out of the scene together with its icon; the map is emptied at
    // once so that it keeps no dangling pointers.
    qDeleteAll(_updateButtons);
    _updateButtons.clear();
    ProfileItemImpl::clearLabels();
}

void AnimationProfileItemImpl::createLineLabels()
{
    if (_selectedLine < 0 || _polygon.size() < 2)
        return;
    createLineLabel(_selectedLine);
}

void AnimationProfileItemImpl::createPointLabels()
{
    if (_selectedLine < 0 || _polygon.size() < 2 || !_item)
        return;
    for (UpdateButton button : buttons(_pluggable)) {
        const bool angle = button == UpdateButton::ANGLE_PLUS || button == UpdateButton::ANGLE_MINUS;
        // With the angle buttons off, a pluggable profile gets no buttons at all, since buttons()
        // offers it only those two.
        if (angle && !_angleButtonsEnabled)
            continue;
        if (QGraphicsItem *item = createUpdateLabelItem(button))
            _updateButtons.insert(button, item);
    }
    if (_angleButtonsEnabled)
        createPointLabel(_selectedPoint - 1);
    positionUpdateLabelPlaces();
}

QList<UpdateButton> AnimationProfileItemImpl::buttons(bool pluggable)
{
    if (pluggable)
        return {UpdateButton::ANGLE_PLUS, UpdateButton::ANGLE_MINUS};
    return {UpdateButton::LENGTH_PLUS, UpdateButton::ANGLE_PLUS, UpdateButton::LENGTH_MINUS,
            UpdateButton::ANGLE_MINUS};
}

QGraphicsItem *AnimationProfileItemImpl::createUpdateLabelItem(UpdateButton button) const
{
    if (!_item)
        return nullptr;
    auto *circle = new QGraphicsEllipseItem(0, 0, c_buttonSize, c_buttonSize, _item);
    circle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    circle->setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    circle->setPen(Qt::NoPen);
    QRadialGradient gradient(QPointF(c_buttonSize / 2, c_buttonSize / 2), 20);
    QColor green = Style::GREEN;
    gradient.setColorAt(0, green);
    green.setAlpha(200);
    gradient.setColorAt(0.5, green);
    green.setAlpha(0);
    gradient.setColorAt(1, green);
    circle->setBrush(QBrush(gradient));
    const QSize size = buttonIconSize(button);
    auto *icon = new QGraphicsPixmapItem(utils::ColorSvg(buttonIcon(button), Style::BLACK, size).asPixmap(), circle);
    icon->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    icon->setPos((c_buttonSize - size.width()) / 2, (c_buttonSize - size.height()) / 2);
    return circle;
}

double AnimationProfileItemImpl::viewportScale() const
{
    const QGraphicsView *view = firstView();
    if (!view)
        return 1.0;
    // A view rotated by 90 degrees has m11 = 0; the fallback to 1 keeps the callers from dividing
    // by zero.
    const double s = view->viewportTransform().m11();
    return std::isfinite(s) && !qFuzzyIsNull(s) ? s : 1.0;
}

void AnimationProfileItemImpl::positionUpdateLabelPlaces()
{
    if (_selectedLine < 0 || !_polygon.isValidLineIndex(_selectedLine))
        return;
    const double s = viewportScale();
    // For a hem opened outside the machine the buttons sit at the line's other end and their
    // directions turn by 180 degrees.
    const int h = _step.isHemOpeningOutsideMachine() ? 1 : 0;
    const double a = _polygon.lineSegment(_selectedLine).angle() + 180.0 * h;
    const QPointF p = _polygon.point(_selectedLine + h);
    for (auto it = _updateButtons.cbegin(); it != _updateButtons.cend(); ++it) {
        // The circle's position is its top left corner, so d shifts it back by half its size. With
        // a = 0, s = 2 and ANGLE_PLUS, t is 90 degrees and d is -20: the position is p + (-20,
        // -45) and the centre p + (0, -25), which is 50 pixels on screen.
        const double t = qDegreesToRadians(90.0 * int(it.key()) - a);
        const double d = -it.value()->boundingRect().width() / (2 * s);
        it.value()->setPos(p + QPointF(d - std::cos(t) * c_buttonDistance / s, d - std::sin(t) * c_buttonDistance / s));
    }
}

QRectF AnimationProfileItemImpl::buttonRect(QGraphicsItem *button) const
{
    const double s = viewportScale();
    const QRectF rect = button->boundingRect();
    return QRectF(button->pos(), rect.size() / s);
}

QList<const profile::ProfilePolygon *> AnimationProfileItemImpl::outlines() const
{
    return {&_polygon,
            &_precutPreview,
            &_backsidePreview,
            &_precutBacksidePreview,
            &_mainParts.leading,
            &_mainParts.trailing,
            &_backsideParts.leading,
            &_backsideParts.trailing,
            &_precutParts.leading,
            &_precutParts.trailing,
            &_precutBacksideParts.leading,
            &_precutBacksideParts.trailing};
}

QList<profile::ProfilePolygon *> AnimationProfileItemImpl::leadingParts()
{
    // Hidden pairs are included, unlike in drawnLeadingParts; the const overload has to list the
    // same parts.
    return {&_backsideParts.leading, &_mainParts.leading, &_precutBacksideParts.leading, &_precutParts.leading};
}

QList<const profile::ProfilePolygon *> AnimationProfileItemImpl::leadingParts() const
{
    return {&_backsideParts.leading, &_mainParts.leading, &_precutBacksideParts.leading, &_precutParts.leading};
}

QList<const profile::ProfilePolygon *> AnimationProfileItemImpl::drawnLeadingParts() const
{
    QList<const profile::ProfilePolygon *> drawn{&_mainParts.leading};
    if (_precutVisible)
        drawn.append(&_precutParts.leading);
    if (_backsideVisible)
        drawn.append(&_backsideParts.leading);
    if (_backsideVisible && _precutVisible)
        drawn.append(&_precutBacksideParts.leading);
    return drawn;
}

bool AnimationProfileItemImpl::handlePointSelection(const QPointF &)
{
    return false;
}

bool AnimationProfileItemImpl::isValidPreviewIndex(int line) const
{
    if (line < 0)
        return false;
    const BendingStep::Profiles o = _step.profiles();
    int offset = 0;
    int points = o.bentFirstHead.size();
    if (_step.isHemOpeningOutsideMachine()) {
        offset = o.bentFirstHead.size();
        points = o.alignedFirstTail.size();
    }
    return offset <= line && line < offset + points - 1;
}

bool AnimationProfileItemImpl::handleLineSelection(const QPointF &position)
{
    if (_jobRunning) {
        _selectedLine = -1;
        _selectedPoint = -1;
        return false;
    }
    _angleButtonsEnabled = true;
    _selectedPoint = -1;
    _selectedLine = _polygon.selectedLineIndexAt(position);
    // A refused touch leaves neither selection nor buttons behind.
    const auto refuse = [this] {
        _selectedLine = -1;
        _selectedPoint = -1;
        clearLabels();
        return false;
    };
    if (!isValidPreviewIndex(_selectedLine))
        return refuse();
    _selectedPoint = _selectedLine < _step.profiles().originIndex ? _selectedLine + 1 : _selectedLine;
    if (!_polygon.isValidPointIndex(_selectedPoint))
        return refuse();
    const bool arcPoint = _polygon.at(_selectedPoint).arcMember;
    const bool previousArc = _selectedPoint > 0 && _polygon.at(_selectedPoint - 1).arcMember;
    if (qFuzzyCompare(std::abs(_polygon.segmentAngle(_selectedPoint)), 180.0) || (arcPoint && previousArc))
        return refuse();
    // Where an arc begins only the length can change, so the point is dropped while the line stays
    // selected; a hem keeps its point and loses just the angle buttons.
    if (arcPoint) {
        _angleButtonsEnabled = false;
        _selectedPoint = -1;
    } else if (_polygon.at(_selectedPoint).isHem()) {
        _angleButtonsEnabled = false;
    }
    clearLabels();
    createLineLabels();
    createPointLabels();
    return true;
}

bool AnimationProfileItemImpl::isArcSelected() const
{
    return ProfileItemImpl::isArcSelected();
}

bool AnimationProfileItemImpl::isLineSelected(int index) const
{
    // An index of -1 must not match, as _selectedLine is -1 when nothing is selected.
    return (index >= 0 && index == _selectedLine) || ProfileItemImpl::isLineSelected(index);
}

bool AnimationProfileItemImpl::isPointSelected(int index) const
{
    return (index >= 0 && index == _selectedPoint) || ProfileItemImpl::isPointSelected(index);
}

bool AnimationProfileItemImpl::validAngle(double angle) const
{
    // With the step at 5, an angle of 5.4 rounds to 5 and fails while 5.5 passes; 179.4 passes and
    // 179.5 rounds to 180 and fails. Negative angles fail the first test.
    return qRound(angle) > _angleStep && qRound(std::abs(angle)) <= 179;
}

} // namespace animation
