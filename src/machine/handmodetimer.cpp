/*
 * Repeats a move command on a timer while a button is held and sends a stop command, element 0
 * with command 0, on release. start() arms the timer, timerSlot() sends the move at each timeout,
 * and stop() or the destructor ends it. The node is held by a guarded pointer, so one that is
 * already destroyed counts as a failed command.
 */
#include "machine/handmodetimer.h"

#include "core/logfilelogger.h"
#include "machine/machinenodebase.h"

using logging::LogfileLogger;
using logging::LogLevel;

HandModeTimer::HandModeTimer(machine::MachineNodeBase &node, const QString &elementName, const QString &commandName,
                             int element, int command)
    : _interval(node.delay(machine::HAND))
    , _node(&node)
    , _element(element)
    , _command(command)
    , _elementName(elementName)
    , _commandName(commandName)
{
    connect(&_timer, &QTimer::timeout, this, &HandModeTimer::timerSlot);
}

HandModeTimer::~HandModeTimer()
{
    // A page that goes while its button is held must not leave the axis
    // moving.
    if (_timer.isActive()) {
        // The timer halts first, so that no move can follow the stop command.
        _timer.stop();
        sendStop();
    }
}

void HandModeTimer::start()
{
    if (_timer.isActive()) {
        LogfileLogger::log(QStringLiteral("Button timer already started before."), LogLevel::DEBUG);
        return;
    }
    _refusalLogged = false;
    _timer.start(_interval);
    LogfileLogger::log(QStringLiteral("Button timer started."), LogLevel::DEBUG);
}

void HandModeTimer::stop()
{
    if (_timer.isActive()) {
        _timer.stop();
        LogfileLogger::log(QStringLiteral("Button timer stopped."), LogLevel::DEBUG);
    } else {
        LogfileLogger::log(QStringLiteral("Button timer already stopped before."), LogLevel::DEBUG);
    }
    // Sent even if the timer was not running: a superfluous stop is preferred to a missing one.
    sendStop();
}

void HandModeTimer::timerSlot()
{
    const QString move = QStringLiteral("move element '%1' with command '%2'.").arg(_elementName, _commandName);
    if (_node && _node->moveElement(_element, _command)) {
        LogfileLogger::log(QStringLiteral("Connection successful while trying to ") + move, LogLevel::DEBUG);
    } else if (!_refusalLogged) {
        // The timer runs on after a refusal and the move is tried again at the next timeout; only
        // the log line and the signal are held back until the next start().
        _refusalLogged = true;
        LogfileLogger::log(QStringLiteral("Connection to machine failed while trying to ") + move,
                           LogLevel::WARNING);
        emit moveRefused();
    }
}

void HandModeTimer::sendStop()
{
    if (_node && _node->moveElement(0, 0))
        LogfileLogger::log(QStringLiteral("Connection successful while trying to stop moving element."),
                           LogLevel::DEBUG);
    else
        LogfileLogger::log(QStringLiteral("Connection to machine failed while trying to stop moving element."),
                           LogLevel::WARNING);
}
