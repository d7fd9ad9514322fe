// Prints how much GUI-thread time the sequence tab spends on one report of
// the controller while its job runs (best and median over the steps of a
// zigzag of 20 sequenced bends, several passes): the tab follows the step,
// its 2D views, side menu and bend table move along and repaint. Target
// under 4 ms.
//
//   bench_sequencetab

#include "core/globals.h"
#include "core/settingsservice.h"
#include "dialogs/confirmationdialog.h"
#include "editors/bendmodel.h"
#include "editors/bendtableview.h"
#include "editors/graphicsequence.h"
#include "job/jobnode.h"
#include "job/jobprocess.h"
#include "machine/machinenodebase.h"
#include "machine/machinenodefactory.h"
#include "material/material.h"
#include "process/pipeline.h"
#include "process/processcontainer.h"
#include "screens/screencontext.h"
#include "sequencedzigzag.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

int main(int argc, char *argv[])
{
    testsupport::isolateProgram();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Notes about the table's values are answered "Start", as an operator
    // who runs the job would.
    QStringList notes;
    ConfirmationDialog::setAnswerProvider([&notes](const QString &text, const QStringList &) {
        notes.append(text);
        return ConfirmationDialog::FirstAccept;
    });
    constexpr int c_bends = 20;
    constexpr int c_passes = 5;

    const DataProviders providers = testsupport::pipelineProviders(testsupport::machine());
    auto pipeline = std::make_shared<Pipeline>(providers);
    pipeline->setProfile(bench::sequencedZigzag(c_bends));
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    // The node the program makes where no controller answers: the simulator.
    const std::unique_ptr<machine::MachineNodeBase> node = machine::createMachineNode(machine::MachineSettings());
    job::JobNode jobNode;
    jobNode.setMode(Globals::EM_BEND);
    jobNode.setJob(process::ProcessContainer(*pipeline->profile()));
    jobNode.setMaterial(material);

    SettingsService settings;
    ScreenContext context(providers, settings, *node, jobNode);
    GraphicSequence tab(context, pipeline, nullptr);
    tab.resize(1920, 1000);
    tab.show();
    tab.resetProfile();
    tab.updateLimits();
    // The seeded machine names no back-gauge maximum for the table, which
    // would hold every bend out of range.
    tab.bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_LEFT, 5.9, 750.0);
    tab.bendTable()->setLimitValues(bend::BendModel::BG_DEPTH_RIGHT, 5.9, 750.0);
    QApplication::processEvents();
    if (!tab.startJob()) {
        out << QStringLiteral("the job did not start: %1").arg(notes.join(QStringLiteral(" / "))) << Qt::endl;
        return 1;
    }
    QApplication::processEvents();

    QVector<double> times;
    for (int pass = 0; pass < c_passes; ++pass) {
        for (int task = 1; task < c_bends; ++task) {
            QElapsedTimer timer;
            timer.start();
            emit tab.jobProcess()->bendingStepUpdated(task);
            QApplication::processEvents();
            times.append(timer.nsecsElapsed() / 1e6);
        }
        emit tab.jobProcess()->jobFinished();
        QApplication::processEvents();
    }
    if (tab.currentStepIndex() != 0 || !tab.isJobRunning()) {
        out << QStringLiteral("the job did not start anew") << Qt::endl;
        return 1;
    }
    std::sort(times.begin(), times.end());
    out << QStringLiteral("controller report handled by the sequence tab: best %1 ms, median %2 ms, worst %3 ms "
                          "(target under 4 ms)")
               .arg(times.first(), 0, 'f', 2)
               .arg(times.at(times.size() / 2), 0, 'f', 2)
               .arg(times.last(), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
