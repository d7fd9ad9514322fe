// GUI-thread time of the file explorer's folder model: the drive watcher's
// poll runs every two seconds for as long as an explorer lives and must stay
// under a millisecond without waiting on any volume; expanding a folder reads
// its subfolders one level ahead.

#include "explorer/filesystemmodel.h"

#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

namespace {

void makeFiles(const QString &folder, int count)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/file_%2.xml").arg(folder).arg(i, 5, 10, QLatin1Char('0')));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
}

bool waitReady(const FileSystemModel &model)
{
    for (int i = 0; i < 60000 && model.isLoading(); ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return !model.isLoading();
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    // The watcher's tick on this machine's own mount table: the usual one,
    // where nothing changed, and one that finds a change and sorts.
    const QStringList table = mountPoints();
    QVector<double> ticks;
    QVector<double> changes;
    int unchanged = 0;
    for (int run = 0; run < 2000; ++run) {
        ticks.append(timings::timed([&table, &unchanged] { unchanged += mountPoints() == table; }));
        changes.append(timings::timed([] { WindowsDriveWatcher::drives(); }));
    }
    const timings::Figures tick = timings::figuresOf(ticks);
    const timings::Figures change = timings::figuresOf(changes);
    out << "drive watcher tick, nothing changed (" << table.size() << " mounts, " << unchanged
        << " of 2000 equal): best " << tick.best << " ms, median " << tick.median << " ms (goal under 1 ms)\n";
    out << "drive watcher tick that finds a change: best " << change.best << " ms, median " << change.median
        << " ms\n";

    // A volume with a folder of 5,000 files and one of 20,000 subfolders'
    // worth of entries: what expanding them costs the GUI thread.
    QTemporaryDir dir;
    const QString stick = dir.filePath(QStringLiteral("STICK"));
    makeFiles(stick + QStringLiteral("/many"), 5000);
    for (int i = 0; i < 2000; ++i)
        QDir().mkpath(QStringLiteral("%1/wide/folder_%2").arg(stick).arg(i, 5, 10, QLatin1Char('0')));
    setVolumeSource({[stick] { return QStringList{stick}; },
                     [stick] { return QVector<MountedVolume>{{stick, QString(), true, true}}; }});
    PavrikSettings().setConfigNetworkMountPoint(QString());

    QVector<double> expands;
    QVector<double> fileLists;
    for (int run = 0; run < 5; ++run) {
        FileSystemModel model;
        if (!waitReady(model)) {
            out << "the scan did not end\n";
            return 1;
        }
        const QModelIndex root = model.index(0, 0);
        expands.append(timings::timed([&] { model.fetchMore(root); }));
        QModelIndex many;
        for (int row = 0; row < model.rowCount(root); ++row) {
            if (model.index(row, 0, root).data().toString() == QLatin1String("many"))
                many = model.index(row, 0, root);
        }
        fileLists.append(timings::timed([&] {
            const QStringList files = many.data(FileSystemModel::FilePathsRole).toStringList();
            Q_UNUSED(files)
        }));
    }
    const timings::Figures expand = timings::figuresOf(expands);
    const timings::Figures fileList = timings::figuresOf(fileLists);
    out << "expanding a volume with 5,000 files and 2,000 subfolders one level ahead: best " << expand.best
        << " ms, median " << expand.median << " ms\n";
    out << "the file list of 5,000 files from the model: best " << fileList.best << " ms, median "
        << fileList.median << " ms\n";
    return 0;
}
