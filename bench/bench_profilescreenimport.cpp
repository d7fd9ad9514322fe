// Prints how long the GUI thread is kept from its event loop at most while a
// profile screen imports 200 profile exchange files (read on the thread pool,
// stored on the GUI thread), and how long the whole batch takes.

#include "core/pavrikversions.h"
#include "dialogs/confirmationdialog.h"
#include "editors/profilebase.h"
#include "material/material.h"
#include "material/materialprovider.h"
#include "profile/profiledescriptor.h"
#include "profile/profileexporter.h"
#include "profile/profileprovider.h"

#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "testsupport/zigzagprofile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

class BenchScreen : public ProfileBase
{
public:
    explicit BenchScreen(ScreenContext &context)
        : ProfileBase(ScreenId::Easy, context)
    {
    }
    QString title() const override { return QStringLiteral("bench"); }

protected:
    void setLanguageResources() override {}
};

profile::ProfileDescriptor sampleProfile(int number, const Material &material)
{
    profile::ProfileDescriptor p =
        testsupport::zigzagProfile(QStringLiteral("Profile %1").arg(number), 24, 2000.0 + number);
    p.setMaterial(material.id(), material.thickness());
    return p;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    ConfirmationDialog::setAnswerProvider([](const QString &, const QStringList &) { return 0; });

    testsupport::ScreenFixture fixture;
    BenchScreen screen(fixture.context());
    const QSharedPointer<Material> stored = fixture.providers().materialProvider()->materials().first();

    constexpr int count = 200;
    const QString folder = fixture.path() + QStringLiteral("/files");
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        ProfileExporter exporter(sampleProfile(i, *stored), *stored, folder, PavrikVersions::Version_4_3);
        if (!exporter.doExport().isEmpty()) {
            out << "writing file " << i << " failed\n";
            return 1;
        }
        paths << QDir(folder).filePath(QStringLiteral("Profile %1.xml").arg(i));
    }
    const int before = fixture.providers().profileProvider()->profileCount();

    // A 1 ms ticker: the longest gap between two ticks is the longest time
    // the GUI thread did not turn its event loop.
    QElapsedTimer sinceTick;
    qint64 longestGapNs = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        longestGapNs = std::max(longestGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });

    QEventLoop loop;
    QObject::connect(&screen, &ProfileBase::importFinished, &loop, &QEventLoop::quit);
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start();
    QTimer::singleShot(0, &screen, [&]() { screen.importProfiles(paths, QUuid(), true); });
    loop.exec();
    ticker.stop();
    const double totalMs = total.nsecsElapsed() / 1e6;

    const int stored200 = fixture.providers().profileProvider()->profileCount() - before;
    out << "profile screen import: " << count << " files in " << totalMs << " ms, GUI thread blocked at most "
        << longestGapNs / 1e6 << " ms (target 50 ms), profiles stored " << stored200 << "\n";
    return stored200 == count ? 0 : 1;
}
