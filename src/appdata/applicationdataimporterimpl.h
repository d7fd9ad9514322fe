#pragma once

#include "parameter/parametercontainer.h"
#include "profile/dataproviders.h"

#include <QObject>

/**
 * The steps of one application data import, run on the caller's thread. The
 * importer listens to its signals to log and to let the screen paint between
 * the steps.
 */
class ApplicationDataImporterImpl : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationDataImporterImpl(const DataProviders &providers, QObject *parent = nullptr);
    ~ApplicationDataImporterImpl() override;

    // Keeps a copy of the set and switches the parameter import on.
    void set(const ParameterContainer &parameters);
    // Imports what was set; always ends with signal_AppDataImportFinished().
    // True when nothing was to be imported or every parameter was saved.
    bool run();

signals:
    void signal_ParametersStarted();
    void signal_ParametersFinished(bool success);
    void signal_AppDataImportFinished();

private:
    bool importParameters();

    DataProviders _providers;
    bool _importParameters = false;
    ParameterContainer _parameters;
};
