#pragma once

#include "core/logfilelogger.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterprovider.h"
#include "testsupport/operatorlog.h"
#include "testsupport/screenfixture.h"

#include <QDir>

namespace appdatatest {

// One case of the data exchange: real stores in the case folder, the
// operator log in its "log" folder holding one line (so a log file is there
// to export), a "stick" folder as the target, and the assets folder in
// "app/assets". The folders go back to their defaults afterwards. The
// screens work on the node given, else on a simulator of the case's own.
class AppDataCase
{
public:
    explicit AppDataCase(machine::MachineNodeBase *node = nullptr)
        : _fixture(testsupport::ScreenFixture::Stores::Open, node)
        , _log(logFolder(_fixture.path()))
    {
        PavrikSettings settings;
        settings.setConfigDone(false);
        settings.setAssetsDirectory(_fixture.path() + QStringLiteral("/app/assets"));
        QDir().mkpath(stick());
        logging::LogfileLogger::log(QStringLiteral("a line for the service"), logging::LogLevel::INFO, false);
    }
    ~AppDataCase()
    {
        PavrikSettings settings;
        settings.remove(DIRECTORY_LOGFILE);
        settings.remove(DIRECTORY_ASSETS);
        settings.remove(DIRECTORY_DATABASE_PARAMETER);
    }

    const DataProviders &stores() const { return _fixture.providers(); }
    ScreenContext &context() const { return _fixture.context(); }
    QString path() const { return _fixture.path(); }
    QString stick() const { return _fixture.path() + QStringLiteral("/stick"); }
    QString assets() const { return _fixture.path() + QStringLiteral("/app/assets"); }
    const testsupport::OperatorLog &log() const { return _log; }

    // The parameters of a configured KOR machine of that length and number,
    // as the first run saves them.
    bool configureMachine(double length, int number) const
    {
        using machine::MachineGlobal;
        ParameterInitializationCsv initialization(MachineGlobal::KOR, length, 400, MachineGlobal::SPINDLE_1000,
                                                  MachineGlobal::STANDARD, true, false, true, 0, number, 2026,
                                                  false, false);
        if (!initialization.initializeParameter())
            return false;
        const QSharedPointer<ParameterProvider> store = stores().parameterProvider();
        return store->saveBatch(initialization.getParameters().valueList()) == 0;
    }

private:
    static QString logFolder(const QString &casePath)
    {
        const QString folder = casePath + QStringLiteral("/log");
        PavrikSettings().setLogfileDirectory(folder);
        return folder;
    }

    testsupport::ScreenFixture _fixture;
    testsupport::OperatorLog _log;
};

} // namespace appdatatest
