/*
 * Keeps an in-memory copy of the stored parameters and column titles and writes changes through to
 * the storage. Reads are answered from the cache alone. A save passes the closed-connection check,
 * the bounds check and the storage write in that order, and only then reaches the cache and the
 * sink, so a refused save changes neither. Every reload goes through populate(), which replaces
 * the whole cache.
 */
#include "parameter/parameterprovider.h"

#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "core/translationnotifier.h"
#include "parameter/parametersink.h"

ParameterProvider::ParameterProvider(QSharedPointer<IParameterPersistentStorage> storage)
    : _storage(std::move(storage))
{
    populate();
    // The storage names parameters and columns in the language of the
    // moment. A table passes a language change on only where it exists: one
    // made after the change would read the names of the language before.
    // While the connection is closed for an import there is nothing to read;
    // opening it again reads the new language.
    _languageFollower = QObject::connect(&language::translationNotifier(),
                                         &language::TranslationNotifier::translationChanged, [this]() {
                                             if (!_closed)
                                                 populate();
                                         });
}

ParameterProvider::~ParameterProvider()
{
    // The lambda holds a bare this and was connected without a context object, so Qt would go on
    // calling it after the provider is gone.
    QObject::disconnect(_languageFollower);
}

void ParameterProvider::populate()
{
    // Emptied before the storage check, so a provider without storage answers with default
    // descriptors.
    _cache.clear();
    if (!_storage) {
        qCWarning(pavrik) << "Initialisation failed - invalid storage";
        return;
    }
    const QList<ParameterDescriptor> stored = _storage->parameters().valueList();
    for (const ParameterDescriptor &p : stored) {
        _cache.add(p.getNo(), p.getName(), p.getValueAsPrimitiveType(),
                   p.getValueMinAsPrimitiveType(), p.getValueMaxAsPrimitiveType(), p.getType(),
                   p.valueLocked());
    }
    _columnNames.clear();
    // Must come before columnNames(), so that the titles copied below are in the current language.
    _storage->translateColumnNames();
    const QList<QString> names = _storage->columnNames();
    for (const QString &name : names)
        _columnNames.append(QSharedPointer<QString>::create(name));
}

QSharedPointer<ParameterDescriptor> ParameterProvider::parameter(const double &number) const
{
    auto descriptor = QSharedPointer<ParameterDescriptor>::create();
    _cache.findFuzzy(number, *descriptor);
    return descriptor;
}

ParameterContainer ParameterProvider::parameters() const
{
    return _cache;
}

QVector<QSharedPointer<QString>> ParameterProvider::columnNames() const
{
    return _columnNames;
}

bool ParameterProvider::withinBounds(const ParameterDescriptor &descriptor)
{
    // Both ends count as inside: with bounds 0 and 10 the value 10 passes and 10.5 fails. Bounds
    // of 5 and 3 refuse every value.
    const double value = descriptor.getValueAsPrimitiveType();
    const double minimum = descriptor.getValueMinAsPrimitiveType();
    const double maximum = descriptor.getValueMaxAsPrimitiveType();
    // Written as "inside" so that a NaN anywhere fails it too.
    if (!(minimum <= maximum && value >= minimum && value <= maximum)) {
        qCWarning(pavrik).noquote()
            << QStringLiteral("Parameter %1 not saved: value %2 outside [%3, %4].")
                   .arg(descriptor.getNo())
                   .arg(value)
                   .arg(minimum)
                   .arg(maximum);
        return false;
    }
    return true;
}

void ParameterProvider::takeSaved(const ParameterDescriptor &descriptor, bool configured)
{
    // The cache is set before the sink is called, so a receiver that reads this parameter back
    // through the provider finds the new value. A number such as 903.5 goes no further than
    // storage and cache.
    _cache.set(descriptor);
    if (configured && ParameterContainer::isWholeNumber(descriptor.getNo()))
        ParameterSink::send(descriptor);
}

bool ParameterProvider::save(const QSharedPointer<ParameterDescriptor> &descriptor)
{
    if (!descriptor || !_storage || !acceptsSaves())
        return false;
    if (!withinBounds(*descriptor))
        return false;
    // The storage goes first: if it refuses, the cache still matches what is stored.
    if (!_storage->setParameter(*descriptor))
        return false;
    takeSaved(*descriptor, PavrikSettings().configDone());
    return true;
}

// Of five descriptors with one out of bounds, four are written and 1 is returned; if the storage
// refuses those four, the result is 5 and the cache stays as it was.
int ParameterProvider::saveBatch(const QList<ParameterDescriptor> &descriptors)
{
    if (!_storage || !acceptsSaves())
        return descriptors.size();
    QList<ParameterDescriptor> accepted;
    accepted.reserve(descriptors.size());
    for (const ParameterDescriptor &descriptor : descriptors) {
        if (withinBounds(descriptor))
            accepted.append(descriptor);
    }
    // With nothing accepted the storage is not touched, and the count below then reports every
    // descriptor as unsaved. An empty input gives 0.
    if (!accepted.isEmpty() && !_storage->setParameters(accepted))
        return descriptors.size();
    // Read once, so that the whole batch is treated alike.
    const bool configured = PavrikSettings().configDone();
    // Cache and sink take turns here: while the receiver handles one descriptor, the later ones of
    // the batch still have their old values in the cache.
    for (const ParameterDescriptor &descriptor : qAsConst(accepted))
        takeSaved(descriptor, configured);
    return descriptors.size() - accepted.size();
}

void ParameterProvider::repopulate()
{
    populate();
}

void ParameterProvider::setLanguageResources()
{
    populate();
}

void ParameterProvider::factoryReset()
{
    if (!_storage)
        return;
    _storage->factoryReset();
    populate();
}

void ParameterProvider::closeConnection()
{
    if (!_storage)
        return;
    // Raised before the connection closes and lowered only after it is open again, so a save or
    // translation change in between does not reach the storage. The cache stays filled, and reads
    // go on giving the values from before.
    _closed = true;
    _storage->closeConnection();
}

bool ParameterProvider::acceptsSaves() const
{
    if (!_closed)
        return true;
    qCWarning(pavrik) << "Parameter not saved: the parameter database is closed for an import.";
    return false;
}

void ParameterProvider::openConnection()
{
    if (!_storage)
        return;
    _storage->openConnection();
    _closed = false;
    // The file may have been replaced in the meantime, so nothing cached earlier can be kept.
    populate();
}
