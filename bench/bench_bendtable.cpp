// Prints how long the bend table takes to rebuild itself from the Pipeline
// (best and median of 30 runs) for a zigzag of 120 sequenced bends, shown in
// a table the size of the sequence tab's (target under 5 ms), and how long
// the table then takes to paint.
//
//   bench_bendtable

#include "animation/profilestate.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

#include <algorithm>

namespace {

// A zigzag of bends 30 mm apart, sequenced in point order.
QSharedPointer<profile::ProfileDescriptor> zigzag(int bends)
{
    QVector<QPointF> points;
    QVector<int> stepNrs;
    for (int i = 0; i < bends + 2; ++i)
        points.append(QPointF(30.0 * i, (i % 2) * 20.0));
    for (int i = 1; i <= bends; ++i)
        stepNrs.append(i);
    return testsupport::makeProfile(points, stepNrs);
}

struct Figures
{
    double best = 0.0;
    double median = 0.0;
};

Figures figuresOf(QVector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times.first(), times.at(times.size() / 2)};
}

} // namespace

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int c_bends = 120;
    constexpr int c_runs = 30;

    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(zigzag(c_bends));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    auto state = QSharedPointer<ProfileState>::create(pipeline);
    state->resetProfile();

    bend::BendTableView view(pipeline, state);
    view.resize(view.width(), 900);
    view.show();
    QApplication::processEvents();
    view.selectColumnForStepIndex(c_bends / 2);
    QApplication::processEvents();
    if (view.bendModel()->sizeOfData() != c_bends) {
        out << QStringLiteral("the table holds %1 bends, not %2").arg(view.bendModel()->sizeOfData()).arg(c_bends)
            << Qt::endl;
        return 1;
    }

    QVector<double> rebuild;
    QVector<double> paint;
    QPixmap canvas(view.size());
    for (int run = 0; run < c_runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        view.resetModel();
        rebuild.append(timer.nsecsElapsed() / 1e6);
        timer.restart();
        view.render(&canvas);
        paint.append(timer.nsecsElapsed() / 1e6);
    }
    const Figures rebuilt = figuresOf(rebuild);
    const Figures painted = figuresOf(paint);
    out << QStringLiteral("bend table rebuilt, %1 bends: best %2 ms, median %3 ms (target under 5 ms)")
               .arg(c_bends)
               .arg(rebuilt.best, 0, 'f', 2)
               .arg(rebuilt.median, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("bend table painted: best %1 ms, median %2 ms")
               .arg(painted.best, 0, 'f', 2)
               .arg(painted.median, 0, 'f', 2)
        << Qt::endl;
    return 0;
}
