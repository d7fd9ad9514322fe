#pragma once

#include "profile/dataproviders.h"

#include <QObject>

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

    // Saves the set in one write of the parameter store and reloads the
    // provider's cache. Runs to its end before it returns and emits
    // signal_AppDataImportFinished() only when every save succeeded; the
    // returned text names what failed (empty on success).
    [[nodiscard]] QString import(const ParameterContainer &parameters);

signals:
    void signal_AppDataImportFinished();

private:
    DataProviders _providers;
};
