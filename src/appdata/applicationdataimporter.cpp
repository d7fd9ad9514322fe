#include "appdata/applicationdataimporter.h"

#include "core/logfilelogger.h"
#include "parameter/parametercontainer.h"
#include "parameter/parameterprovider.h"

ApplicationDataImporter::ApplicationDataImporter(const DataProviders &providers, QObject *parent)
    : QObject(parent)
    , _providers(providers)
{}

ApplicationDataImporter::~ApplicationDataImporter() = default;

QString ApplicationDataImporter::import(const ParameterContainer &parameters)
{
    logging::LogfileLogger::log(QStringLiteral("Started to import application data."),
                                logging::LogLevel::INFO, true);
    const QSharedPointer<ParameterProvider> provider = _providers.parameterProvider();
    if (!provider) {
        const QString failure = QStringLiteral("There is no parameter store to import into.");
        logging::LogfileLogger::log(failure, logging::LogLevel::ERROR, true);
        return failure;
    }
    if (parameters.isEmpty()) {
        const QString failure = QStringLiteral("The parameter set to import is empty.");
        logging::LogfileLogger::log(failure, logging::LogLevel::ERROR, true);
        return failure;
    }

    logging::LogfileLogger::log(QStringLiteral("Importing %1 parameters.").arg(parameters.size()),
                                logging::LogLevel::INFO, true);
    // One write for the whole set: a commit per parameter kept the first run
    // waiting for seconds.
    const int failed = provider->saveBatch(parameters.valueList());
    provider->repopulate();
    if (failed > 0) {
        const QString failure =
            QStringLiteral("%1 of %2 parameters could not be saved.").arg(failed).arg(parameters.size());
        logging::LogfileLogger::log(failure, logging::LogLevel::ERROR, true);
        return failure;
    }
    logging::LogfileLogger::log(QStringLiteral("Finished to import application data."),
                                logging::LogLevel::INFO, true);
    emit signal_AppDataImportFinished();
    return QString();
}
