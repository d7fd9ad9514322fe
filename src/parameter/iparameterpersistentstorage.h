#pragma once

#include "parameter/parametercontainer.h"

#include <QList>
#include <QString>

/**
 * The storage side of the machine parameters. ParameterProvider is its only
 * caller and owns it through a shared pointer.
 */
class IParameterPersistentStorage
{
public:
    virtual ~IParameterPersistentStorage() = default;

    virtual void factoryReset() = 0;
    virtual void closeConnection() = 0;
    virtual void openConnection() = 0;
    virtual bool parameter(const QString &name, ParameterDescriptor &descriptor) const = 0;
    virtual bool parameter(const double &number, ParameterDescriptor &descriptor) const = 0;
    virtual ParameterContainer parameters() const = 0;
    virtual QList<QString> columnNames() const = 0;
    [[nodiscard]] virtual bool setParameter(const ParameterDescriptor &descriptor) = 0;
    // Writes all the descriptors in one go, or none: on false the storage
    // holds what it held before.
    [[nodiscard]] virtual bool setParameters(const QList<ParameterDescriptor> &descriptors) = 0;
    virtual void translateColumnNames() = 0;
};
