#include "appdata/applicationdataimporter.h"

#include "appdata/applicationdataimporterimpl.h"
#include "core/logfilelogger.h"
#include "parameter/parametercontainer.h"

#include <QCoreApplication>

namespace {

// The screen keeps painting between the steps, but no tap reaches it while
// the store is being written.
void letScreenPaint()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

ApplicationDataImporter::ApplicationDataImporter(const DataProviders &providers, QObject *parent)
    : QObject(parent)
    , _impl(new ApplicationDataImporterImpl(providers, this))
{
    connect(_impl, &ApplicationDataImporterImpl::signal_ParametersStarted, this,
            &ApplicationDataImporter::slot_ParametersStarted);
    connect(_impl, &ApplicationDataImporterImpl::signal_ParametersFinished, this,
            &ApplicationDataImporter::slot_ParametersFinished);
    connect(_impl, &ApplicationDataImporterImpl::signal_AppDataImportFinished, this,
            &ApplicationDataImporter::slot_AppDataImportFinished);
}

ApplicationDataImporter::~ApplicationDataImporter() = default;

bool ApplicationDataImporter::import(const ParameterContainer &parameters)
{
    logging::LogfileLogger::log(QStringLiteral("Started to import application data."),
                                logging::LogLevel::INFO, true);
    _impl->set(parameters);
    // slot_ParametersFinished() sets it before the finish signal, so that
    // the signal's receivers can ask.
    _succeeded = false;
    return _impl->run();
}

void ApplicationDataImporter::slot_ParametersStarted()
{
    logging::LogfileLogger::log(QStringLiteral("Started to import parameters."), logging::LogLevel::INFO, true);
    letScreenPaint();
}

void ApplicationDataImporter::slot_ParametersFinished(bool success)
{
    _succeeded = success;
    logging::LogfileLogger::log(QStringLiteral("Finished to import paremeters. Import ")
                                    + (success ? QStringLiteral("succeeded.") : QStringLiteral("failed.")),
                                logging::LogLevel::INFO, true);
    letScreenPaint();
}

void ApplicationDataImporter::slot_AppDataImportFinished()
{
    logging::LogfileLogger::log(QStringLiteral("Finished to import application data."),
                                logging::LogLevel::INFO, true);
    letScreenPaint();
    emit signal_AppDataImportFinished();
}
