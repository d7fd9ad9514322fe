#pragma once

#include <QSharedPointer>

class IMaterialPersistentStorage;
class IParameterPersistentStorage;
class IToolPersistentStorage;
class MaterialProvider;
class ParameterProvider;
class SecureStorage;
namespace profile {
class IProfilePersistentStorage;
class ProfileProvider;
}

/**
 * The one bundle through which the screens, pages and background jobs reach
 * the data stores. Copies share the same objects.
 */
class DataProviders
{
public:
    DataProviders() = default;
    // Takes ownership of every store given; a null store leaves its field null.
    DataProviders(IMaterialPersistentStorage *materialStorage,
                  profile::IProfilePersistentStorage *profileStorage,
                  IToolPersistentStorage *toolStorage,
                  IParameterPersistentStorage *parameterStorage, SecureStorage *secureStorage);

    QSharedPointer<MaterialProvider> materialProvider() const;
    QSharedPointer<profile::ProfileProvider> profileProvider() const;
    QSharedPointer<IToolPersistentStorage> toolProvider() const;
    QSharedPointer<ParameterProvider> parameterProvider() const;
    QSharedPointer<SecureStorage> secureStorage() const;

    // Resets profiles, materials, tools, parameters and secure storage, in
    // that order, skipping absent ones.
    void factoryReset();
    // Lets go of this copy's objects; other copies keep them.
    void clear();

private:
    QSharedPointer<MaterialProvider> _materialProvider;
    QSharedPointer<profile::ProfileProvider> _profileProvider;
    QSharedPointer<IToolPersistentStorage> _toolProvider;
    QSharedPointer<ParameterProvider> _parameterProvider;
    QSharedPointer<SecureStorage> _secureStorage;
};
