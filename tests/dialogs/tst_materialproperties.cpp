/*
 * Builds MaterialProperties panels and checks what they show through label texts, pixels grabbed
 * from the colour swatch and cells of the layout named "generalGrid". The unit system is shared by
 * the whole process, so a test that depends on it sets it before it creates its panel, and
 * cleanup() puts it back to 0 afterwards. Several tests take the texts of an empty panel as a
 * baseline and expect exactly that list again once the values are removed. The layout tests show
 * the panel and wait for its window first, because visibility and final widths depend on that.
 */
#include "dialogs/materialproperties.h"

#include "core/pavriksettings.h"
#include "core/unittransformer.h"
#include "testsupport/testenvironment.h"
#include "widgets/colorpatch.h"
#include "widgets/pavriklabel.h"
#include "widgets/style.h"

#include <QGridLayout>
#include <QtTest>

class tst_MaterialProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void thicknessInTheDisplayUnit_data();
    void thicknessInTheDisplayUnit();
    void rangeBoundsFollowTheUnitSystem_data();
    void rangeBoundsFollowTheUnitSystem();
    void materialFillsAndClearEmpties();
    void springbackValuesFillTheirRanges();
    void collapseStacksTheGeneralBlockAndExpandRestoresIt();
    void longNameIsShownWhole_data();
    void longNameIsShownWhole();
};

namespace {

// Sets the stored setting and the static state of UnitTransformer together, so that code reading
// either one works in the same system.
void setUnitSystem(int system)
{
    PavrikSettings().setUnitSystem(system);
    UnitTransformer::setUnitSystem(UnitTransformer::fromInt(system));
}

// Lists the text of every PavrikLabel below the panel, hidden and empty ones included. Two such
// lists can therefore be compared as a whole to show that nothing was left filled.
QStringList texts(const QWidget &panel)
{
    QStringList result;
    const QList<PavrikLabel *> labels = panel.findChildren<PavrikLabel *>();
    for (const PavrikLabel *label : labels)
        result << label->text();
    return result;
}

// Gives the first label whose whole text matches, or null. Callers look a label up while it shows
// a known text and keep the pointer to follow it through a change of layout.
PavrikLabel *labelWithText(const QWidget &panel, const QString &text)
{
    const QList<PavrikLabel *> labels = panel.findChildren<PavrikLabel *>();
    for (PavrikLabel *label : labels) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QColor swatchCentre(QWidget &panel)
{
    auto *patch = panel.findChild<ColorPatch *>();
    return patch->grab().toImage().pixelColor(patch->width() / 2, patch->height() / 2);
}

// Samples one pixel in from the left border at half height. With a material set, this area has
// another colour than the centre, so the two are checked separately.
QColor swatchEdge(QWidget &panel)
{
    auto *patch = panel.findChild<ColorPatch *>();
    return patch->grab().toImage().pixelColor(1, patch->height() / 2);
}

// Row and column of a widget in the general block.
QPoint cellOf(QWidget &panel, QWidget *widget)
{
    auto *grid = panel.findChild<QGridLayout *>(QStringLiteral("generalGrid"));
    // indexOf() gives -1 for a widget outside the grid. The helper then returns (-1, -1), which no
    // real cell can equal.
    const int index = grid->indexOf(widget);
    if (index < 0)
        return QPoint(-1, -1);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // The column comes first, as x: QPoint(1, 3) means column 1, row 3.
    return QPoint(column, row);
}

QSharedPointer<Material> zincSheet()
{
    auto material = QSharedPointer<Material>::create();
    material->setName(QStringLiteral("Dach"));
    material->setType(QUuid::createUuid(), QStringLiteral("Zinc"), 2.5);
    material->setThickness(0.75);
    material->setColor(Material::Zinc);
    // Each range gets a value of its own: range 0 gets 0.0 and range 6 gets 3.0, the two that
    // materialFillsAndClearEmpties() looks for.
    for (int range = 0; range < Material::RANGE_COUNT; ++range)
        material->setSpringBackRange(range, 0.5 * range);
    return material;
}

} // namespace

void tst_MaterialProperties::initTestCase()
{
    testsupport::isolateStandardPaths();
    PavrikSettings().setLocale(QLocale(QLocale::English));
}

// QtTest calls this after every test function and every data row, also after a failed one, so an
// imperial row cannot affect the next test.
void tst_MaterialProperties::cleanup()
{
    setUnitSystem(0);
}

void tst_MaterialProperties::thicknessInTheDisplayUnit_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("shown");
    QTest::addRow("two decimals") << 0 << 1.5 << QStringLiteral("1.50 mm");
    QTest::addRow("whole number keeps one") << 0 << 2.0 << QStringLiteral("2.0 mm");
    QTest::addRow("fine sheet") << 0 << 0.75 << QStringLiteral("0.75 mm");
    // The thickness is given in millimetres in both systems: 1.5 / 25.4 = 0.05906, shown with
    // three decimals as 0.059.
    QTest::addRow("imperial") << 1 << 1.5 << QStringLiteral("0.059 ''");
}

