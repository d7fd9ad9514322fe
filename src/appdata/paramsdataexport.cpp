#include "appdata/paramsdataexport.h"

#include "appdata/applicationdataexporter.h"
#include "profile/dataproviders.h"
#include "widgets/pavriktoolbutton.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ParamsDataExport::ParamsDataExport(const DataProviders &providers, const ScreenContext &context, QWidget *parent)
    : TransferPage(context, parent)
    , _providers(providers)
    , _filenames({QStringLiteral("ParameterDb"), QStringLiteral("pavrik.ini"), QStringLiteral("logfile"),
                  QStringLiteral("ToolDb"), QStringLiteral("MaterialDb"), QStringLiteral("ProfileDb")})
{
    setObjectName(QStringLiteral("ParamsDataExport"));
    createUi();
    connect(_explorerButton, &QAbstractButton::clicked, this, [this]() { openExplorer(QString()); });
    connect(_clearButton, &QAbstractButton::clicked, this, &ParamsDataExport::clearDirectoryPath);
    connect(_startButton, &QAbstractButton::clicked, this, &ParamsDataExport::doExport);
    for (QCheckBox *category : qAsConst(_categories))
        connect(category, &QCheckBox::stateChanged, this, &ParamsDataExport::setExportEnabled);
    setLanguageResources();
}

ParamsDataExport::~ParamsDataExport() = default;

void ParamsDataExport::createUi()
{
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    _group = new QGroupBox(this);
    _group->setObjectName(QStringLiteral("GB_Export"));
    mainLayout->addWidget(_group);

    _explorerButton = setUpExplorerButton();
    _explorerButton->setObjectName(QStringLiteral("BTN_Explorer"));
    _pathLabel = setUpPathLabel(QStringLiteral("exPathLabel"));
    _clearButton = setUpClearButton();
    _clearButton->setObjectName(QStringLiteral("BTN_Clear"));
    auto *grid = new QGridLayout;
    grid->addWidget(_explorerButton, 0, 0);
    grid->addWidget(_pathLabel, 0, 1);
    grid->addWidget(_clearButton, 0, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(2, 1);

    auto *boxes = new QVBoxLayout;
    const QStringList names = {QStringLiteral("CB_Parameters"), QStringLiteral("CB_Settings"),
                               QStringLiteral("CB_Logfile"),    QStringLiteral("CB_Tools"),
                               QStringLiteral("CB_Materials"),  QStringLiteral("CB_Profiles")};
    for (int position = 0; position < names.size(); ++position) {
        auto *category = new QCheckBox(_group);
        category->setObjectName(names.at(position));
        category->setChecked(position < ApplicationDataExporter::Tools);
        boxes->addWidget(category);
        _categories.append(category);
    }
    auto *block = new QHBoxLayout;
    block->addLayout(boxes);

    _startButton = setUpStartButton();
    _startButton->setObjectName(QStringLiteral("BTN_Start"));
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(_startButton);

    auto *groupLayout = new QVBoxLayout(_group);
    groupLayout->setAlignment(Qt::AlignTop);
    groupLayout->addLayout(grid);
    groupLayout->addLayout(block);
    groupLayout->addStretch();
    groupLayout->addLayout(startRow);
}

void ParamsDataExport::setLanguageResources()
{
    _group->setTitle(tr("Export user data"));
    _explorerButton->setText(tr("Select directory"));
    const QStringList texts = {tr("Parameters"), tr("Settings"), tr("Logfile"),
                               tr("Tools"),      tr("Materials"), tr("Profiles")};
    for (int position = 0; position < _categories.size(); ++position)
        _categories.at(position)->setText(texts.at(position));
    _startButton->setText(tr("Start export"));
}

void ParamsDataExport::openExplorer(const QString &filter)
{
    const Choice choice = choose(ChooseDirectory, filter);
    if (!choice.accepted || choice.directory.isEmpty())
        return;
    _directory = choice.directory;
    _pathLabel->setText(_directory);
    _clearButton->setVisible(true);
    setExportEnabled();
}

void ParamsDataExport::clearDirectoryPath()
{
    _pathLabel->clear();
    _directory.clear();
    _clearButton->setVisible(false);
    setExportEnabled();
}

void ParamsDataExport::setExportEnabled()
{
    const bool anyChecked = std::any_of(_categories.cbegin(), _categories.cend(),
                                        [](const QCheckBox *category) { return category->isChecked(); });
    _startButton->setEnabled(!_directory.isEmpty() && anyChecked);
}

void ParamsDataExport::doExport()
{
    QList<bool> flags;
    for (const QCheckBox *category : qAsConst(_categories))
        flags.append(category->isChecked());
    startRun(tr("Files are being exported."),
             [providers = _providers, directory = _directory, flags, names = _filenames]() {
                 ApplicationDataExporter exporter(providers, directory, flags, names);
                 return exporter.startExport();
             });
}

void ParamsDataExport::runFinished(const QString &report)
{
    showResult(tr("Export finished."), report);
}
