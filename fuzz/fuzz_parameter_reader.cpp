// A parameter record "parameter.xml" brought up to date in append mode: read,
// changed and written back.
#include "fuzzsupport.h"

#include "parameter/parametercontainer.h"
#include "parameter/parameterexporter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ParameterContainer parameters = [] {
        ParameterContainer container;
        container.add(101, QStringLiteral("MACHINE LENGTH"), 3200, 0, 10000, ParameterType(), false);
        container.add(903.13, QStringLiteral("Offset"), 1.5, -10, 10, ParameterType(), false);
        return container;
    }();
    const QString path = fuzz::writeInput(data, size, QStringLiteral("parameter.xml"));
    (void)ParameterExporter().writeToResource(path, parameters, true, true);
    return 0;
}
