#pragma once

#include "parameter/iparameterpersistentstorage.h"

#include <QMetaObject>
#include <QSharedPointer>
#include <QVector>

/**
 * The one way the system reads and saves machine parameters: a cache over the
 * parameter storage that hands out copies by number and writes changes
 * through. A saved whole-numbered parameter also reaches the machine node
 * (through the ParameterSink) once the first-run configuration is done.
 * The names and column titles are those of the application's language: the
 * cache is read again whenever the translation changes.
 */
class ParameterProvider
{
    Q_DISABLE_COPY(ParameterProvider)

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
    // Saves a whole set as save() saves each of its descriptors, but in one
    // write of the storage: the descriptors save() would refuse by their
    // bounds are left out, the others are written all or none. The cache and
    // the machine node then take each saved descriptor as after save().
    // Returns how many descriptors were not saved: the refused ones, or all
    // of them when the storage refused the write.
    [[nodiscard]] int saveBatch(const QList<ParameterDescriptor> &descriptors);

    void repopulate();
    void setLanguageResources();
    void factoryReset();
    // Between these two the database file may be replaced underneath: every
    // save is refused, with a warning, until the connection is open again.
    void closeConnection();
    void openConnection();

private:
    // False, with a warning, while the connection is closed.
    bool acceptsSaves() const;
    void populate();
    // False, with a warning, for a descriptor outside its own bounds.
    static bool withinBounds(const ParameterDescriptor &descriptor);
    // Takes a stored descriptor into the cache and, once the machine is
    // configured, hands a whole-numbered one to the machine node.
    void takeSaved(const ParameterDescriptor &descriptor, bool configured);

    QSharedPointer<IParameterPersistentStorage> _storage;
    ParameterContainer _cache;
    QVector<QSharedPointer<QString>> _columnNames;
    bool _closed = false;
    QMetaObject::Connection _languageFollower;
};
