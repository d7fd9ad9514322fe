#include "shell/pavrikmainwindow.h"

#include "core/pavriklogging.h"
#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "machine/machinenodebase.h"
#include "modes/parametermode.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "shell/configurationmode.h"

#include <QStackedWidget>
#include <QVBoxLayout>

PavrikMainWindow::PavrikMainWindow(QWidget *parent)
    : QWidget(parent)
    , _parameterDatabase(new ParameterDatabase(nullptr))
    , _providers(nullptr, nullptr, nullptr, _parameterDatabase, nullptr)
    , _screenStack(new QStackedWidget(this))
{
    // The stores below ask the operator and reach the machine only through
    // these seams.
    ConfirmationDialog::installAsOperatorQuestion();
    machine::installParameterSink();

    setObjectName(QStringLiteral("PavrikMainWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_screenStack);

    _configurationMode = new ConfigurationMode(_providers, _screenStack);
    _parameterMode = new ParameterMode(_providers, _screenStack);
    _screenStack->addWidget(_configurationMode);
    _screenStack->addWidget(_parameterMode);

    if (!PavrikSettings().configDone())
        showConfigurationMode();

    connect(_parameterDatabase, &ParameterDatabase::parameterInitializationRequested,
            _configurationMode, &ConfigurationMode::reinitiliazeParameter, Qt::DirectConnection);
    connect(_configurationMode, &ConfigurationMode::parameterInitialized, _parameterDatabase,
            &ParameterDatabase::finalizeUpdateSchemaVersion, Qt::DirectConnection);
    connect(
        _parameterDatabase, &ParameterDatabase::schemaVersionUpdateFinished, this,
        [this]() {
            if (const auto provider = _providers.parameterProvider())
                provider->repopulate();
        },
        Qt::DirectConnection);
    connect(_parameterMode, &ParameterMode::databaseImported, this,
            &PavrikMainWindow::checkParameterDatabaseVersion, Qt::DirectConnection);

    checkParameterDatabaseVersion();
}

PavrikMainWindow::~PavrikMainWindow() = default;

void PavrikMainWindow::checkParameterDatabaseVersion()
{
    _parameterDatabase->checkDatabaseVersion();
}

void PavrikMainWindow::showConfigurationMode()
{
    qCDebug(pavrik) << "Resetting db";
    _providers.factoryReset();
    _screenStack->setCurrentWidget(_configurationMode);
}
