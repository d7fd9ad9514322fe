// The explorer grid's cost on the GUI thread when a folder is opened: 2,000
// profiles into the profile explorer's grid and 5,000 files into the file
// explorer's, each followed by the first paint of the visible tiles, and the
// deletion of the tiles a refill replaced. Goal: a fill under 300 ms.

#include "core/globals.h"
#include "explorer/exploreritemgrid.h"
#include "profile/profiledescriptor.h"

#include "testsupport/testenvironment.h"
#include "timings.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <functional>

namespace {

using Profile = QSharedPointer<profile::ProfileDescriptor>;

// Drawings of the graphic screen and tables of the easy screen, as a
// folder of a working machine holds them.
QVector<Profile> profiles(int count)
{
    QVector<Profile> result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto profile = Profile::create();
        profile->setId(QUuid::createUuid());
        profile->setName(QStringLiteral("Profile %1 with a name of ordinary length").arg(i));
        profile->setFolderId(QUuid::createUuid());
        profile->setType(ProfileType(1 + i % 5));
        profile->setCreator(i % 3 ? profile::ProfileDescriptor::GRAPHIC_MODE : profile::ProfileDescriptor::EASY_MODE);
        const double leg = 20.0 + i % 50;
        const QVector<QPointF> outline{{0, leg}, {0, 0}, {120, 0}, {120, leg}, {140, leg}};
        for (const QPointF &point : outline)
            profile->appendPoint(profile::ProfilePoint(point.x(), point.y()), TaperedPointSet::MAIN, 0);
        result.append(profile);
    }
    return result;
}

QStringList files(int count)
{
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("/media/operator/USB-STICK/export/profile_%1.xml").arg(i, 5, 10, QLatin1Char('0'));
    return result;
}

struct Figures
{
    timings::Figures fill;
    timings::Figures paint;
    timings::Figures deletion;
};

// Each run refills the shown grid; the tiles of the run before go with the
// deferred deletions that follow it.
Figures measure(ExplorerItemGrid &grid, const std::function<void()> &fill)
{
    QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
    QVector<double> fills;
    QVector<double> paints;
    QVector<double> deletions;
    for (int run = 0; run < 7; ++run) {
        fills.append(timings::timed(fill));
        paints.append(timings::timed([&] {
            QPainter painter(&image);
            grid.render(&painter);
        }));
        deletions.append(
            timings::timed([] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }));
    }
    // The first run had nothing to delete.
    deletions.removeFirst();
    return {timings::figuresOf(fills), timings::figuresOf(paints), timings::figuresOf(deletions)};
}

void report(QTextStream &out, const QString &what, const Figures &figures)
{
    out << QStringLiteral("%1: fill best %2 ms, median %3 ms (goal under 300 ms); first paint median %4 ms; "
                          "deleting the replaced tiles median %5 ms")
               .arg(what)
               .arg(figures.fill.best, 0, 'f', 1)
               .arg(figures.fill.median, 0, 'f', 1)
               .arg(figures.paint.median, 0, 'f', 1)
               .arg(figures.deletion.median, 0, 'f', 1)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    out << QStringLiteral("GUI-thread CPU time, 7 runs each:") << Qt::endl;

    const QVector<Profile> manyProfiles = profiles(2000);
    ExplorerItemGrid profileGrid(Globals::OPEN_PROFILE, QString());
    profileGrid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    profileGrid.resize(1400, 900);
    profileGrid.show();
    QApplication::processEvents();
    report(out, QStringLiteral("2000 profiles"), measure(profileGrid, [&] { profileGrid.setProfiles(manyProfiles); }));
    profileGrid.hide();

    const QStringList manyFiles = files(5000);
    ExplorerItemGrid fileGrid(Globals::IMPORT_PROFILES, QStringLiteral(".xml"));
    fileGrid.setSelectionMode(ExplorerItemGrid::MultiSelection);
    fileGrid.resize(1400, 900);
    fileGrid.show();
    QApplication::processEvents();
    report(out, QStringLiteral("5000 files"), measure(fileGrid, [&] { fileGrid.setFiles(manyFiles); }));
    return 0;
}
