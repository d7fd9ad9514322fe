#pragma once

#include "appdata/transferpage.h"

class DataProviders;
class QCheckBox;
class QGroupBox;

/**
 * The user export sub-page: a target folder and up to six categories, and
 * one press that writes them into an export archive there, on a worker.
 */
class ParamsDataExport : public TransferPage
{
    Q_OBJECT

public:
    ParamsDataExport(const DataProviders &providers, const ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsDataExport() override;

protected:
    void setLanguageResources() override;
    void runFinished(const QString &report) override;

private:
    void createUi();
    void openExplorer(const QString &filter);
    void clearDirectoryPath();
    void setExportEnabled();
    void doExport();

    const DataProviders &_providers;
    // The category names in the order of the check boxes; the exporter's
    // file names and log-file filter.
    const QStringList _filenames;
    QString _directory;
    QGroupBox *_group = nullptr;
    PavrikToolButton *_explorerButton = nullptr;
    QLabel *_pathLabel = nullptr;
    PavrikToolButton *_clearButton = nullptr;
    QList<QCheckBox *> _categories;
    PavrikToolButton *_startButton = nullptr;
};
