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
#include "sequencedzigzag.h"
#include "timings.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>

// Sets up a Pipeline with a bent profile and a material, puts a ProfileState and the bend table's
// view on top of it, and then times the view alone. Setup, first layout and first paint are over
// before the clock starts. Each run rebuilds the model and then paints the view into a pixmap, and
// the two times are collected apart.
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int c_bends = 120;
    constexpr int c_runs = 30;

    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(bench::sequencedZigzag(c_bends));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    auto state = QSharedPointer<ProfileState>::create(pipeline);
    // Done before the view is built, so the table starts from a state that already follows the
    // profile and material set above.
    state->resetProfile();

    bend::BendTableView view(pipeline, state);
    view.resize(view.width(), 900);
    view.show();
    // Handles the events that showing the view has queued, so that their cost does not fall into
    // the first timed run.
    QApplication::processEvents();
    // Selects the step in the middle, 60 of 120, so the table is measured with a selection far
    // from either end.
    view.selectColumnForStepIndex(c_bends / 2);
    QApplication::processEvents();
    // A table with fewer bends would rebuild faster and make the figures meaningless, so the
    // program stops with an error instead.
    if (view.bendModel()->sizeOfData() != c_bends) {
        out << QStringLiteral("the table holds %1 bends, not %2").arg(view.bendModel()->sizeOfData()).arg(c_bends)
            << Qt::endl;
        return 1;
    }

    QVector<double> rebuild;
    QVector<double> paint;
    // Allocated once, outside the loop, so that the paint figure holds no allocation of the
    // canvas.
    QPixmap canvas(view.size());
    for (int run = 0; run < c_runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        view.resetModel();
        rebuild.append(timer.nsecsElapsed() / 1e6);
        // Restarted after the append, so the paint time contains neither the rebuild nor the
        // bookkeeping.
        timer.restart();
        // render() paints synchronously into the pixmap, so the time is complete when it returns,
        // without a trip through the event loop.
        view.render(&canvas);
        paint.append(timer.nsecsElapsed() / 1e6);
    }
    const timings::Figures rebuilt = timings::figuresOf(rebuild);
    const timings::Figures painted = timings::figuresOf(paint);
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
