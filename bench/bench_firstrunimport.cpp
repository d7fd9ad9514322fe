// Figures of the first run's parameter import: the machine's initial set,
// built from the default tables, saved into a fresh parameter store on disk
// and the cache reloaded, as Submit on the configuration screen does.
// Target: the import < 300 ms, the operator waits for it.

#include "appdata/applicationdataimporter.h"
#include "core/machineglobal.h"
#include "core/pavriksettings.h"
#include "parameter/parameter_initializationcsv.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    PavrikSettings().setConfigDone(false);

    using machine::MachineGlobal;
    ParameterInitializationCsv initialization(MachineGlobal::KOR, 2500, 400, MachineGlobal::SPINDLE_1000,
                                              MachineGlobal::STANDARD, true, false, true, 0, 4711, 2026, false,
                                              false);
    if (!initialization.initializeParameter()) {
        std::fprintf(stderr, "the initial parameter set could not be built\n");
        return 1;
    }
    const ParameterContainer parameters = initialization.getParameters();

    constexpr int runs = 5;
    double totalMs = 0.0;
    double slowestMs = 0.0;
    for (int run = 0; run < runs; ++run) {
        // A fresh store each time, as at a first start.
        QTemporaryDir dir;
        PavrikSettings().setDatabaseDirectory(dir.path());
        auto *store = new ParameterDatabase;
        const DataProviders providers(nullptr, nullptr, nullptr, store, nullptr);
        ApplicationDataImporter importer(providers);
        QElapsedTimer timer;
        timer.start();
        const bool imported = importer.import(parameters);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (!imported) {
            std::fprintf(stderr, "the import failed\n");
            return 1;
        }
        totalMs += ms;
        slowestMs = qMax(slowestMs, ms);
    }

    std::printf("parameters imported:        %d\n", parameters.size());
    std::printf("first-run import:           %.1f ms mean, %.1f ms slowest of %d (target < 300 ms)\n",
                totalMs / runs, slowestMs, runs);
    return 0;
}
