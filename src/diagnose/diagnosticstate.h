#pragma once

#include "diagnose/diagnosticsignal.h"

#include <QMap>
#include <QMetaType>

#include <vector>

namespace diagnose {

// The machine's digital signals as one snapshot: the 42 signals the
// controller's boolean vector defines, each with its label and group.
class DiagnosticState
{
public:
    DiagnosticState();

    // Signal k takes values[k - 1]; a signal beyond the end of the vector
    // keeps its value.
    void set(const std::vector<bool> &values);
    // The length of the boolean vector the controller delivers.
    int getNrOfSignals() const { return _nrOfSignals; }
    // A default signal (no label, inactive) for an index outside the table.
    DiagnosticSignal getSignal(DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX index) const;

private:
    int _nrOfSignals;
    QMap<DiagnosticSignal::DIAGNOSTIC_SIGNAL_IDX, DiagnosticSignal> _signals;
};

} // namespace diagnose

Q_DECLARE_METATYPE(diagnose::DiagnosticState)
