#include "widgets/touchinputdata.h"

#include <QDateTime>
#include <QtMath>

#include <cmath>

namespace {

constexpr double c_zeroDistance = 1e-12;

qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

TouchInputData::TouchInputData()
    : TouchInputData(&systemClock)
{
}

TouchInputData::TouchInputData(Clock clock)
    : _clock(clock)
{
}

void TouchInputData::reset()
{
    *this = TouchInputData(_clock);
}

bool TouchInputData::isFresh() const
{
    return _state == Update && _timeSinceStart <= c_freshTouchTime;
}

void TouchInputData::update(QTouchEvent *event)
{
    if (event->type() == QEvent::TouchBegin) {
        initializeFrom(event);
        return;
    }

    TouchInputData fresh(_clock);
    fresh.initializeFrom(event);

    _previousCenter = _center;
    _previousAngle = _angle;
    _previousDistance = _distance;
    _center = fresh._center;
    _angle = fresh._angle;
    _distance = fresh._distance;

    const bool sameCount = _touchPointCount == fresh._touchPointCount;
    if (sameCount) {
        _angleDelta = _angle - _previousAngle;
        _centerDelta = _center - _previousCenter;
    } else {
        // A finger was added or lifted: the figures jump, they do not move.
        _previousAngle = _angle;
        _angleDelta = 0.0;
        _centerDelta = QPointF(0.0, 0.0);
    }

    _scale = std::abs(_previousDistance) <= c_zeroDistance || !sameCount ? 1.0 : _distance / _previousDistance;
    _timeSinceStart = _startTime < 0 ? -1 : _clock() - _startTime;
    _state = fresh._state;
    _touchPointCount = fresh._touchPointCount;
}

void TouchInputData::initializeFrom(QTouchEvent *event)
{
    reset();
    switch (event->type()) {
    case QEvent::TouchBegin:
        _startTime = _clock();
        _timeSinceStart = -1;
        _state = Begin;
        break;
    case QEvent::TouchUpdate: _state = Update; break;
    case QEvent::TouchEnd: _state = End; break;
    case QEvent::TouchCancel:
        _startTime = -1;
        _state = Cancel;
        break;
    default: break;
    }
    const QList<QTouchEvent::TouchPoint> &points = event->touchPoints();
    _touchPointCount = points.size();
    _center = calculatePosition(points);
    _angle = calculateAngle(points);
    if (points.size() >= 2) {
        const QPointF first = points.at(0).pos();
        const QPointF second = points.at(1).pos();
        _distance = std::abs(first.x() - second.x()) + std::abs(first.y() - second.y());
    }
}

QPointF TouchInputData::calculatePosition(const QList<QTouchEvent::TouchPoint> &points) const
{
    if (points.isEmpty())
        return QPointF(0.0, 0.0);
    if (points.size() == 1)
        return points.first().pos();
    return (points.at(0).pos() + points.at(1).pos()) / 2.0;
}

double TouchInputData::calculateAngle(const QList<QTouchEvent::TouchPoint> &points) const
{
    if (points.size() < 2)
        return 0.0;
    const QPointF first = points.at(0).pos();
    const QPointF second = points.at(1).pos();
    if (first == second)
        return 0.0;
    // 0 when the second point lies straight above the first, 90 to its right.
    return qRadiansToDegrees(std::atan2(second.x() - first.x(), first.y() - second.y()));
}
