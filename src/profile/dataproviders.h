#pragma once

#include <QSharedPointer>

class IMaterialPersistentStorage;
class IParameterPersistentStorage;
class IToolPersistentStorage;
class ParameterProvider;
class SecureStorage;
namespace profile {
class IProfilePersistentStorage;
}

/**
 * The one bundle through which the screens, pages and background jobs reach
 * the data stores. Copies share the same objects.
 *
 * The stores join the bundle with their subsystems; so far it carries the
 * machine parameters, and the other stores must be passed as null.
 */
class DataProviders
{
public:
    DataProviders() = default;
    DataProviders(IMaterialPersistentStorage *materialStorage,
                  profile::IProfilePersistentStorage *profileStorage,
                  IToolPersistentStorage *toolStorage,
                  IParameterPersistentStorage *parameterStorage, SecureStorage *secureStorage);

    QSharedPointer<ParameterProvider> parameterProvider() const;

    // Resets every store to its delivered state, skipping absent ones.
    void factoryReset();

private:
    QSharedPointer<ParameterProvider> _parameterProvider;
};
