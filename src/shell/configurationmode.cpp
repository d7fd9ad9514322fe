#include "shell/configurationmode.h"

#include "core/pavriklogging.h"
#include "parameter/parameterdefaults.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"

ConfigurationMode::ConfigurationMode(DataProviders &providers, QWidget *parent)
    : QWidget(parent)
    , _providers(providers)
    , _checker(providers.parameterProvider(), nullptr)
{}

ConfigurationMode::~ConfigurationMode() = default;

void ConfigurationMode::reinitiliazeParameter()
{
    // The cache was filled before the migration and cannot hold the rows of
    // an older table; the machine identity must come from the copied rows.
    if (const auto provider = _providers.parameterProvider())
        provider->repopulate();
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
