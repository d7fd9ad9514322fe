/*
 * Pairs two streams of values: each setter stores its side and marks it received, and one signal
 * carries both once each side is received or held. Held marks last until reset(), so it has to run
 * before an animation in which a formerly held side moves.
 */
#include "machine/backgaugesynchronizer.h"

namespace machine {

BackgaugeSynchronizer::BackgaugeSynchronizer(QObject *parent)
    : QObject(parent)
{}

void BackgaugeSynchronizer::holdLeft(double value)
{
    _left = value;
    _leftHeld = true;
}

void BackgaugeSynchronizer::holdRight(double value)
{
    _right = value;
    _rightHeld = true;
}

void BackgaugeSynchronizer::setLeft(const QVariant &value)
{
    _left = value;
    _leftReceived = true;
    emitWhenBothReceived();
}

void BackgaugeSynchronizer::setRight(const QVariant &value)
{
    _right = value;
    _rightReceived = true;
    emitWhenBothReceived();
}

void BackgaugeSynchronizer::reset()
{
    _left.clear();
    _right.clear();
    _leftReceived = _rightReceived = false;
    _leftHeld = _rightHeld = false;
}

void BackgaugeSynchronizer::emitWhenBothReceived()
{
    if ((_leftReceived || _leftHeld) && (_rightReceived || _rightHeld)) {
        // Only the received marks are cleared. With the left side held, each setRight() therefore
        // emits at once.
        _leftReceived = _rightReceived = false;
        emit backgaugeDistanceChanged(_left, _right);
    }
}

} // namespace machine
