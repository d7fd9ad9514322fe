// Prints how long the profile provider takes to start over 2,000 stored
// profiles: opening the application's store (schema and standard-profile
// check) and filling the cache (target: under 100 ms on a quiet machine).

#include "core/pavriksettings.h"
#include "profile/profiledatabase.h"
#include "profile/profileprovider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    PavrikSettings().setDatabaseDirectory(dir.path());
    QTextStream out(stdout);

    constexpr int count = 2000;
    {
        profile::ProfileDatabase store;
        const auto templates = store.getProfiles();
        for (int i = 0; i < count; ++i) {
            profile::ProfileDescriptor p = templates.at(i % templates.size());
            p.setId(QUuid::createUuid());
            p.setName(QStringLiteral("Profile %1").arg(i));
            p.setFolderId(profile::ProfileDatabase::_myProfilesFolderId);
            p.setReadOnly(false);
            if (!store.setProfile(p)) {
                out << "storing profile " << i << " failed\n";
                return 1;
            }
        }
    }

    // The machine is shared; the median of several starts says more than
    // one start, the best shows what a quiet machine would see, and the
    // processor time what the start costs whatever else runs.
    constexpr int runs = 9;
    std::vector<double> times;
    std::vector<double> cpuTimes;
    int loaded = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t cpuStart = std::clock();
        profile::ProfileProvider provider(
            QSharedPointer<profile::IProfilePersistentStorage>(new profile::ProfileDatabase));
        loaded = provider.profileCount();
        cpuTimes.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    out << "profile provider start-up: " << loaded << " profiles, median " << times[runs / 2] << " ms (processor "
        << cpuTimes[runs / 2] << " ms), best " << times.front() << " ms of " << runs
        << " starts (target < 100 ms)\n";
    return 0;
}
