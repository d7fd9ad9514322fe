/*
 * Holds the step and piece indexes and sends one signal after the new values are in place,
 * carrying both of them.
 */
#include "animation/progressstate.h"

#include "core/valuehelpers.h"

ProgressState::ProgressState(QObject *parent)
    : QObject(parent)
{
}

bool ProgressState::setState(int stepIndex, int pieceIndex)
{
    // Both assignments run before the test: joined by || in one expression, a changed step would
    // leave the new piece unassigned.
    const bool stepChanged = assignIfNotEqual(_stepIndex, stepIndex);
    const bool pieceChanged = assignIfNotEqual(_pieceIndex, pieceIndex);
    if (!stepChanged && !pieceChanged)
        return false;
    emit stateChanged(_stepIndex, _pieceIndex);
    return true;
}

bool ProgressState::setStepIndex(int stepIdx)
{
    if (!assignIfNotEqual(_stepIndex, stepIdx))
        return false;
    emit stateChanged(_stepIndex, _pieceIndex);
    return true;
}

bool ProgressState::setPieceIndex(int pieceIdx)
{
    if (!assignIfNotEqual(_pieceIndex, pieceIdx))
        return false;
    emit stateChanged(_stepIndex, _pieceIndex);
    return true;
}
