#include "material/material.h"
#include "material/materialprovider.h"
#include "process/pipeline.h"
#include "profile/profileimporter.h"
#include "testsupport/goldencase.h"
#include "testsupport/pipelinestore.h"
#include "testsupport/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Golden sequences: each folder under golden/ holds a profile exchange file
// and the steps derived from it by hand (golden/README.md tells the rules of
// the derivations and how to add a case). The file is imported into a real
// profile database, loaded into a Pipeline through the profile provider and
// computed; every step of every piece is compared with its row of the table,
// lengths to 1e-3 mm.

namespace {

// Imports the exchange file into the store as the profile screens do: the
// importer reads it into My Profiles, the store's material stands in for the
// one that came with it (the calculation reads only its thickness, which
// must match), and the profile provider stores it.
QUuid importProfile(const testsupport::PipelineStore &store, const QString &path, QString &error)
{
    ProfileImporter importer(path, store.myProfilesFolder(), true);
    const ProfileImporter::ImportResult result = importer.doImport();
    if (!result.error.isEmpty()) {
        error = result.error;
        return QUuid();
    }
    const QSharedPointer<Material> material = store.providers().materialProvider()->material(store.materialId());
    if (!material || !result.material || !qFuzzyCompare(result.material->thickness(), material->thickness())) {
        error = QStringLiteral("%1: the profile's material is not %2 mm thick like the test store's")
                    .arg(path)
                    .arg(store.MaterialThickness);
        return QUuid();
    }
    result.profile->setMaterial(material->id(), material->thickness());
    const QUuid id = store.store(result.profile);
    if (id.isNull())
        error = QStringLiteral("%1: the imported profile could not be stored").arg(path);
    return id;
}

// The pieces a table lists, in the order of their first row.
QVector<int> piecesOf(const QVector<testsupport::GoldenStep> &steps)
{
    QVector<int> pieces;
    for (const testsupport::GoldenStep &step : steps) {
        if (!pieces.contains(step.piece))
            pieces.append(step.piece);
    }
    return pieces;
}

// Every difference between the computed steps and the table, one line each,
// naming the table line, the piece, the step and the field. The computed
// steps of the pieces the table lists are added to computed.
QStringList differences(const Pipeline &pipeline, const testsupport::GoldenCase &golden,
                        QVector<testsupport::GoldenStep> &computed)
{
    using testsupport::GoldenStep;
    QStringList found;
    const QString table = golden.stepsPath();
    const QVector<int> pieces = piecesOf(golden.steps());
    for (int piece = 0; piece < pipeline.fullPieces(); ++piece) {
        if (!pieces.contains(piece))
            found.append(QStringLiteral("%1: piece %2 has no rows").arg(table).arg(piece));
    }
    for (const int piece : pieces) {
        QVector<GoldenStep> expected;
        for (const GoldenStep &step : golden.steps()) {
            if (step.piece == piece)
                expected.append(step);
        }
        const QString name = piece == GoldenStep::WholeProfile ? QStringLiteral("whole") : QString::number(piece);
        const QString head = QStringLiteral("%1:%2: ").arg(table).arg(expected.constFirst().line);
        if (piece >= pipeline.fullPieces()) {
            found.append(head + QStringLiteral("the profile has no piece %1").arg(name));
            continue;
        }
        QVector<GoldenStep> actual;
        for (const BendingStep &step : pipeline.allSteps(piece))
            actual.append(testsupport::goldenStepOf(step, piece));
        computed += actual;
        if (actual.size() != expected.size()) {
            found.append(head
                         + QStringLiteral("piece %1 has %2 steps, the table %3")
                               .arg(name)
                               .arg(actual.size())
                               .arg(expected.size()));
            continue;
        }
        for (int k = 0; k < actual.size(); ++k) {
            const GoldenStep &x = expected.at(k);
            const QString where = QStringLiteral("%1:%2: piece %3, step %4, point %5: ")
                                      .arg(table)
                                      .arg(x.line)
                                      .arg(name)
                                      .arg(x.stepNr)
                                      .arg(x.pointIndex);
            const QStringList fields = testsupport::goldenStepDifferences(actual.at(k), x);
            for (const QString &field : fields)
                found.append(where + field);
        }
    }
    return found;
}

} // namespace

class tst_PipelineGolden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void sequence_data();
    void sequence();
};

void tst_PipelineGolden::sequence_data()
{
    QTest::addColumn<QString>("folder");
    const QString root = QFINDTESTDATA("golden");
    QVERIFY2(!root.isEmpty(), "the golden folder is missing");
    const QStringList cases = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY2(!cases.isEmpty(), qPrintable(root + QStringLiteral(" holds no cases")));
    for (const QString &name : cases)
        QTest::addRow("%s", qPrintable(name)) << QDir(root).filePath(name);
}

void tst_PipelineGolden::sequence()
{
    QFETCH(QString, folder);
    // Kept, with the computed steps, when the case fails.
    const testsupport::CaseDir dir;
    testsupport::GoldenCase golden;
    const QString readError = golden.read(folder);
    QVERIFY2(readError.isEmpty(), qPrintable(readError));

    const QMap<double, double> parameters = golden.parameters(testsupport::dropMachine());
    testsupport::PipelineStore store(parameters);
    QVERIFY(store.isValid());
    QString importError;
    const QUuid id = importProfile(store, golden.profilePath(), importError);
    QVERIFY2(!id.isNull(), qPrintable(importError));

    Pipeline pipeline(store.providers());
    pipeline.setClampBeamTool(store.toolId());
    pipeline.loadProfile(id);
    if (golden.clearanceHemAdditional())
        pipeline.setClearanceHemAdditional(*golden.clearanceHemAdditional());
    QVERIFY2(pipeline.calculationStatus().isEmpty(), qPrintable(pipeline.calculationStatus()));
    QVERIFY2(pipeline.profileStatus().isEmpty(), qPrintable(pipeline.profileStatus()));
    QVERIFY(pipeline.material());
    QCOMPARE(pipeline.isBendingBeamDropSupported(),
             parameters.value(930.07) != 0.0 || parameters.value(930.08) != 0.0);

    QVector<testsupport::GoldenStep> computed;
    QStringList found = differences(pipeline, golden, computed);
    if (!found.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("computed-steps.txt")));
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            file.write(testsupport::goldenStepsTable(computed).toUtf8());
            found.append(QStringLiteral("the computed steps are in %1").arg(file.fileName()));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_PipelineGolden)
#include "tst_pipelinegolden.moc"
