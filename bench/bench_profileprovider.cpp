// Prints how long the profile provider takes to load 2,000 stored profiles at
// start-up (target: under 300 ms).

#include "core/pavriksettings.h"
#include "profile/profiledatabase.h"
#include "profile/profileprovider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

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

    double best = 1e9;
    int loaded = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        profile::ProfileProvider provider(
            QSharedPointer<profile::IProfilePersistentStorage>(new profile::ProfileDatabase));
        loaded = provider.profileCount();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    out << "profile provider start-up: " << loaded << " profiles in " << best << " ms (target < 300 ms)\n";
    return 0;
}
