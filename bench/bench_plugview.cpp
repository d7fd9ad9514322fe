// The plug view's cost when the measure tab shows it or the operator flips
// its state: one reset and one paint of a profile of five pieces.

#include "animation/profilestate.h"
#include "editors/plugview.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"

#include "testsupport/pipelinefixture.h"
#include "timings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTextStream>

// Builds a pluggable U profile of five pieces, gives it to a pipeline, wraps that in a profile
// state and shows a view over the state. The loop then alternates one reset and one render, each
// timed on its own, so every paint follows a fresh reset. The window's first show is dealt with
// before the loop and stays out of the figures.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);

    // A U as the measure tab shows it, filling the tile as there.
    auto descriptor = testsupport::makeProfile({{0, -60}, {0, 0}, {120, 0}, {120, -60}}, {1, 2},
                                               ProfileType::NOT_TAPERED_PLUGGABLE);
    descriptor->setPieces(5);
    descriptor->setTotalLength(4600.0);
    descriptor->setOverlap(100.0);
    descriptor->setPlugFlow(PlugFlow::SECOND);
    descriptor->setPlugSide(PlugSide::FIRST);
    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    pipeline->setProfile(descriptor);
    auto state = QSharedPointer<ProfileState>::create(pipeline);
    state->resetProfile();

    PlugView view(state);
    view.resize(1030, 1080);
    view.show();
    QApplication::processEvents();
    // Made once, at the view's size, so no run pays for the allocation.
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);

    QVector<double> resets;
    QVector<double> paints;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        view.reset();
        resets.append(timer.nsecsElapsed() / 1e6);
        // Restarting here keeps the cost of storing the reset figure out of the paint.
        timer.restart();
        view.render(&image);
        paints.append(timer.nsecsElapsed() / 1e6);
    }
    const timings::Figures reset = timings::figuresOf(resets);
    const timings::Figures paint = timings::figuresOf(paints);
    // The last figure adds the two medians and is not a median of sums: medians of 1.20 and 2.30
    // ms print as 3.50 ms together.
    out << QStringLiteral("plug view, %1 pieces, %2 x %3: reset best %4 ms, median %5 ms; paint best %6 ms, "
                          "median %7 ms; together %8 ms (goal under 5 ms)")
               .arg(state->piecesCount())
               .arg(view.width())
               .arg(view.height())
               .arg(reset.best, 0, 'f', 2)
               .arg(reset.median, 0, 'f', 2)
               .arg(paint.best, 0, 'f', 2)
               .arg(paint.median, 0, 'f', 2)
               .arg(reset.median + paint.median, 0, 'f', 2)
        << Qt::endl;
    return 0;
}