void tst_MaterialProperties::thicknessInTheDisplayUnit()
{
    QFETCH(int, system);
    QFETCH(double, thickness);
    QFETCH(QString, shown);
    setUnitSystem(system);
    MaterialProperties panel(false);
    panel.setThickness(thickness);
    // contains() compares whole label texts, so "1.50 mm" inside a longer text would not count. On
    // failure the message lists all label texts.
    QVERIFY2(texts(panel).contains(shown), qPrintable(texts(panel).join(QLatin1Char('|'))));
}

void tst_MaterialProperties::rangeBoundsFollowTheUnitSystem_data()
{
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("bounds");
    QTest::addRow("metric") << 0 << QStringLiteral("Length [mm]")
                            << QStringList{"0", "999.0", "1000.0", "1499.0", "3500.0", "4000.0"};
    // The imperial bounds are round figures of their own, not exact conversions: 1000 mm would be
    // 39.370 inches, but 40.000 is expected. A range ends 0.010 below the next start here (39.990
    // and 40.000), against 1.0 in metric (999.0 and 1000.0).
    QTest::addRow("imperial") << 1 << QStringLiteral("Length ['']")
                              << QStringList{"0", "39.990", "40.000", "59.990", "140.000", "160.000"};
}

void tst_MaterialProperties::rangeBoundsFollowTheUnitSystem()
{
    QFETCH(int, system);
    QFETCH(QString, heading);
    QFETCH(QStringList, bounds);
    setUnitSystem(system);
    MaterialProperties panel(false);
    const QStringList shown = texts(panel);
    QVERIFY(shown.contains(heading));
    for (const QString &bound : qAsConst(bounds))
        QVERIFY2(shown.contains(bound), qPrintable(bound));
    QCOMPARE(shown.count(QStringLiteral(" ... ")), 7);
}

void tst_MaterialProperties::materialFillsAndClearEmpties()
{
    MaterialProperties panel(false);
    panel.resize(800, 700);
    const QStringList empty = texts(panel);
    QCOMPARE(swatchCentre(panel), Style::GREY);

    panel.setMaterial(zincSheet());
    const QStringList filled = texts(panel);
    // The list holds name, type, thickness, springback base and two range values. fromUtf8() is
    // needed for the degree sign, which is not a Latin-1 byte in a UTF-8 source.
    for (const char *value : {"Dach", "Zinc", "0.75 mm", "2.5 °", "0.0", "3.0"})
        QVERIFY2(filled.contains(QString::fromUtf8(value)), value);
    QCOMPARE(swatchCentre(panel), QColor(0xff, 0x00, 0xff));
    QCOMPARE(swatchEdge(panel), Style::BLUE_2);

    panel.clear();
    QCOMPARE(texts(panel), empty);
    QCOMPARE(swatchCentre(panel), Style::GREY);
    QCOMPARE(swatchEdge(panel), Style::GREY);

    // A null material must empty the panel just as clear() does. The panel is filled first so that
    // there is something to remove.
    panel.setMaterial(zincSheet());
    panel.setMaterial(QSharedPointer<Material>());
    QCOMPARE(texts(panel), empty);
}

void tst_MaterialProperties::springbackValuesFillTheirRanges()
{
    MaterialProperties panel(false);
    panel.setSpringbackBase(-1.0);
    QVERIFY(texts(panel).contains(QStringLiteral("-1.0 °")));

    // Taken after the base is set, so the later comparisons differ only in the range values.
    const QStringList before = texts(panel);
    // Values are rounded to one decimal, 1.26 to "1.3". Five values are fewer than the seven
    // ranges, so two stay empty.
    panel.setSpringbackValues({1.26, 2, 3, 4, 5});
    const QStringList five = texts(panel);
    for (const char *value : {"1.3", "2.0", "3.0", "4.0", "5.0"})
        QVERIFY2(five.contains(QLatin1String(value)), value);
    // Two more labels than before are still empty: exactly five were filled.
    QCOMPARE(five.count(QString()), before.count(QString()) - 5);

    // An empty list must remove the five earlier values instead of leaving them in place.
    panel.setSpringbackValues({});
    QCOMPARE(texts(panel), before);
}

