#include "shell/configurationmode.h"

#include "core/pavriklogging.h"
#include "parameter/parameterdefaults.h"
#include "profile/dataproviders.h"

ConfigurationMode::ConfigurationMode(DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _checker(providers.parameterProvider(), nullptr)
{
}

ConfigurationMode::~ConfigurationMode() = default;

void ConfigurationMode::reinitiliazeParameter()
{
    const ParameterDefaults defaults(_providers.parameterProvider());
    if (defaults.isValid()) {
        ParameterContainer parameters = defaults.get();
        _checker.checkInitialization(parameters);
    } else {
        // Merging an empty set would report every stored parameter as
        // missing from the defaults; the store keeps what it has.
        qCWarning(pavrik) << "No default parameters for the stored machine identity";
    }
    emit parameterInitialized();
}
