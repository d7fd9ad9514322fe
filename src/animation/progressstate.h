#pragma once

#include <QObject>

// Where the sequence tab stands in the sequence it runs or steps through: the
// current step index (in the step list of the current piece) and the current
// piece. Shared by the views that picture the current step; it does not check
// the indexes against any steps.
class ProgressState : public QObject
{
    Q_OBJECT

public:
    explicit ProgressState(QObject *parent = nullptr);

    // -1: none.
    int stepIndex() const { return _stepIndex; }
    // -1: the whole profile.
    int pieceIndex() const { return _pieceIndex; }

public slots:
    // Each signals once, and only when something changed.
    bool setState(int stepIndex, int pieceIndex);
    bool setStepIndex(int stepIdx);
    bool setPieceIndex(int pieceIdx);

signals:
    void stateChanged(int stepIndex, int pieceIndex);

private:
    int _stepIndex = -1;
    int _pieceIndex = -1;
};
