#pragma once

#include "appdata/transferpage.h"

class DataProviders;
class QGroupBox;

/**
 * The user import sub-page: per category the folder of an exported file,
 * and one press that replaces the live files by them on a worker, with the
 * stores concerned taken offline around the run.
 */
class ParamsDataImport : public TransferPage
{
    Q_OBJECT

public:
    enum EXPLORER { PARAMETERS = 0, SETTINGS, TOOLS, MATERIALS, PROFILES, ROW_COUNT };

    ParamsDataImport(const DataProviders &providers, const ScreenContext &context, QWidget *parent = nullptr);
    ~ParamsDataImport() override;

signals:
    // Once per finished import, after the stores are open again.
    void databaseImported();

public slots:
    void setImportEnabled();
    void importFinished(const QString &report);

protected:
    void setLanguageResources() override;
    void runFinished(const QString &report) override;

private:
    struct Row
    {
        QLabel *caption = nullptr;
        PavrikToolButton *explorer = nullptr;
        QLabel *path = nullptr;
        PavrikToolButton *clear = nullptr;
        QString folder;
        // Taken offline for the current run.
        bool closed = false;
    };

    void createUi();
    void openExplorer(ExplorerMode mode, const QString &filter, EXPLORER row);
    void doImport();
    // The row's entry of the category names.
    QString fileName(EXPLORER row) const;
    // Whether taking the row offline resets its store to the shipped content.
    static bool resetsStore(EXPLORER row);
    void takeOffline(EXPLORER row);
    void bringOnline(EXPLORER row);

    const DataProviders &_providers;
    // The export's category names; the logs (entry 2) are never imported.
    const QStringList _filenames;
    QGroupBox *_group = nullptr;
    Row _rows[ROW_COUNT];
    PavrikToolButton *_startButton = nullptr;
};
