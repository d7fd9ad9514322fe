/*
 * Feeds positions and a stamping index into a NavigationBar and reads the result from its labels.
 * Each row of the bar has labels named "LB_", the row and "_value", "_unit" or "_icon", and the
 * tests build those names from the row. A bar is created inside each test after the unit system is
 * chosen, and it is never shown. The unit system is shared by all tests, so cleanup returns it to
 * metric.
 */
#include "navigation/navigationbar.h"

#include "core/unittransformer.h"
#include "testsupport/testenvironment.h"

#include <QEvent>
#include <QLabel>
#include <QtTest>

using navigation::NavigationBar;
using machine::MachineGlobal;

class tst_NavigationBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void noUnitBeforeTheFirstValue_data();
    void noUnitBeforeTheFirstValue();
    void positionsInTheDisplayUnit_data();
    void positionsInTheDisplayUnit();
    void stampingIndex_data();
    void stampingIndex();
    void languageChangeKeepsShownPositions();
    void valueFromPositions_data();
    void valueFromPositions();
};

namespace {

// Gives null when no label has that name; the callers use the result directly, so the names here
// and in the bar have to match.
QLabel *label(const NavigationBar &bar, const QString &name)
{
    return bar.findChild<QLabel *>(name);
}

} // namespace

void tst_NavigationBar::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_NavigationBar::cleanup()
{
    UnitTransformer::setUnitSystem(UnitTransformer::METRIC);
}

void tst_NavigationBar::noUnitBeforeTheFirstValue_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addRow("metric") << int(UnitTransformer::METRIC);
    QTest::addRow("imperial") << int(UnitTransformer::IMPERIAL);
}

// A row that has had no value yet shows 0.0 without unit or style. That keeps it apart from a real
// position near zero, which reads 0.0 with "mm", as in the "upper beam mm" row further down.
void tst_NavigationBar::noUnitBeforeTheFirstValue()
{
    QFETCH(int, unitSystem);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    NavigationBar bar;
    for (const QString &row : QStringList{"BG", "BB", "CB"}) {
        QCOMPARE(label(bar, "LB_" + row + "_value")->text(), QStringLiteral("0.0"));
        QCOMPARE(label(bar, "LB_" + row + "_unit")->text(), QString());
        QCOMPARE(label(bar, "LB_" + row + "_value")->styleSheet(), QString());
    }
    QVERIFY(label(bar, "LB_Stamping_value")->text().isEmpty());
    // pixmap is taken by value, so a missing icon gives an empty pixmap and fails on its size
    // instead of being a null pointer.
    for (const QString &icon : QStringList{"LB_BG_icon", "LB_BB_icon", "LB_CB_icon", "LB_Stamping_icon"})
        QCOMPARE(label(bar, icon)->pixmap(Qt::ReturnByValue).size(), QSize(60, 60));
}

// Lengths come in as millimetres and are shown with one decimal in metric and three in inches:
// 25.4 becomes 1.000. The bending beam is an angle, so it keeps degrees and one decimal in both
// systems, and -12.34 stays -12.3.
void tst_NavigationBar::positionsInTheDisplayUnit_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit");

    const int metric = UnitTransformer::METRIC;
    const int imperial = UnitTransformer::IMPERIAL;
    QTest::addRow("back gauge mm") << metric << "BG" << 123.46 << "123.5"
                                   << "mm";
    QTest::addRow("back gauge inch") << imperial << "BG" << 25.4 << "1.000"
                                     << "''";
    QTest::addRow("upper beam inch") << imperial << "CB" << 254.0 << "10.000"
                                     << "''";
    QTest::addRow("upper beam mm") << metric << "CB" << 0.04 << "0.0"
                                   << "mm";
    QTest::addRow("bending beam") << metric << "BB" << 89.96 << "90.0"
                                  << "°";
    QTest::addRow("bending beam inch") << imperial << "BB" << -12.34 << "-12.3"
                                       << "°";
}

