// Prints how long the tools page takes to refill its six lists for the
// machine type (setTools) from a tool store of about 500 tools, most of them
// clamping-beam tools of one system, with a tool chosen on every beam.
// Target: under 50 ms.

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "job/jobnode.h"
#include "machine/machinenodebase.h"
#include "profile/dataproviders.h"
#include "screens/screencontext.h"
#include "service/paramstools.h"
#include "testsupport/builtintools.h"
#include "testsupport/seededparameters.h"
#include "testsupport/testenvironment.h"
#include "tool/tooldatabase.h"
#include "timings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int c_toolCount = 500;
constexpr int c_runs = 15;

bool writeClampingTool(const QString &path, int number)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("<?xml version=\"1.0\"?><DXF><HEADER ID=\"B-%1\" Type=\"Upperbeamtool\" "
                              "System=\"Standard\" Model=\"\" Adjustment=\"\" Kinematics=\"\" Width=\"20\" "
                              "Height=\"%2\" Angle=\"%3\" Radius=\"1\" X-Offset=\"0\" Y-Offset=\"0\"/>"
                              "<DXF-POLYGON-POINT-COLLECTION><POINTS><POINT x=\"0\" y=\"0\"/>"
                              "<POINT x=\"20\" y=\"0\"/><POINT x=\"10\" y=\"%2\"/></POINTS>"
                              "</DXF-POLYGON-POINT-COLLECTION></DXF>")
                       .arg(number)
                       .arg(40 + number % 200)
                       .arg(90 + number % 90)
                       .toUtf8());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    {
        PavrikSettings settings;
        settings.setDatabaseDirectory(folder.path());
        settings.setConfigDone(false);
        testsupport::chooseBuiltInKorTools(settings);
        settings.sync();
    }
    auto *tools = new tool::ToolDatabase;
    const int builtIn = tools->getTools().size();
    for (int number = builtIn; number < c_toolCount; ++number) {
        const QString path = folder.filePath(QStringLiteral("B-%1.xml").arg(number));
        if (writeClampingTool(path, number))
            tools->importFromResource(path);
    }
    const int stored = tools->getTools().size();
    DataProviders providers(nullptr, nullptr, tools,
                            new testsupport::SeededParameters({{904, 8}, {101, 0}, {102, 135}, {325, 0}}), nullptr);

    SettingsService settingsService;
    machine::MachineNodeBase machine;
    job::JobNode jobs;
    ScreenContext context(providers, settingsService, machine, jobs);
    ParamsTools page(context);
    page.resize(1500, 900);
    page.show();
    QVector<double> runs;
    for (int run = 0; run < c_runs; ++run)
        runs << timings::timed([&page]() { page.setTools(); });
    const timings::Figures figures = timings::figuresOf(runs);
    QTextStream(stdout) << "setTools with " << stored << " tools in the store: best " << figures.best
                        << " ms, median " << figures.median << " ms (goal: under 50 ms)\n";
    return 0;
}
