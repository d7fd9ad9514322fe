#pragma once

#include "shell/parameterconsistencychecker.h"

#include <QWidget>

class DataProviders;

/**
 * The first-run configuration screen. It also serves the parameter store's
 * schema-update handshake: it rebuilds the default set of the configured
 * machine and merges it into the store.
 */
class ConfigurationMode : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigurationMode(DataProviders &providers, QWidget *parent = nullptr);
    ~ConfigurationMode() override;

signals:
    void parameterInitialized();

public slots:
    void reinitiliazeParameter();

private:
    DataProviders &_providers;
    ParameterConsistencyChecker _checker;
};
