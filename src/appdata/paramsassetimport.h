#pragma once

#include "appdata/transferpage.h"

class DataProviders;
class QGroupBox;

/**
 * The 3D model import sub-page: the archive of machine models, unpacked
 * into the assets folder on a worker after the operator confirmed that it
 * overwrites the models there.
 */
class ParamsAssetImport : public TransferPage
{
    Q_OBJECT

public:
    ParamsAssetImport(const DataProviders &providers, const ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsAssetImport() override;

signals:
    // After every finished run, whatever its report says.
    void assetsImported();

protected:
    void setLanguageResources() override;
    void runFinished(const QString &report) override;

private slots:
    void requestImportPath();
    void importFinished(const QString &report);
    void setImportEnabled();

private:
    void createUi();
    void doImport();

    const DataProviders &_providers;
    QString _archive;
    QGroupBox *_group = nullptr;
    QLabel *_caption = nullptr;
    PavrikToolButton *_explorerButton = nullptr;
    QLabel *_pathLabel = nullptr;
    PavrikToolButton *_clearButton = nullptr;
    PavrikToolButton *_startButton = nullptr;
};
