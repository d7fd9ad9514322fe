#include "profile/dataproviders.h"

#include "core/pavriklogging.h"
#include "parameter/parameterprovider.h"

DataProviders::DataProviders(IMaterialPersistentStorage *materialStorage,
                             profile::IProfilePersistentStorage *profileStorage,
                             IToolPersistentStorage *toolStorage,
                             IParameterPersistentStorage *parameterStorage,
                             SecureStorage *secureStorage)
{
    if (materialStorage || profileStorage || toolStorage || secureStorage)
        qCWarning(pavrik) << "DataProviders: only the parameter store can be bundled yet";
    if (parameterStorage) {
        _parameterProvider = QSharedPointer<ParameterProvider>::create(
            QSharedPointer<IParameterPersistentStorage>(parameterStorage));
    }
}

QSharedPointer<ParameterProvider> DataProviders::parameterProvider() const
{
    return _parameterProvider;
}

void DataProviders::factoryReset()
{
    if (_parameterProvider)
        _parameterProvider->factoryReset();
}
