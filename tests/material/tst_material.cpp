/*
 * Tests the material value class by itself: its defaults, the setters that ignore bad input, the
 * choice of a springback range by length, the generated names, the colours and the copying of
 * values. The range chosen also depends on the unit system in the application settings, which the
 * tests change and then put back.
 */
#include "material/material.h"

#include "core/pavriksettings.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

class tst_Material : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void defaults();
    void guardedSetters();
    void springBackValue_data();
    void springBackValue();
    void createName_data();
    void createName();
    void colours();
    void copyValuesKeepsIdentity();
};

void tst_Material::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_Material::cleanup()
{
    // The unit system set in one test would still apply in the next, since each PavrikSettings
    // object works on the same stored setting. Metric, 0, is restored after each test and row.
    PavrikSettings().setUnitSystem(0);
}

void tst_Material::defaults()
{
    const Material a;
    const Material b;
    QVERIFY(!a.isValid());
    QVERIFY(!a.id().isNull());
    QVERIFY(a.id() != b.id());
    QCOMPARE(a.springBackRanges(), QVector<double>(7, 0.0));
    QCOMPARE(int(a.color()), 5);
    QCOMPARE(a.eModule(), 1.0);
    QVERIFY(a.deletable());
    QVERIFY(!a.favorite());

    // A new material gets an id of its own, but a plain copy keeps the id of its source.
    const Material copy = a;
    QCOMPARE(copy.id(), a.id());
}

void tst_Material::guardedSetters()
{
    Material m;
    m.setType(QUuid::createUuid(), QStringLiteral("Steel"), 6.0);
    m.setThickness(1.5);
    QVERIFY(m.isValid());
    // A negative thickness is ignored and 1.5 stays. Zero is accepted, but it makes the material
    // invalid.
    m.setThickness(-1.0);
    QCOMPARE(m.thickness(), 1.5);
    m.setThickness(0.0);
    QCOMPARE(m.thickness(), 0.0);
    QVERIFY(!m.isValid());

    // Valid range indexes are 0 to 6; others are ignored without changing a value or growing the
    // list.
    m.setSpringBackRange(7, 3.0);
    m.setSpringBackRange(-1, 3.0);
    QCOMPARE(m.springBackRanges(), QVector<double>(7, 0.0));
    m.setSpringBackRange(6, 3.0);
    QCOMPARE(m.springBackRanges().last(), 3.0);

    m.setSpringBackBase(2.5);
    QCOMPARE(m.type().springBackBase, 2.5);
    QCOMPARE(m.type().name, QStringLiteral("Steel"));
}

// Lengths are in millimetres in both unit systems, but the limits between ranges differ. Range 1
// starts at 1000 mm in metric, while in imperial 1000 mm is still range 0 and 1016 mm, exactly 40
// inches, is range 1. Lengths of zero or less use range 0, and very long ones stay in range 6.
void tst_Material::springBackValue_data()
{
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("range");
    QTest::addRow("metric 999.9") << 0 << 999.9 << 0;
    QTest::addRow("metric 1000") << 0 << 1000.0 << 1;
    QTest::addRow("metric 4000") << 0 << 4000.0 << 6;
    QTest::addRow("metric 12000") << 0 << 12000.0 << 6;
    QTest::addRow("metric 0") << 0 << 0.0 << 0;
    QTest::addRow("metric -5") << 0 << -5.0 << 0;
    QTest::addRow("imperial 1000 mm") << 1 << 1000.0 << 0;
    QTest::addRow("imperial 1016 mm") << 1 << 1016.0 << 1;
    QTest::addRow("metric 1016 mm") << 0 << 1016.0 << 1;
    QTest::addRow("imperial 3500 mm") << 1 << 3500.0 << 5;
    QTest::addRow("metric 3500 mm") << 0 << 3500.0 << 6;
    QTest::addRow("imperial 4000 mm") << 1 << 4000.0 << 6;
    QTest::addRow("imperial -5") << 1 << -5.0 << 0;
}

void tst_Material::springBackValue()
{
    QFETCH(int, unitSystem);
    QFETCH(double, length);
    QFETCH(int, range);
    PavrikSettings().setUnitSystem(unitSystem);
    Material m;
    for (int i = 0; i < 7; ++i)
        m.setSpringBackRange(i, 10.0 + i);
    QCOMPARE(m.springBackValue(length), 10.0 + range);
}

// The thickness is written with at most three decimals and no trailing zeros: 1.0 becomes "1" and
// 0.0591 becomes "0.059". Without a type the name is empty, whatever the thickness.
void tst_Material::createName_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("name");
    QTest::addRow("empty type") << "" << 2.0 << "";
    QTest::addRow("Steel 0.63") << "Steel" << 0.63 << "Steel 0.63";
    QTest::addRow("Zinc 1.0") << "Zinc" << 1.0 << "Zinc 1";
    QTest::addRow("Steel 0.55") << "Steel" << 0.55 << "Steel 0.55";
    QTest::addRow("Aluminum 0.5") << "Aluminum" << 0.5 << "Aluminum 0.5";
    QTest::addRow("three decimals") << "Steel" << 0.0591 << "Steel 0.059";
}

void tst_Material::createName()
{
    QFETCH(QString, type);
    QFETCH(double, thickness);
    QFETCH(QString, name);
    QCOMPARE(Material::createName(type, thickness), name);
}

void tst_Material::colours()
{
    QCOMPARE(Material::colorValue(Material::Steel), QColor(0, 173, 238));
    QCOMPARE(Material::colorValue(Material::Custom1), QColor(255, 255, 0));
    QCOMPARE(Material::colorValues().size(), 7);
    QCOMPARE(QString::fromLatin1(Material::colorName(Material::StainlessSteel)), QStringLiteral("Stainless Steel"));
    // Numbers outside 0 to 6 become colour 0. A cast such as the one to 9 below bypasses this and
    // yields an invalid QColor and a null name.
    QCOMPARE(int(Material::intToColor(7)), 0);
    QCOMPARE(int(Material::intToColor(-1)), 0);
    QCOMPARE(int(Material::intToColor(4)), 4);
    QVERIFY(!Material::colorValue(static_cast<Material::Color>(9)).isValid());
    QCOMPARE(Material::colorName(static_cast<Material::Color>(9)), nullptr);
}

// The id and the deletable flag stay with the target, while the other values come from the source.
// The source is made not deletable so that a copied flag would show.
void tst_Material::copyValuesKeepsIdentity()
{
    Material source;
    source.setName(QStringLiteral("Blech"));
    source.setType(QUuid::createUuid(), QStringLiteral("Copper"), 4.0);
    source.setThickness(0.8);
    source.setEModule(2.0);
    source.setColor(Material::Copper);
    source.setFavorite(true);
    source.setDeletable(false);
    source.setSpringBackRange(3, 1.25);

    Material target;
    const QUuid id = target.id();
    target.copyValuesFrom(source);
    QCOMPARE(target.id(), id);
    QVERIFY(target.deletable());
    QCOMPARE(target.name(), source.name());
    QCOMPARE(target.type().name, QStringLiteral("Copper"));
    QCOMPARE(target.thickness(), 0.8);
    QCOMPARE(target.eModule(), 2.0);
    QCOMPARE(int(target.color()), 1);
    QVERIFY(target.favorite());
    QCOMPARE(target.springBackRanges(), source.springBackRanges());
}

QTEST_GUILESS_MAIN(tst_Material)
#include "tst_material.moc"
