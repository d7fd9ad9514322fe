#pragma once

#include "parameter/iparameterpersistentstorage.h"

#include <QSharedPointer>
#include <QVector>

/**
 * The one way the system reads and saves machine parameters: a cache over the
 * parameter storage that hands out copies by number and writes changes
 * through. A saved whole-numbered parameter also reaches the machine node
 * (through the ParameterSink) once the first-run configuration is done.
 */
class ParameterProvider
{
public:
    explicit ParameterProvider(QSharedPointer<IParameterPersistentStorage> storage);
    virtual ~ParameterProvider();

    // A new copy of the cached parameter, or a new default descriptor
    // (number 0, value 0) when the number is not cached. Never null.
    QSharedPointer<ParameterDescriptor> parameter(const double &number) const;
    ParameterContainer parameters() const;
    QVector<QSharedPointer<QString>> columnNames() const;

    // False when the descriptor is null, lies outside its bounds, has a
    // minimum above its maximum, or the storage refused it; the cache then
    // keeps the old descriptor.
    [[nodiscard]] bool save(const QSharedPointer<ParameterDescriptor> &descriptor);

    void repopulate();
    void setLanguageResources();
    void factoryReset();
    void closeConnection();
    void openConnection();

private:
    void populate();

    QSharedPointer<IParameterPersistentStorage> _storage;
    ParameterContainer _cache;
    QVector<QSharedPointer<QString>> _columnNames;
};
