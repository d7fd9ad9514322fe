// Prints how long listing every material (from the provider's cache) and every
// tool with its contour (from the tool store) take on the built-in databases.
// Target: well under 10 ms each.

#include "core/pavriksettings.h"
#include "material/materialdatabase.h"
#include "material/materialprovider.h"
#include "tool/tooldatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Best of several runs in milliseconds, so one scheduling hiccup does not count.
double bestOf(int runs, const std::function<int()> &work, int &items)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        items = work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    PavrikSettings().setDatabaseDirectory(dir.path());

    QTextStream out(stdout);
    int items = 0;

    const auto provider = QSharedPointer<MaterialProvider>::create(
        QSharedPointer<IMaterialPersistentStorage>(new MaterialDatabase));
    const double materials = bestOf(20, [&provider]() {
        int count = 0;
        const auto all = provider->materials();
        for (const auto &m : all)
            count += provider->material(m->id()) ? 1 : 0;
        return count;
    }, items);
    out << "materials from the cache (list + lookup by id): " << items << " in " << materials << " ms\n";

    const double refill = bestOf(5, [&provider]() {
        provider->setLanguageResources();
        return provider->materials().size();
    }, items);
    out << "material cache refill from SQLite: " << items << " in " << refill << " ms\n";

    tool::ToolDatabase tools;
    const double allTools = bestOf(20, [&tools]() {
        int elements = 0;
        const auto all = tools.getTools();
        for (const auto &t : all)
            elements += t.getPointCount();
        return all.size() * 100000 + elements;
    }, items);
    out << "tools with contours: " << items / 100000 << " records, " << items % 100000 << " elements in "
        << allTools << " ms\n";

    const double oneTool = bestOf(20, [&tools]() { return tools.getTool(QStringLiteral("BWZ-STANDARD-10")).getPointCount(); }, items);
    out << "one tool by unique id: " << items << " elements in " << oneTool << " ms\n";
    return 0;
}
