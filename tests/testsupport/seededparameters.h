#pragma once

#include "parameter/iparameterpersistentstorage.h"
#include "parameter/parametercontainer.h"

#include <QMap>

namespace testsupport {

// Machine parameters as a test seeds them; anything not seeded reads as 0.
class SeededParameters : public IParameterPersistentStorage
{
public:
    explicit SeededParameters(const QMap<double, double> &values);

    void factoryReset() override {}
    void closeConnection() override {}
    void openConnection() override {}
    bool parameter(const QString &, ParameterDescriptor &) const override { return false; }
    bool parameter(const double &number, ParameterDescriptor &descriptor) const override
    {
        return _container.findFuzzy(number, descriptor);
    }
    ParameterContainer parameters() const override { return _container; }
    QList<QString> columnNames() const override { return {}; }
    bool setParameter(const ParameterDescriptor &) override { return false; }
    bool setParameters(const QList<ParameterDescriptor> &) override { return false; }
    void translateColumnNames() override {}

private:
    ParameterContainer _container;
};

} // namespace testsupport
