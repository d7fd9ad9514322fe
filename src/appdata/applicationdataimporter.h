#pragma once

#include "profile/dataproviders.h"

#include <QObject>

class ApplicationDataImporterImpl;
class ParameterContainer;

/**
 * Brings application data into the live stores. The first-run configuration
 * imports the initial parameter set through it.
 */
class ApplicationDataImporter : public QObject
{
    Q_OBJECT

public:
    explicit ApplicationDataImporter(const DataProviders &providers, QObject *parent = nullptr);
    ~ApplicationDataImporter() override;

    // Saves the set into the parameter store and reloads the provider's
    // cache, on the calling thread. signal_AppDataImportFinished() is emitted
    // and handled before this returns, also when the import failed. True only
    // when the set was not empty and every parameter of it was saved.
    [[nodiscard]] bool import(const ParameterContainer &parameters);
    // What the last import returned; false before the first.
    bool succeeded() const { return _succeeded; }

signals:
    void signal_AppDataImportFinished();

private slots:
    void slot_ParametersStarted();
    void slot_ParametersFinished(bool success);
    void slot_AppDataImportFinished();

private:
    ApplicationDataImporterImpl *_impl = nullptr;
    bool _succeeded = false;
};