void tst_NavigationBar::positionsInTheDisplayUnit()
{
    QFETCH(int, unitSystem);
    QFETCH(QString, row);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(QString, unit);

    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(unitSystem));
    NavigationBar bar;
    // One update call per row name; the last branch stands for "BB".
    if (row == "BG")
        bar.updateBackgaugePosition(value);
    else if (row == "CB")
        bar.updateUpperBeamPosition(value);
    else
        bar.updateBendingBeamPosition(value);

    QLabel *valueLabel = label(bar, "LB_" + row + "_value");
    QLabel *unitLabel = label(bar, "LB_" + row + "_unit");
    QCOMPARE(valueLabel->text(), shown);
    QCOMPARE(unitLabel->text(), unit);
    // The style arrives with the first value, as a resting row has none. The number is drawn at
    // 45px and its unit at 22px.
    QCOMPARE(valueLabel->styleSheet(), QStringLiteral("QLabel {color: #ffffff; font-size: 45px;}"));
    QCOMPARE(unitLabel->styleSheet(), QStringLiteral("QLabel {color: #ffffff; font-size: 22px;}"));
    // The other rows still rest.
    for (const QString &other : QStringList{"BG", "BB", "CB"}) {
        // An update may only touch its own row, and an empty unit is the sign that a row hasn't
        // been set.
        if (other != row)
            QCOMPARE(label(bar, "LB_" + other + "_unit")->text(), QString());
    }
}

void tst_NavigationBar::stampingIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    QTest::addRow("none") << -1 << QString();
    QTest::addRow("zero") << 0 << QString();
    QTest::addRow("third") << 3 << "3";
}

void tst_NavigationBar::stampingIndex()
{
    QFETCH(int, index);
    QFETCH(QString, shown);
    NavigationBar bar;
    // Showing 7 first makes the empty result meaningful: -1 and 0 have to clear a number that was
    // there, and not just leave the label in its initial state.
    bar.updateStampingIndex(7);
    bar.updateStampingIndex(index);
    QCOMPARE(label(bar, "LB_Stamping_value")->text(), shown);
    QCOMPARE(label(bar, "LB_Stamping_unit")->text(), QString());
}

void tst_NavigationBar::languageChangeKeepsShownPositions()
{
    NavigationBar bar;
    // Only this row gets a value. Setting the texts again for a new language must keep 250.0 mm
    // here and must not give the untouched bending beam row a unit.
    bar.updateBackgaugePosition(250.0);
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the labels can be read without running the event loop.
    QCoreApplication::sendEvent(&bar, &change);

    QCOMPARE(label(bar, "LB_BG_value")->text(), QStringLiteral("250.0"));
    QCOMPARE(label(bar, "LB_BG_unit")->text(), QStringLiteral("mm"));
    QCOMPARE(label(bar, "LB_BB_value")->text(), QStringLiteral("0.0"));
    QCOMPARE(label(bar, "LB_BB_unit")->text(), QString());
}

// The position of the lowest set bit is the index into the vector {1.5, 2.5}. CB_RIGHT is the
// second bit and gives 2.5, also when CBADJ_LEFT is set with it. CBADJ_LEFT alone points past the
// two entries and gives 0.0, as does a value with no bit set.
void tst_NavigationBar::valueFromPositions_data()
{
    QTest::addColumn<uint>("element");
    QTest::addColumn<double>("expected");

    QTest::addRow("first bit") << uint(MachineGlobal::CB_LEFT) << 1.5;
    QTest::addRow("second bit") << uint(MachineGlobal::CB_RIGHT) << 2.5;
    QTest::addRow("lowest of two bits") << uint(MachineGlobal::CB_RIGHT | MachineGlobal::CBADJ_LEFT) << 2.5;
    QTest::addRow("beyond the vector") << uint(MachineGlobal::CBADJ_LEFT) << 0.0;
    QTest::addRow("no bit") << 0u << 0.0;
}

void tst_NavigationBar::valueFromPositions()
{
    QFETCH(uint, element);
    QFETCH(double, expected);
    NavigationBar bar;
    // The cast is needed because the table holds plain uint, including a combination of two flags
    // and 0.
    QCOMPARE(bar.valueFromPositions(MachineGlobal::ELEMENT(element), {1.5, 2.5}), expected);
}

QTEST_MAIN(tst_NavigationBar)
#include "tst_navigationbar.moc"
