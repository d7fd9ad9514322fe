#pragma once

#include "widgets/paramspage.h"

class DataProviders;

/**
 * The export and import page of the Parameter screen: data export and
 * import, 3D assets and the machine data sheet. Stands at its least so far.
 */
class ParamsExport : public ParamsPage
{
    Q_OBJECT

public:
    explicit ParamsExport(const DataProviders &providers, QWidget *parent = nullptr);
    ~ParamsExport() override;

signals:
    // Databases were replaced and the stores reopened.
    void databaseImported();
    // The 3D assets were replaced.
    void assetsImported();

protected:
    QString pageTitle() const override;

private:
    const DataProviders &_providers;
};
