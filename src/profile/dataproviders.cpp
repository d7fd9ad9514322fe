/*
 * Turns raw store pointers into shared ones and hands them out as a bundle. The material, profile
 * and parameter stores go behind a provider object, while the tool store and the secure storage
 * are handed out directly. A getter returns null for a store that was not given, and after
 * clear(), so a caller has to test the pointer before use.
 */
#include "profile/dataproviders.h"

#include "core/securestorage.h"
#include "material/imaterialpersistentstorage.h"
#include "material/materialprovider.h"
#include "parameter/parameterprovider.h"
#include "profile/iprofilepersistentstorage.h"
#include "profile/profileprovider.h"
#include "tool/itoolpersistentstorage.h"

// Each raw pointer must have no other owner: a second QSharedPointer built from the same pointer
// would keep its own count and delete the store twice.
DataProviders::DataProviders(IMaterialPersistentStorage *materialStorage,
                             profile::IProfilePersistentStorage *profileStorage,
                             IToolPersistentStorage *toolStorage,
                             IParameterPersistentStorage *parameterStorage,
                             SecureStorage *secureStorage)
{
    if (materialStorage) {
        _materialProvider = QSharedPointer<MaterialProvider>::create(
            QSharedPointer<IMaterialPersistentStorage>(materialStorage));
    }
    if (profileStorage) {
        _profileProvider = QSharedPointer<profile::ProfileProvider>::create(
            QSharedPointer<profile::IProfilePersistentStorage>(profileStorage));
    }
    if (toolStorage)
        _toolProvider = QSharedPointer<IToolPersistentStorage>(toolStorage);
    if (parameterStorage) {
        _parameterProvider = QSharedPointer<ParameterProvider>::create(
            QSharedPointer<IParameterPersistentStorage>(parameterStorage));
    }
    if (secureStorage)
        _secureStorage = QSharedPointer<SecureStorage>(secureStorage);
}

QSharedPointer<MaterialProvider> DataProviders::materialProvider() const
{
    return _materialProvider;
}

QSharedPointer<profile::ProfileProvider> DataProviders::profileProvider() const
{
    return _profileProvider;
}

QSharedPointer<IToolPersistentStorage> DataProviders::toolProvider() const
{
    return _toolProvider;
}

QSharedPointer<ParameterProvider> DataProviders::parameterProvider() const
{
    return _parameterProvider;
}

QSharedPointer<SecureStorage> DataProviders::secureStorage() const
{
    return _secureStorage;
}

void DataProviders::factoryReset()
{
    // The reset acts on the shared objects, so it shows through all copies of the bundle; the
    // pointers themselves stay set.
    if (_profileProvider)
        _profileProvider->factoryReset();
    if (_materialProvider)
        _materialProvider->factoryReset();
    if (_toolProvider)
        _toolProvider->factoryReset();
    if (_parameterProvider)
        _parameterProvider->factoryReset();
    if (_secureStorage)
        _secureStorage->factoryReset();
}

void DataProviders::clear()
{
    // Dropping the last reference destroys an object; a pointer obtained earlier from a getter
    // still keeps it alive.
    _materialProvider.reset();
    _profileProvider.reset();
    _toolProvider.reset();
    _parameterProvider.reset();
    _secureStorage.reset();
}