void tst_MaterialProperties::collapseStacksTheGeneralBlockAndExpandRestoresIt()
{
    MaterialProperties panel(false);
    panel.setMaterial(zincSheet());
    panel.resize(600, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *grid = panel.findChild<QGridLayout *>(QStringLiteral("generalGrid"));
    // The pointers are taken once, before the collapse, and used to the end. This holds only while
    // the panel moves its widgets and does not create new ones.
    PavrikLabel *name = labelWithText(panel, QStringLiteral("Dach"));
    PavrikLabel *typeCaption = labelWithText(panel, QStringLiteral("Material Type:"));
    PavrikLabel *type = labelWithText(panel, QStringLiteral("Zinc"));
    PavrikLabel *thickness = labelWithText(panel, QStringLiteral("0.75 mm"));
    PavrikLabel *colorCaption = labelWithText(panel, QStringLiteral("Color:"));
    auto *swatch = panel.findChild<ColorPatch *>();
    PavrikLabel *springback = labelWithText(panel, QStringLiteral("Springback"));
    QCOMPARE(cellOf(panel, name), QPoint(1, 1));

    panel.collapse(true);
    // In the single column each value sits below its caption, and the values are three rows apart:
    // 2, 5, 8 and 11.
    QCOMPARE(cellOf(panel, name), QPoint(0, 2));
    QCOMPARE(cellOf(panel, typeCaption), QPoint(0, 4));
    QCOMPARE(cellOf(panel, type), QPoint(0, 5));
    QCOMPARE(cellOf(panel, thickness), QPoint(0, 8));
    QCOMPARE(cellOf(panel, colorCaption), QPoint(0, 10));
    QCOMPARE(cellOf(panel, swatch), QPoint(0, 11));
    QCOMPARE(grid->horizontalSpacing(), 0);
    QVERIFY(!springback->isVisible());
    // The item count shows up entries left behind by a rearrangement: 13 when collapsed, 9 again
    // when expanded.
    QCOMPARE(grid->count(), 13);
    // One column: every shown label lies above the next.
    QTRY_VERIFY(name->y() < type->y() && type->y() < thickness->y() && thickness->y() < swatch->y());

    panel.collapse(false);
    QCOMPARE(cellOf(panel, name), QPoint(1, 1));
    QCOMPARE(cellOf(panel, typeCaption), QPoint(0, 2));
    QCOMPARE(cellOf(panel, type), QPoint(1, 2));
    QCOMPARE(cellOf(panel, thickness), QPoint(1, 3));
    QCOMPARE(cellOf(panel, colorCaption), QPoint(0, 4));
    QCOMPARE(cellOf(panel, swatch), QPoint(1, 4));
    QCOMPARE(grid->horizontalSpacing(), 64);
    QCOMPARE(grid->count(), 9);
    QTRY_VERIFY(springback->isVisible());
    // The values are independent of the form.
    QVERIFY(texts(panel).contains(QStringLiteral("0.75 mm")));
}

void tst_MaterialProperties::longNameIsShownWhole_data()
{
    QTest::addColumn<bool>("collapsed");
    QTest::addColumn<int>("width");

    QTest::addRow("full form beside another panel") << false << 500;
    QTest::addRow("collapsed beside the filters") << true << 300;
}

// A material's name takes the width its form leaves it, in a smaller step of
// the font where it must; the collapsed form's single column is the whole
// width, not half of it.
void tst_MaterialProperties::longNameIsShownWhole()
{
    QFETCH(bool, collapsed);
    QFETCH(int, width);
    const QString name = QStringLiteral("Roofing titanium zinc");
    auto material = zincSheet();
    material->setName(name);
    MaterialProperties panel(false);
    panel.setMaterial(material);
    panel.resize(width, 800);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (collapsed)
        panel.collapse(true);
    // Lets pending layout and resize events run, so that the label has its final width and font
    // before it is measured.
    QApplication::processEvents();

    PavrikLabel *label = labelWithText(panel, name);
    QVERIFY(label);
    QCOMPARE(label->shownText(), name);
    // QFontInfo reports the font really used, not the one requested. The text may shrink to fit,
    // but not below 18 pixels.
    QVERIFY(QFontInfo(label->shownFont()).pixelSize() >= 18);
    // With a contents width of 300 the label must be wider than 225; one held to half the width,
    // 150, would fail.
    if (collapsed)
        QVERIFY(label->width() > (panel.contentsRect().width() * 3) / 4);
}

QTEST_MAIN(tst_MaterialProperties)
#include "tst_materialproperties.moc"
