/*
 * Polls a machine node on a single-shot timer and passes on what it could read as signals. start()
 * reads the module information and arms the timer; each timeout then reads the state and the
 * increments. A failed read emits nothing and does not end the polling.
 */
#include "machine/diagnosticprocess.h"

#include "core/logfilelogger.h"
#include "machine/machinenodebase.h"

namespace diagnose {

DiagnosticProcess::DiagnosticProcess(machine::MachineNodeBase &node, QObject *parent)
    : QObject(parent)
    , _node(node)
    , _interval(_node.delay(machine::DIAGNOSE))
{
    qRegisterMetaType<DiagnosticState>();
    qRegisterMetaType<DiagnosticInfo>();
    qRegisterMetaType<std::vector<int>>();
    _timer.setSingleShot(true);
    logging::LogfileLogger::log(QStringLiteral("Diagnostic mode delay is set to '%1' ms.").arg(_interval),
                                logging::LogLevel::DEBUG);
    connect(&_timer, &QTimer::timeout, this, &DiagnosticProcess::timerSlot);
}

DiagnosticProcess::~DiagnosticProcess()
{
    stop();
}

void DiagnosticProcess::start()
{
    DiagnosticInfo info;
    if (_node.getDiagnosticInfo(info))
        emit signal_DiagnosticInfo_Updated(info);
    // A repeated start() reads the information again but leaves the running interval alone.
    if (!_timer.isActive())
        _timer.start(_interval);
}

void DiagnosticProcess::stop()
{
    if (_timer.isActive())
        _timer.stop();
}

bool DiagnosticProcess::getDiagnosticInfo(DiagnosticInfo &info)
{
    return _node.getDiagnosticInfo(info);
}

void DiagnosticProcess::timerSlot()
{
    // Rearmed before the reads, so that a directly connected slot may call stop() during a signal;
    // rearming at the end would undo that stop.
    _timer.start(_interval);
    DiagnosticState state;
    if (_node.getDiagnosticState(state))
        emit signal_DiagnosticState_Updated(state);
    std::vector<int> increments;
    if (_node.getElementIncrements(increments))
        emit signal_DiagnosticIncs_Updated(increments);
}

} // namespace diagnose
