// Prints how long importing 1,000 profile exchange files takes on one thread
// and with one task per file on the global thread pool, and the speed-up.

#include "core/pavrikversions.h"
#include "material/material.h"
#include "profile/profileexporter.h"
#include "profile/profileimporter.h"
#include "testsupport/zigzagprofile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>

namespace {

// Writes sample profiles as exchange files into a temporary folder, then imports the same list of
// paths twice, first in a plain loop and then through a parallel map on the global pool. Both
// passes go through importOne, so they differ only in how the calls are spread over threads.
// Failures of both passes are added up and decide the exit code.
profile::ProfileDescriptor sampleProfile(int number)
{
    return testsupport::zigzagProfile(QStringLiteral("Profile %1").arg(number), 24, 2000.0 + number);
}

Material sampleMaterial()
{
    Material material;
    material.setId(QUuid::createUuid());
    material.setType(QUuid::createUuid(), QStringLiteral("St37"), 1.0);
    material.setThickness(1.0);
    return material;
}

// Each call has its own importer, so parallel calls share none. An empty error text counts as
// success.
bool importOne(const QString &path)
{
    ProfileImporter importer(path, QUuid(), true);
    return importer.doImport().error.isEmpty();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    QTextStream out(stdout);

    constexpr int count = 1000;
    const Material material = sampleMaterial();
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        ProfileExporter exporter(sampleProfile(i), material, dir.path(), PavrikVersions::Version_4_3);
        if (!exporter.doExport().isEmpty()) {
            out << "writing file " << i << " failed\n";
            return 1;
        }
        // The path is put together from the profile's name, not taken from the exporter. If the
        // exporter named its files differently, the imports would fail and be counted.
        paths.append(QDir(dir.path()).filePath(QStringLiteral("Profile %1.xml").arg(i)));
    }

    QElapsedTimer timer;
    timer.start();
    int failures = 0;
    for (const QString &path : paths)
        failures += importOne(path) ? 0 : 1;
    const double serialMs = timer.nsecsElapsed() / 1e6;

    // Several pool threads may add to this at once; a plain int could lose counts.
    std::atomic<int> poolFailures{0};
    timer.restart();
    // Returns only when every path has been handled, so the time and the count read afterwards are
    // complete.
    QtConcurrent::blockingMap(paths, [&poolFailures](const QString &path) {
        if (!importOne(path))
            ++poolFailures;
    });
    const double poolMs = timer.nsecsElapsed() / 1e6;

    out << "profile import: " << count << " files, one thread " << serialMs << " ms, "
        << QThreadPool::globalInstance()->maxThreadCount() << " threads " << poolMs << " ms, speed-up "
        << serialMs / poolMs << "x, failures " << failures + poolFailures << "\n";
    // A file that fails in both passes counts twice, which does not matter for the test against
    // zero.
    return failures + poolFailures == 0 ? 0 : 1;
}
