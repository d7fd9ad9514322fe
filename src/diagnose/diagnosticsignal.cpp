#include "diagnose/diagnosticsignal.h"

namespace diagnose {

DiagnosticSignal::DiagnosticSignal(const QString &label, bool value, DIAGNOSTIC_GROUP_IDX group)
    : _label(label)
    , _value(value)
    , _group(group)
{}

} // namespace diagnose
