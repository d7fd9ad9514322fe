#include "appdata/applicationdataimporterimpl.h"

#include "core/logfilelogger.h"
#include "parameter/parameterprovider.h"

ApplicationDataImporterImpl::ApplicationDataImporterImpl(const DataProviders &providers, QObject *parent)
    : QObject(parent)
    , _providers(providers)
{}

ApplicationDataImporterImpl::~ApplicationDataImporterImpl() = default;

void ApplicationDataImporterImpl::set(const ParameterContainer &parameters)
{
    _parameters = parameters;
    _importParameters = true;
}

bool ApplicationDataImporterImpl::run()
{
    bool success = true;
    if (_importParameters) {
        emit signal_ParametersStarted();
        success = importParameters();
        emit signal_ParametersFinished(success);
    }
    emit signal_AppDataImportFinished();
    return success;
}

bool ApplicationDataImporterImpl::importParameters()
{
    const QSharedPointer<ParameterProvider> provider = _providers.parameterProvider();
    if (!provider) {
        logging::LogfileLogger::log(QStringLiteral("There is no parameter store to import into."),
                                    logging::LogLevel::WARNING, true);
        return false;
    }
    // An empty set would leave the machine without parameters: that is no
    // successful import.
    if (_parameters.isEmpty()) {
        provider->setLanguageResources();
        return false;
    }
    // One write for the whole set: a commit per parameter kept the first run
    // waiting for seconds. The set counts as imported only when every
    // parameter of it was saved.
    const int failed = provider->saveBatch(_parameters.valueList());
    provider->setLanguageResources();
    if (failed > 0) {
        logging::LogfileLogger::log(QStringLiteral("%1 of %2 parameters could not be saved.")
                                        .arg(failed)
                                        .arg(_parameters.size()),
                                    logging::LogLevel::WARNING, true);
    }
    return failed == 0;
}
