#pragma once

#include <QWidget>

class DataProviders;

/**
 * The container of the settings and service pages.
 */
class ParameterMode : public QWidget
{
    Q_OBJECT

public:
    explicit ParameterMode(DataProviders &providers, QWidget *parent = nullptr);
    ~ParameterMode() override;

signals:
    // Imported application data are in place and the stores reopened.
    void databaseImported();

private:
    DataProviders &_providers;
};
