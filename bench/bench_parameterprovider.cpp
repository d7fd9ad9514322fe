// Figures of the parameter cache: a lookup by number and a full reload of
// 1000 parameters from SQLite. Targets: lookup O(log n), reload < 20 ms.

#include "core/pavriksettings.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    PavrikSettings().setDatabaseDirectory(dir.path());

    auto provider = QSharedPointer<ParameterProvider>::create(
        QSharedPointer<IParameterPersistentStorage>(new ParameterDatabase));
    for (int i = 0; i < 1000; ++i) {
        // Whole numbers and bit sub-numbers, as in a real set.
        const double number = i < 970 ? 100.0 + i : 903.0 + (i - 969) / 100.0;
        if (!provider->save(QSharedPointer<ParameterDescriptor>::create(
                number, QString(), 1.0, 0.0, 10.0, ParameterType(ParameterType::LENGTH), false))) {
            std::fprintf(stderr, "could not write parameter %g\n", number);
            return 1;
        }
    }
    const int count = provider->parameters().size();

    constexpr int lookups = 200000;
    QElapsedTimer timer;
    timer.start();
    double sum = 0.0;
    for (int i = 0; i < lookups; ++i)
        sum += provider->parameter(100.0 + (i * 7919) % 1000)->getValueAsPrimitiveType();
    const double lookupNs = double(timer.nsecsElapsed()) / lookups;

    constexpr int reloads = 20;
    timer.restart();
    for (int i = 0; i < reloads; ++i)
        provider->repopulate();
    const double reloadMs = double(timer.nsecsElapsed()) / reloads / 1e6;

    std::printf("parameters cached:          %d\n", count);
    std::printf("lookup by number:           %.0f ns (checksum %.0f)\n", lookupNs, sum);
    std::printf("full reload from SQLite:    %.2f ms (target < 20 ms)\n", reloadMs);
    return 0;
}
