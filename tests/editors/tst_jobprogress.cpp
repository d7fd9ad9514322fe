/*
 * Checks the eight yes/no answers that JobProgress::from() derives from a job flag, a step index,
 * a piece index and a pipeline. Each data row names a sample profile, pipelineOf() builds the
 * pipeline for it, and answers() writes the resulting flags as ones and zeros to compare with the
 * expected string. A mismatch therefore shows the whole record at once.
 */
#include "editors/jobprogress.h"

#include "material/material.h"
#include "process/pipeline.h"
#include "profile/profiledescriptor.h"
#include "testsupport/pipelinefixture.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

enum class Sample { ThreeBends, NoBends, TwoAndAHalfPieces };

// A zigzag of three bends sequenced 1, 2, 3; a flat sheet; the zigzag split
// into two and a half pluggable pieces.
std::shared_ptr<Pipeline> pipelineOf(Sample sample)
{
    auto pipeline = std::make_shared<Pipeline>(testsupport::pipelineProviders(testsupport::machine()));
    QSharedPointer<profile::ProfileDescriptor> profile;
    if (sample == Sample::NoBends) {
        profile = testsupport::makeProfile({{0, 0}, {100, 0}}, {});
    } else {
        const QVector<QPointF> points{{0, 0}, {30, 20}, {60, 0}, {90, 20}, {120, 0}};
        if (sample == Sample::ThreeBends) {
            profile = testsupport::makeProfile(points, {1, 2, 3});
        } else {
            profile = testsupport::makeProfile(points, {1, 2, 3}, ProfileType::NOT_TAPERED_PLUGGABLE);
            profile->setLength(1000.0);
            profile->setOverlap(100.0);
            // Follows from the other values: 2.5 pieces of 1000 less 1.5 overlaps of 100 make
            // 2350.
            profile->setTotalLength(2350.0);
            profile->setPieces(2.5);
        }
    }
    pipeline->setProfile(profile);
    auto material = QSharedPointer<Material>::create();
    material->setThickness(1.5);
    (void)pipeline->setMaterial(material);
    return pipeline;
}

} // namespace

class tst_JobProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void answers_data();
    void answers();
};

void tst_JobProgress::answers_data()
{
    // The sample travels as an int and needs no metatype of its own; answers() casts it back.
    QTest::addColumn<int>("sample");
    QTest::addColumn<bool>("jobRunning");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<int>("piece");
    // The eight answers in the record's order: first step, last step,
    // previous and next step sequenced, profile sequenced, first piece, last
    // piece, job running.
    QTest::addColumn<QString>("answers");

    const int three = int(Sample::ThreeBends);
    const int none = int(Sample::NoBends);
    const int split = int(Sample::TwoAndAHalfPieces);
    // Read with clamping, index -1 is the first step, whose number 1 has no
    // step below it.
    QTest::newRow("nothing selected") << three << false << -1 << 0 << "10011010";
    // Index 1 is step 2: neither first nor last, with sequenced steps on both sides, hence 0011 at
    // the front.
    QTest::newRow("middle step") << three << false << 1 << 0 << "00111010";
    QTest::newRow("last step") << three << false << 2 << 0 << "01101010";
    // Index 3 is past the three steps and is read as index 2, so the answers equal the row above.
    QTest::newRow("after the last step") << three << false << 3 << 0 << "01101010";
    // Piece 0 counts as the first piece only while a job runs; without a job that takes index -1,
    // as the split rows show. Starting the job therefore changes two answers, the sixth and the
    // eighth.
    QTest::newRow("middle step, job running") << three << true << 1 << 0 << "00111111";
    // Without steps the position is first and last at once, and nothing counts as sequenced.
    QTest::newRow("no bends") << none << false << 0 << 0 << "11000010";
    QTest::newRow("no bends, nothing selected") << none << false << -1 << 0 << "11000010";
    QTest::newRow("whole profile, no job") << split << false << 0 << -1 << "10011100";
    QTest::newRow("first piece, no job") << split << false << 0 << 0 << "10011000";
    QTest::newRow("first piece, job running") << split << true << 0 << 0 << "10011101";
    QTest::newRow("middle piece") << split << false << 0 << 1 << "10011000";
    // The half piece counts as a piece of its own: 2.5 pieces have the indexes 0 to 2.
    QTest::newRow("partial last piece") << split << false << 0 << 2 << "10011010";
}

void tst_JobProgress::answers()
{
    QFETCH(int, sample);
    QFETCH(bool, jobRunning);
    QFETCH(int, stepIndex);
    QFETCH(int, piece);
    QFETCH(QString, answers);

    const std::shared_ptr<Pipeline> pipeline = pipelineOf(Sample(sample));
    const JobProgress progress = JobProgress::from(jobRunning, stepIndex, piece, pipeline);
    // Must keep the order of the digits in answers_data().
    const bool flags[] = {progress.isFirstStep,       progress.isLastStep,   progress.isPreviousStepSequenced,
                          progress.isNextStepSequenced, progress.isProfileSequenced, progress.isFirstPiece,
                          progress.isLastPiece,       progress.isJobRunning};
    QString actual;
    for (bool flag : flags)
        actual += flag ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actual, answers);
}

// No widget is involved, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_JobProgress)
#include "tst_jobprogress.moc"
