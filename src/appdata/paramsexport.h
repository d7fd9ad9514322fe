#pragma once

#include "widgets/paramspage.h"

class DataProviders;
class ScreenContext;
class ParamsAssetImport;
class ParamsDataExport;
class ParamsDataImport;
class ParamsDatasheetExport;
class PavrikToolButton;
class QButtonGroup;
class QTabWidget;
namespace machine {
class MachineNodeBase;
}

/**
 * The export and import page of the Parameter screen: four sub-pages (user
 * export, user import, 3D models, the machine data sheet) behind a hidden
 * tab bar, switched by a row of four checkable buttons.
 */
class ParamsExport : public ParamsPage
{
    Q_OBJECT

public:
    // The data sheet reads the machine's texts from the node. On the small
    // panel of the context the page has compact buttons; a changed panel
    // takes effect at the next resize.
    ParamsExport(const DataProviders &providers, machine::MachineNodeBase &node, const ScreenContext &context,
                 QWidget *parent = nullptr);
    ~ParamsExport() override;

signals:
    // Databases were replaced and the stores reopened.
    void databaseImported();
    // The 3D assets were replaced.
    void assetsImported();

protected:
    QString pageTitle() const override;
    void retranslate() override;
    void resizeEvent(QResizeEvent *event) override;
    // Each show brings the data sheet's manuals up to date and builds its
    // record the first time, whichever tab is current.
    void showEvent(QShowEvent *event) override;

private slots:
    void changeCurrentTab(int index);

private:
    void setupUi();
    // Icons only on the smallest panel, the text under them elsewhere.
    void applyToolButtonStyle();

    const DataProviders &_providers;
    const ScreenContext &_context;
    QButtonGroup *_tabButtons = nullptr;
    PavrikToolButton *_userExportButton = nullptr;
    PavrikToolButton *_userImportButton = nullptr;
    PavrikToolButton *_assetsImportButton = nullptr;
    PavrikToolButton *_dataSheetButton = nullptr;
    QTabWidget *_tabs = nullptr;
    ParamsDataExport *_dataExport = nullptr;
    ParamsDataImport *_dataImport = nullptr;
    ParamsAssetImport *_assetImport = nullptr;
    ParamsDatasheetExport *_dataSheet = nullptr;
};
