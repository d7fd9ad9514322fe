#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace machine {
class MachineNodeBase;
}

// Turns a held jog button into a stream of move commands: while held, the
// button's move goes to the machine node the timer was made for, at the
// node's HAND poll interval; on release, and when the timer goes while held, the stop
// move goes out once.
class HandModeTimer : public QObject
{
    Q_OBJECT

public:
    // The names appear only in the log lines.
    HandModeTimer(machine::MachineNodeBase &node, const QString &elementName, const QString &commandName, int element,
                  int command);
    ~HandModeTimer() override;

signals:
    // The node refused the move; once per press, at its first refusal.
    void moveRefused();

public slots:
    // Button pressed; the first move follows one interval later.
    void start();
    // Button released.
    void stop();
    void timerSlot();

private:
    void sendStop();

    QTimer _timer;
    int _interval;
    QPointer<machine::MachineNodeBase> _node;
    int _element;
    int _command;
    QString _elementName;
    QString _commandName;
    // A refused move is logged once per press, not at every interval.
    bool _refusalLogged = false;
};
