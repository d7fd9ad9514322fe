// Figures of the data exchange with a full store: the export of 2,000
// profiles and 300 materials on a worker while the GUI thread keeps running
// (targets: under 10 s, no GUI-thread stall over 20 ms), and reopening the
// stores after an import (target: under 300 ms).

#include "appdata/applicationdataexporter.h"
#include "core/pavriksettings.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "parameter/parameterdatabase.h"
#include "parameter/parameterprovider.h"
#include "profile/dataproviders.h"
#include "profile/profiledatabase.h"
#include "profile/profileprovider.h"
#include "testsupport/testenvironment.h"
#include "tool/itoolpersistentstorage.h"
#include "tool/tooldatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QtConcurrent>

// Fills the stores in a temporary directory, then times two things on them. A first profile store,
// open only while it is being filled, writes the profiles; the providers then open stores of their
// own and top up the materials. The export runs on a pool thread while this thread stays in the
// event loop, where a timer records how late its ticks come, and the end of the export ends the
// loop. Only after that are the stores closed and opened again under a second clock.
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The stores below are constructed without a path, so the directory has to be in the settings
    // before the first of them exists.
    PavrikSettings().setDatabaseDirectory(dir.path());
    PavrikSettings().setLogfileDirectory(dir.path() + QStringLiteral("/log"));
    QTextStream out(stdout);

    constexpr int profileCount = 2000;
    constexpr int materialCount = 300;
    {
        // The inner block destroys this store before the providers construct another
        // ProfileDatabase on the same directory.
        profile::ProfileDatabase store(nullptr);
        const auto templates = store.getProfiles();
        for (int i = 0; i < profileCount; ++i) {
            // The copies take the existing profiles in turn: with 10 of them, number 23 is a copy
            // of the one at index 3. The fresh id makes each copy a profile of its own. They come
            // on top of what the store already held, so the report prints the store's count and
            // not 2,000.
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
    const DataProviders providers(new MaterialDatabase(nullptr), new profile::ProfileDatabase(nullptr),
                                  new tool::ToolDatabase(), new ParameterDatabase(nullptr), nullptr);
    const QVector<QSharedPointer<Material>> templates = providers.materialProvider()->materials();
    // Unlike the profiles, the count starts at the materials already there, so 300 is the total:
    // with 20 present, 280 are added.
    for (int i = templates.size(); i < materialCount; ++i) {
        // Copies the Material itself and not just the pointer; otherwise the setters below would
        // change the template that later rounds copy again.
        auto material = QSharedPointer<Material>::create(*templates.at(i % templates.size()));
        material->setId(QUuid::createUuid());
        material->setName(QStringLiteral("Material %1").arg(i));
        material->setDeletable(true);
        if (!providers.materialProvider()->save(material)) {
            out << "storing material " << i << " failed\n";
            return 1;
        }
    }

    const QString target = dir.path() + QStringLiteral("/stick");
    QDir().mkpath(target);
    // The GUI thread's longest wait between two ticks of a 5 ms timer while
    // the export runs on a worker.
    QElapsedTimer sinceTick;
    double longestStall = 0.0;
    QTimer ticker;
    ticker.setInterval(5);
    // The ticks are delivered by this thread's event loop, so anything that holds the thread up
    // makes the next one late. The gap includes the timer's own interval: gaps of 5, 5 and 23 ms
    // leave 23, and an undisturbed run still shows about 5.
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        longestStall = qMax(longestStall, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QFutureWatcher<QString> watcher;
    // Connected before setFuture(), so that the end of even a very short export is not missed. The
    // watcher reports through the event loop, so quit() is called once exec() is running.
    QObject::connect(&watcher, &QFutureWatcher<QString>::finished, &app, &QCoreApplication::quit);
    QElapsedTimer exportTime;
    exportTime.start();
    // Has to run before the ticker starts, because the first tick already reads it.
    sinceTick.start();
    ticker.start();
    // The lambda holds its own copies of the providers and the path, and the exporter is created,
    // used and destroyed on the worker thread.
    watcher.setFuture(QtConcurrent::run([providers, target]() {
        ApplicationDataExporter exporter(providers, target, {true, true, true, true, true, true},
                                         {"ParameterDb", "pavrik.ini", "logfile", "ToolDb", "MaterialDb",
                                          "ProfileDb"});
        return exporter.startExport();
    }));
    app.exec();
    const double exportMs = exportTime.nsecsElapsed() / 1e6;
    ticker.stop();
    out << "export of " << providers.profileProvider()->profileCount() << " profiles and "
        << providers.materialProvider()->materials().size() << " materials: " << exportMs
        << " ms (target < 10000 ms), longest GUI-thread stall " << longestStall << " ms (target < 20 ms)\n";
    // The export has finished by now, so result() does not wait. Line breaks become spaces to keep
    // the report on one line.
    out << "report: " << QString(watcher.result()).replace(QLatin1Char('\n'), QLatin1Char(' ')) << "\n";

    providers.toolProvider()->closeConnection();
    providers.materialProvider()->closeConnection();
    providers.profileProvider()->closeConnection();
    providers.parameterProvider()->closeConnection();
    // Started after the last close, so closing does not count towards the figure.
    QElapsedTimer reopen;
    reopen.start();
    providers.toolProvider()->openConnection();
    providers.materialProvider()->openConnection();
    providers.profileProvider()->openConnection();
    providers.parameterProvider()->openConnection();
    out << "reopening the stores with " << providers.profileProvider()->profileCount()
        << " profiles: " << reopen.nsecsElapsed() / 1e6 << " ms (target < 300 ms)\n";
    return 0;
}
