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
    , parameterDatabase(new ParameterDatabase(nullptr))
    , providers(nullptr, nullptr, nullptr, parameterDatabase, nullptr)
    , screenStack(new QStackedWidget(this))
{
    // The stores below ask the operator and reach the machine only through
    // these seams.
    ConfirmationDialog::installAsOperatorQuestion();
    machine::installParameterSink();

    setObjectName(QStringLiteral("PavrikMainWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(screenStack);

    configurationMode = new ConfigurationMode(providers, screenStack);
    parameterMode = new ParameterMode(providers, screenStack);
    screenStack->addWidget(configurationMode);
    screenStack->addWidget(parameterMode);

    if (!PavrikSettings().configDone())
        showConfigurationMode();

    connect(parameterDatabase, &ParameterDatabase::parameterInitializationRequested,
            configurationMode, &ConfigurationMode::reinitiliazeParameter, Qt::DirectConnection);
    connect(configurationMode, &ConfigurationMode::parameterInitialized, parameterDatabase,
            &ParameterDatabase::finalizeUpdateSchemaVersion, Qt::DirectConnection);
    connect(
        parameterDatabase, &ParameterDatabase::schemaVersionUpdateFinished, this,
        [this]() {
            if (const auto provider = providers.parameterProvider())
                provider->repopulate();
        },
        Qt::DirectConnection);
    connect(parameterMode, &ParameterMode::databaseImported, this,
            &PavrikMainWindow::checkParameterDatabaseVersion, Qt::DirectConnection);

    checkParameterDatabaseVersion();
}

PavrikMainWindow::~PavrikMainWindow() = default;

void PavrikMainWindow::checkParameterDatabaseVersion()
{
    parameterDatabase->checkDatabaseVersion();
}

void PavrikMainWindow::showConfigurationMode()
{
    qCDebug(pavrik) << "Resetting db";
    providers.factoryReset();
    screenStack->setCurrentWidget(configurationMode);
}
