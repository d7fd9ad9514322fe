#include "animation/machineitem.h"

#include "animation/backgaugeitem.h"
#include "animation/machinepartitem.h"
#include "core/calculator.h"
#include "widgets/style.h"

#include <QDateTime>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>

namespace animation {

class MachineItem::Impl
{
public:
    MachinePartItem *_upperBeam = nullptr;
    MachinePartItem *_lowerBeam = nullptr;
    MachinePartItem *_bendingBeam = nullptr;
    MachinePartItem *_bendingBeamPreview = nullptr;
    BackgaugeItem *_backgauge = nullptr;
};

MachineItem::MachineItem(QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , _impl(std::make_unique<Impl>())
{
    _impl->_backgauge = new BackgaugeItem(this);
    _impl->_backgauge->setZValue(5);
    _upperBeamTimer.setSingleShot(true);
    _backgaugeTimer.setSingleShot(true);
    connect(&_upperBeamTimer, &QTimer::timeout, this, [this] { emit upperBeamClearanceChanged(_pendingClearance); });
    connect(&_backgaugeTimer, &QTimer::timeout, this, [this] {
        _impl->_backgauge->setPos(_pendingBackgaugeX, 0.0);
        emit backgaugeCorrectionChanged(_pendingBackgaugeX);
    });
}

MachineItem::~MachineItem() = default;

QRectF MachineItem::boundingRect() const
{
    if (!_impl->_upperBeam || !_impl->_backgauge)
        return QRectF(0, 0, 0, 0);
    QRectF rect;
    const QRectF upper = _impl->_upperBeam->outlineRect();
    const QPointF at = _impl->_upperBeam->offset();
    rect = rect.united(QRectF(at.x(), at.y() - upper.height(), upper.width(), upper.height()));
    if (_impl->_lowerBeam)
        rect = rect.united(_impl->_lowerBeam->outlineRect());
    if (_impl->_bendingBeam)
        rect = rect.united(_impl->_bendingBeam->outlineRect());
    rect = rect.united(QRectF(_impl->_backgauge->x() - 10, -10, 25, 10));
    return rect;
}

void MachineItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void MachineItem::addUpperBeamAndTool(const QPainterPath &beam, const QPainterPath &tool)
{
    // A new part takes over the place and the locked state of the old one.
    QPointF at;
    bool enabled = true;
    if (_impl->_upperBeam) {
        at = _impl->_upperBeam->offset();
        enabled = _impl->_upperBeam->isEnabled();
    }
    delete _impl->_upperBeam;
    _impl->_upperBeam = new MachinePartItem(beam, tool, false, this);
    _impl->_upperBeam->moveTo(at);
    _impl->_upperBeam->setEnabled(enabled);
}

void MachineItem::addLowerBeamAndTool(const QPainterPath &beam, const QPainterPath &tool)
{
    delete _impl->_lowerBeam;
    _impl->_lowerBeam = new MachinePartItem(beam, tool, false, this);
}

void MachineItem::addBendingBeamAndTool(const QPainterPath &beam, const QPainterPath &tool)
{
    const double previewAngle = _impl->_bendingBeamPreview ? _impl->_bendingBeamPreview->angle() : 0.0;
    const double angle = _impl->_bendingBeam ? _impl->_bendingBeam->angle() : 0.0;
    delete _impl->_bendingBeamPreview;
    _impl->_bendingBeamPreview = new MachinePartItem(beam, tool, true, this);
    _impl->_bendingBeamPreview->turnTo(previewAngle);
    delete _impl->_bendingBeam;
    _impl->_bendingBeam = new MachinePartItem(beam, tool, false, this);
    _impl->_bendingBeam->turnTo(angle);
}

void MachineItem::setBackgaugeLimits(double minimum, double maximum)
{
    _impl->_backgauge->setLimits(minimum, maximum);
}

void MachineItem::rotateBendingBeamPreviewTo(double angle)
{
    if (_impl->_bendingBeamPreview)
        _impl->_bendingBeamPreview->turnTo(angle);
}

void MachineItem::rotateBendingBeamTo(double angle)
{
    if (_impl->_bendingBeam)
        _impl->_bendingBeam->turnTo(angle);
}

void MachineItem::upperBeamPositionToggled(bool down)
{
    MachinePartItem *beam = _impl->_upperBeam;
    if (!beam || beam->isEnabled() != down)
        return;
    beam->moveTo(QPointF(beam->offset().x(), down ? _lowerPositionY : _upperPositionY));
    beam->setEnabled(!down);
}

void MachineItem::setUpperBeamClearanceLimits(double lower, double upper)
{
    if (lower > 0.0)
        _clearanceLowerLimit = lower;
    if (upper > 0.0)
        _clearanceUpperLimit = upper;
}

bool MachineItem::hasClearanceLimits() const
{
    return _clearanceUpperLimit > 0.0 && _clearanceUpperLimit >= _clearanceLowerLimit;
}

void MachineItem::setUpperBeamUpperClearance(double clearance)
{
    _upperPositionY = -clearance;
}

void MachineItem::setUpperBeamLowerClearance(double clearance)
{
    _lowerPositionY = -clearance;
}

void MachineItem::moveUpperBeamTo(double clearance)
{
    MachinePartItem *beam = _impl->_upperBeam;
    if (!beam || utils::Calculator::fuzzyCompare(beam->offset().y(), -clearance))
        return;
    beam->moveTo(QPointF(beam->offset().x(), -clearance));
}

void MachineItem::moveBackgaugeTo(double x)
{
    _impl->_backgauge->setPos(x, 0.0);
    emit backgaugePosUpdated(_impl->_backgauge->x());
}

void MachineItem::enableSelection(bool enabled)
{
    _selectionEnabled = enabled;
}

void MachineItem::setBackgaugeSelectionEnabled(bool enabled)
{
    _impl->_backgauge->setSelectionEnabled(enabled);
}

bool MachineItem::handleMousePressEvent(const QPointF &p)
{
    _upperBeamDragging = false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - _lastEventTime <= c_pressGuard)
        return true;
    _lastEventTime = now;
    _gestureMoved = false;
    if (_impl->_backgauge->handleMousePressEvent(p)) {
        _backgaugeAtPress = _impl->_backgauge->x();
        _pendingBackgaugeX = _backgaugeAtPress;
        emit backgaugeSelected();
        return true;
    }
    MachinePartItem *beam = _impl->_upperBeam;
    if (!beam || !beam->isEnabled() || !hasClearanceLimits())
        return false;
    const QPointF local = p - beam->pos();
    if (!beam->isObscured(QRectF(local.x() - 0.5, local.y() - 0.5, 1.0, 1.0)))
        return false;
    emit upperBeamSelected();
    _grabOffset = p - beam->offset();
    _pendingClearance = qRound(-beam->offset().y());
    _upperBeamDragging = true;
    beam->setColor(Style::BLUE_7, Style::BLUE_7);
    return true;
}

bool MachineItem::handleMouseMoveEvent(const QPointF &p)
{
    if (_impl->_backgauge->canMove()) {
        const double x = _impl->_backgauge->clampedDistance(p.x());
        if (utils::Calculator::fuzzyCompare(x, _pendingBackgaugeX))
            return true;
        _pendingBackgaugeX = x;
        _gestureMoved = true;
        if (!_backgaugeTimer.isActive())
            _backgaugeTimer.start(c_dragInterval);
        return true;
    }
    if (_upperBeamDragging) {
        const double v = _grabOffset.y() - p.y();
        const int clearance = qRound(std::min(std::max(v, _clearanceLowerLimit), _clearanceUpperLimit));
        if (clearance == _pendingClearance)
            return true;
        _pendingClearance = clearance;
        _gestureMoved = true;
        if (!_upperBeamTimer.isActive())
            _upperBeamTimer.start(c_dragInterval);
        return true;
    }
    return false;
}

bool MachineItem::handleMouseReleaseEvent(const QPointF &p)
{
    _lastEventTime = QDateTime::currentMSecsSinceEpoch();
    bool taken = false;
    const bool fingerGrabbed = _impl->_backgauge->canMove();
    if (_impl->_backgauge->handleMouseReleaseEvent(p)) {
        taken = true;
        _backgaugeTimer.stop();
        if (_gestureMoved) {
            _impl->_backgauge->setPos(_pendingBackgaugeX, 0.0);
            emit backgaugeCorrectionChanged(_pendingBackgaugeX);
        } else {
            _impl->_backgauge->setPos(_backgaugeAtPress, 0.0);
        }
    }
    if (!fingerGrabbed && _upperBeamDragging) {
        taken = true;
        _upperBeamTimer.stop();
        if (_gestureMoved)
            emit upperBeamClearanceChanged(_pendingClearance);
    }
    _gestureMoved = false;
    deselectItems();
    return taken;
}

void MachineItem::deselectItems()
{
    if (_impl->_upperBeam)
        _impl->_upperBeam->setColor(Style::BLUE_8, Style::GREY_4);
    _upperBeamDragging = false;
}

double MachineItem::backgaugePosition() const
{
    return _impl->_backgauge->x();
}

double MachineItem::upperBeamClearance() const
{
    return _impl->_upperBeam ? -_impl->_upperBeam->offset().y() : 0.0;
}

double MachineItem::bendingBeamAngle() const
{
    return _impl->_bendingBeam ? _impl->_bendingBeam->angle() : 0.0;
}

double MachineItem::bendingBeamPreviewAngle() const
{
    return _impl->_bendingBeamPreview ? _impl->_bendingBeamPreview->angle() : 0.0;
}

bool MachineItem::isUpperBeamDown() const
{
    return _impl->_upperBeam && !_impl->_upperBeam->isEnabled();
}

bool MachineItem::hasParts() const
{
    return _impl->_upperBeam && _impl->_lowerBeam && _impl->_bendingBeam;
}

void MachineItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (_selectionEnabled && event->button() == Qt::LeftButton) {
        _upperBeamDragging = false;
        if (handleMousePressEvent(event->pos())) {
            event->accept();
            return;
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

void MachineItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (_selectionEnabled && handleMouseMoveEvent(event->pos())) {
        event->accept();
        return;
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void MachineItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (_selectionEnabled && event->button() == Qt::LeftButton && handleMouseReleaseEvent(event->pos())) {
        event->accept();
        return;
    }
    QGraphicsItem::mouseReleaseEvent(event);
}

} // namespace animation
