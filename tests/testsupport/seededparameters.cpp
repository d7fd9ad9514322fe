#include "testsupport/seededparameters.h"

namespace testsupport {

SeededParameters::SeededParameters(const QMap<double, double> &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        _container.add(it.key(), QStringLiteral("P%1").arg(it.key()), it.value(), -1e9, 1e9, ParameterType(), false);
}

} // namespace testsupport
