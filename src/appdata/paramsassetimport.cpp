#include "appdata/paramsassetimport.h"

#include "appdata/applicationdatareplacer.h"
#include "profile/dataproviders.h"
#include "widgets/pavriktoolbutton.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

ParamsAssetImport::ParamsAssetImport(const DataProviders &providers, const ScreenContext &context, QWidget *parent)
    : TransferPage(context, parent)
    , _providers(providers)
{
    setObjectName(QStringLiteral("ParamsAssetImport"));
    createUi();
    connect(_explorerButton, &QAbstractButton::clicked, this, &ParamsAssetImport::requestImportPath);
    connect(_clearButton, &QAbstractButton::clicked, this, [this]() {
        _archive.clear();
        setImportEnabled();
    });
    connect(_startButton, &QAbstractButton::clicked, this, &ParamsAssetImport::doImport);
    setLanguageResources();
}

ParamsAssetImport::~ParamsAssetImport() = default;

void ParamsAssetImport::createUi()
{
    auto *content = new QFrame;
    auto *grid = new QGridLayout(content);
    grid->setSpacing(32);
    _caption = new QLabel(content);
    _caption->setObjectName(QStringLiteral("LB_AssetImport"));
    _explorerButton = setUpExplorerButton(Icon::File);
    _explorerButton->setObjectName(QStringLiteral("BTN_Explorer"));
    _pathLabel = setUpPathLabel(QStringLiteral("assetPathLabel"));
    _clearButton = setUpClearButton();
    _clearButton->setObjectName(QStringLiteral("BTN_Clear"));
    grid->addWidget(_caption, 0, 0);
    grid->addWidget(_explorerButton, 0, 1);
    grid->addWidget(_pathLabel, 0, 2);
    grid->addWidget(_clearButton, 0, 3);

    _startButton = setUpStartButton();
    _startButton->setObjectName(QStringLiteral("BTN_Start"));
    _group = setUpScrolledGroup(content, _startButton);
}

void ParamsAssetImport::setLanguageResources()
{
    _caption->setText(tr("Asset Import File Path"));
    _explorerButton->setText(tr("Select ZIP file"));
    _startButton->setText(tr("Start import"));
}

void ParamsAssetImport::requestImportPath()
{
    const Choice choice = choose(ChooseFile, QStringLiteral("machine_3d_assets.zip"));
    if (choice.accepted && !choice.files.isEmpty())
        _archive = choice.files.first();
    setImportEnabled();
}

void ParamsAssetImport::setImportEnabled()
{
    _pathLabel->setText(_archive);
    _clearButton->setVisible(!_archive.isEmpty());
    _startButton->setEnabled(!_archive.isEmpty());
}

void ParamsAssetImport::doImport()
{
    if (!confirmOverwrite(tr("Imported files overwrite existing ones. Do you want to continue?")))
        return;
    startRun(tr("Files are being imported."), [providers = _providers, paths = QList<QString>{_archive}]() {
        ApplicationDataReplacer replacer(providers, paths);
        return replacer.startImport();
    });
}

void ParamsAssetImport::runFinished(const QString &report)
{
    importFinished(report);
}

void ParamsAssetImport::importFinished(const QString &report)
{
    showResult(tr("Import finished."), report);
    emit assetsImported();
}
