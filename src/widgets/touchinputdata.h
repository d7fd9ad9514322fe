#pragma once

#include <QList>
#include <QPointF>
#include <QTouchEvent>

// Follows one multi-touch gesture from its touch events and gives the figures
// that views turn into pan, pinch-zoom and rotation: the number of touch
// points, their centre and its change, the angle from the first to the second
// point and its change, the ratio of their distance to the last one, and the
// time since the touch began.
class TouchInputData
{
public:
    enum State : int { Begin = 0, Update = 1, End = 2, Cancel = 3 };

    // A touch that has moved for no longer than this is too fresh to act on:
    // the second finger of a pinch may still be on its way.
    static constexpr qint64 c_freshTouchTime = 49;

    // Milliseconds since the epoch.
    using Clock = qint64 (*)();

    TouchInputData();
    // With another clock, for tests that must not wait.
    explicit TouchInputData(Clock clock);

    // Takes the next event of a gesture; a touch begin starts a new one.
    void update(QTouchEvent *event);
    void reset();

    int touchPointCount() const { return _touchPointCount; }
    int state() const { return _state; }
    QPointF pos() const { return _center; }
    QPointF posDelta() const { return _centerDelta; }
    double angle() const { return _angle; }
    double angleDelta() const { return _angleDelta; }
    double scale() const { return _scale; }
    // -1 until an update follows the begin of a touch.
    qint64 timeElapsedSinceStart() const { return _timeSinceStart; }
    // A moving touch younger than c_freshTouchTime.
    bool isFresh() const;

    void initializeFrom(QTouchEvent *event);
    QPointF calculatePosition(const QList<QTouchEvent::TouchPoint> &points) const;
    double calculateAngle(const QList<QTouchEvent::TouchPoint> &points) const;

private:
    Clock _clock;
    int _touchPointCount = 0;
    int _state = Cancel;
    double _angle = 0.0;
    double _previousAngle = 0.0;
    double _angleDelta = 0.0;
    QPointF _center;
    QPointF _previousCenter;
    QPointF _centerDelta;
    double _distance = 0.0;
    double _previousDistance = 0.0;
    double _scale = 1.0;
    qint64 _startTime = -1;
    qint64 _timeSinceStart = -1;
};
