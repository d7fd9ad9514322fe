#pragma once

#include "profile/dataproviders.h"

#include <QWidget>

class ConfigurationMode;
class ParameterDatabase;
class ParameterMode;
class QStackedWidget;

/**
 * The single top-level window: opens the data stores, bundles them, holds the
 * screens in one stack and wires the parameter store's schema handshake.
 */
class PavrikMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit PavrikMainWindow(QWidget *parent = nullptr);
    ~PavrikMainWindow() override;

    ConfigurationMode *configurationScreen() const { return _configurationMode; }
    ParameterMode *parameterScreen() const { return _parameterMode; }
    const DataProviders &dataProviders() const { return _providers; }

public slots:
    void checkParameterDatabaseVersion();
    void showConfigurationMode();

private:
    ParameterDatabase *_parameterDatabase = nullptr;
    DataProviders _providers;
    QStackedWidget *_screenStack = nullptr;
    ConfigurationMode *_configurationMode = nullptr;
    ParameterMode *_parameterMode = nullptr;
};
