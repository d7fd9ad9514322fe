// Prints how long the process table takes to write 30 steps into its model
// (target under 2 ms) and to paint all 30 rows of its 17 columns in a view
// (target under 8 ms), best and median of 50 runs, with the model's settings
// read from the context's settings service.
//
//   bench_processtable

#include "core/pavriksettings.h"
#include "core/settingsservice.h"
#include "modes/processdelegate.h"
#include "modes/processheaderview.h"
#include "modes/processmodel.h"
#include "screens/screencontext.h"
#include "testsupport/screenfixture.h"
#include "testsupport/testenvironment.h"
#include "timings.h"
#include "widgets/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTextStream>

namespace {

using process::ProcessElement;
using PT = process::ProcessTable;

// 30 steps; the variant shifts every value so that each write changes
// cells.
QList<ProcessElement> steps(int variant)
{
    // The variant moves only the measured values. The step number, the choices taken from i, the
    // zeros and the trailing 5.0 are the same in both variants.
    QList<ProcessElement> list;
    for (int i = 1; i <= 30; ++i) {
        // True for steps 5, 10, 15, 20, 25 and 30. These rows carry 0.0 where the others have 90 +
        // variant, and 2 + variant where the others have 0.0.
        const bool hem = i % 5 == 0;
        // Step 5 with variant 1 gets 151.0 twice (100 + 50 + 1), then 0.0, 21.0 and 3.0. Step 7
        // with variant 0 gets 170.0 twice, 90.0, 20.0 and 0.0, with automatic stamping and a count
        // of 3.
        list.append(ProcessElement(i, Instruction(i % 4), PowerMode(i % 2), i % 3 == 0,
                                   i % 7 == 0 ? Stamping::AUTOMATIC : Stamping::NO, i % 7 == 0 ? 3 : 0, false,
                                   100.0 + 10 * i + variant, 100.0 + 10 * i + variant, hem ? 0.0 : 90.0 + variant,
                                   20.0 + variant, hem ? 2.0 + variant : 0.0, 5.0, BackgaugeUnderTable::OFF, 0.0,
                                   0.0));
    }
    return list;
}

} // namespace

// Sets up model, delegate, header and view once, then in each run writes a full list into the
// model and renders the view into a pixmap. The write and the paint are timed apart, with the
// events between them in neither figure.
int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    constexpr int c_runs = 50;

    testsupport::ScreenFixture fixture(testsupport::ScreenFixture::Stores::None);
    fixture.settings().set(&PavrikSettings::setControlType, 1);
    fixture.settings().set(&PavrikSettings::setHemInOneLineEnabled, true);

    QWidget host;
    process::ProcessModel model(fixture.context());
    model.init(ProcessElement());
    for (int column = 0; column < PT::c_columnCount; ++column)
        model.setEditableFlag(PT::asEnum(column), true);
    model.setLimitValues(PT::IDX_BACKGAUGE, 5.9, 400.0);
    // The view does not take ownership of a delegate set on it, so the host is made its parent.
    // The host deletes the view and the delegate when main ends, after the model, which is
    // declared later and so goes first.
    auto *delegate = new process::ProcessDelegate(false, &host);
    delegate->setHighlightCurrentRow(true);
    delegate->setCurrentRow(3);
    auto *view = new QTableView(&host);
    view->setStyleSheet(Style::CSS_PROCESSTABLE);
    view->setHorizontalHeader(new process::ProcessHeaderView(fixture.context(), Qt::Horizontal, view));
    view->setModel(&model);
    view->setItemDelegate(delegate);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(Style::ROW_HEIGHT_PROCESSTABLE);
    view->horizontalHeader()->setFixedHeight(Style::ROW_HEIGHT_PROCESSTABLE_HEADER);
    for (int column = 0; column < PT::c_columnCount; ++column)
        view->setColumnWidth(column, 110);
    // Every row and column in view.
    const QSize whole(PT::c_columnCount * 110 + 4, 30 * Style::ROW_HEIGHT_PROCESSTABLE
                                                       + Style::ROW_HEIGHT_PROCESSTABLE_HEADER + 4);
    // A table view paints only the cells inside its viewport, so a smaller size would time fewer
    // than the 510 cells. The width comes to 17 * 110 + 4 = 1874 pixels.
    view->setGeometry(QRect(QPoint(), whole));
    host.resize(whole);
    host.show();
    // Handles the events of the first show now, so that they do not fall into the first run.
    QApplication::processEvents();

    QVector<double> updates;
    QVector<double> paints;
    QPixmap canvas(view->size());
    for (int run = 0; run < c_runs; ++run) {
        // Built before the timer starts. Runs alternate between variants 0 and 1, so row 1 goes
        // from 110.0 to 111.0 and back; writing the same list twice would leave the model nothing
        // to change.
        const QList<ProcessElement> list = steps(run % 2);
        QElapsedTimer timer;
        timer.start();
        model.update(list);
        updates.append(timer.nsecsElapsed() / 1e6);
        // Events that the write has posted are handled here, after its time is taken and before
        // the paint's clock starts.
        QApplication::processEvents();
        timer.restart();
        view->render(&canvas);
        paints.append(timer.nsecsElapsed() / 1e6);
    }
    const timings::Figures updated = timings::figuresOf(updates);
    const timings::Figures painted = timings::figuresOf(paints);
    out << QStringLiteral("process table model updated from 30 steps: best %1 ms, median %2 ms (target under 2 ms)")
               .arg(updated.best, 0, 'f', 2)
               .arg(updated.median, 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("process table painted, 30 x 17 cells: best %1 ms, median %2 ms (target under 8 ms)")
               .arg(painted.best, 0, 'f', 2)
               .arg(painted.median, 0, 'f', 2)
        << Qt::endl;
    return 0;
}
