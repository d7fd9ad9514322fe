/*
 * Drives a JobNode through its setters and mode switches and reads the outcome from signal spies,
 * whose recorded jobs are reduced to their process names for comparison. The node keeps a job per
 * mode: setMode picks which one the getters and setters work on, and with no mode the setters for
 * single values have no effect. A change is announced on a signal for the mode and on the general
 * jobChanged. The last test turns to JobModel, which holds jobs keyed by name.
 */
#include "core/globals.h"
#include "job/jobmodel.h"
#include "job/jobnode.h"
#include "machine/processnodes.h"
#include "process/processcontainer.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

using job::JobNode;
using process::ProcessContainer;

namespace {

ProcessContainer named(const QString &name, double length = 0.0)
{
    ProcessContainer job;
    job.setProcessName(name);
    job.setLength(length);
    return job;
}

QStringList names(const QSignalSpy &spy)
{
    QStringList result;
    for (const QVariantList &arguments : spy)
        result << arguments.at(0).value<ProcessContainer>().getProcessName();
    return result;
}

} // namespace

class tst_JobNode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void withoutModeNothingIsSet();
    void modeSelectsTheJob();
    void settersChangeTheJobOfTheMode();
    void processWideNodeIsOne();
    void modelKeepsOneRowPerName();
};

void tst_JobNode::withoutModeNothingIsSet()
{
    JobNode node;
    QSignalSpy changed(&node, &JobNode::jobChanged);
    QSignalSpy bend(&node, &JobNode::jobChanged_bend);
    QVERIFY(!node.material());
    QCOMPARE(node.getJobPrecut(), 0.0);
    QCOMPARE(node.getJobLength(), 0.0);
    // Without a mode there is no job to write to, so these three setters leave the node silent.
    node.setJobLength(1000);
    node.setJobPrecut(100, 30);
    node.setMaterial(QSharedPointer<Material>::create());
    QCOMPARE(changed.count(), 0);
    // Setting a job is still announced.
    node.setJob(named(QStringLiteral("Gutter")));
    QCOMPARE(names(changed), QStringList{QStringLiteral("Gutter")});
    node.setJob();
    QCOMPARE(names(changed).last(), QString());
    QCOMPARE(bend.count(), 0);
    QSignalSpy preview(&node, &JobNode::jobPreview);
    node.setJobPreview(named(QStringLiteral("Eaves")));
    QCOMPARE(names(preview), QStringList{QStringLiteral("Eaves")});
    node.setJob();
    QCOMPARE(names(changed).last(), QString());
}

void tst_JobNode::modeSelectsTheJob()
{
    JobNode node;
    node.setMode(Globals::EM_BEND);
    node.setJob(named(QStringLiteral("Gutter"), 1000));
    // The spies start after the bend job is set, so they record just the switches that follow.
    QSignalSpy changed(&node, &JobNode::jobChanged);
    QSignalSpy shear(&node, &JobNode::jobChanged_shear);
    // The shear job was never set, so the switch announces an empty one on both signals.
    node.setMode(Globals::EM_SHEAR);
    QCOMPARE(names(shear), QStringList{QString()});
    QCOMPARE(node.getJobLength(), 0.0);
    node.setMode(Globals::EM_BEND);
    // The bend job was kept.
    QCOMPARE(names(changed), QStringList({QString(), QStringLiteral("Gutter")}));
    QCOMPARE(node.getJobLength(), 1000.0);
    // Leaving for no mode announces nothing, so the count stays at the two switches above.
    node.setMode(Globals::EM_NONE);
    QCOMPARE(changed.count(), 2);
}

void tst_JobNode::settersChangeTheJobOfTheMode()
{
    JobNode node;
    node.setMode(Globals::EM_BEND);
    QStringList order;
    // The signal for the mode has to arrive before the general one; both handlers write to the
    // same list to make the order visible.
    connect(&node, &JobNode::jobChanged_bend, this, [&order] { order << QStringLiteral("bend"); });
    connect(&node, &JobNode::jobChanged, this, [&order] { order << QStringLiteral("job"); });
    QSignalSpy changed(&node, &JobNode::jobChanged);

    node.setJobPrecut(100, 30);
    QCOMPARE(order, QStringList({"bend", "job"}));
    const auto job = changed.last().at(0).value<ProcessContainer>();
    QCOMPARE(job.getPrecut(), 100.0);
    // The second argument is subtracted to get the remaining precut: 100 - 30 = 70.
    QCOMPARE(job.getPrecutRemaining(), 70.0);
    QCOMPARE(node.getJobPrecut(), 100.0);

    auto sheet = QSharedPointer<Material>::create();
    sheet->setThickness(1.5);
    node.setMaterial(sheet);
    QCOMPARE(node.material(), sheet);
    node.setJobCoating(Coating::TOP);
    node.setJobAngleCorrection(0.7);
    node.setJobProfileType(ProfileType::TAPERED_NOT_PLUGGABLE);
    node.setJobLength(2000);
    // Every setter announces, changed or not.
    node.setJobLength(2000);
    // Seven calls in this test: precut, material, coating, angle correction, profile type and the
    // length twice.
    QCOMPARE(changed.count(), 7);
    const auto last = changed.last().at(0).value<ProcessContainer>();
    QCOMPARE(last.getCoating(), Coating::TOP);
    QCOMPARE(last.getCorrectionAngleProfile(), 0.7);
    QCOMPARE(last.getType(), ProfileType::TAPERED_NOT_PLUGGABLE);
    QCOMPARE(last.getLength(), 2000.0);
}

void tst_JobNode::processWideNodeIsOne()
{
    JobNode *node = machine::jobNode();
    QVERIFY(node);
    QCOMPARE(machine::jobNode(), node);
}

void tst_JobNode::modelKeepsOneRowPerName()
{
    job::JobModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append(named(QStringLiteral("Gutter"), 1000));
    model.append(named(QStringLiteral("Eaves"), 500));
    // The name is the key: a second Gutter replaces the first in place. Row 0 stays Gutter but now
    // has length 2000, and rowsInserted fired twice for three appends.
    model.append(named(QStringLiteral("Gutter"), 2000));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Gutter"));
    QCOMPARE(model.data(model.index(1), Qt::EditRole).toString(), QStringLiteral("Eaves"));
    QVERIFY(!model.data(model.index(0), Qt::ToolTipRole).isValid());
    QVERIFY(!model.data(model.index(5), Qt::DisplayRole).isValid());
    QCOMPARE(model.getItem(model.index(0)).getLength(), 2000.0);
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(tst_JobNode)
#include "tst_jobnode.moc"
