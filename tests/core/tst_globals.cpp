#include "core/globals.h"

#include <QtTest>

class tst_Globals : public QObject
{
    Q_OBJECT

private slots:
    void jobLimitHoldsWholeSteps();
};

void tst_Globals::jobLimitHoldsWholeSteps()
{
    // One job mode value followed by at most 120 steps of 25 values.
    QCOMPARE((Globals::NR_OF_JOB_VALUES - 1) % Globals::SIZE_OF_JOB, 0);
    QCOMPARE(Globals::SIZE_MIN, QSize(1024, 768));
}

QTEST_GUILESS_MAIN(tst_Globals)
#include "tst_globals.moc"
