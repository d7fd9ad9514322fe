/*
 * Exercises a switch, a colour patch, a combo box with a state hint, a checkable string list model
 * and the lookup of the main window's rectangle. Input comes as synthetic mouse events or setter
 * calls, and results are read back through signals, getters and single pixels of a grabbed image.
 * The pixel probes rely on the widget sizes in the case and on one image pixel per widget unit. A
 * function ending in _data fills a table, and Qt Test runs the function of the same name once per
 * row.
 */
#include "widgets/checkablestringlistmodel.h"
#include "widgets/colorpatch.h"
#include "widgets/combobox.h"
#include "widgets/guiutilities.h"
#include "widgets/style.h"
#include "widgets/switchbox.h"

#include "testsupport/testenvironment.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Counts the mouse presses and releases that reach it.
class Parent : public QWidget
{
public:
    int presses = 0;
    int releases = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

} // namespace

class tst_SmallControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void switchBoxToggles();
    void switchBoxIgnoresOtherButtons();
    void switchBoxPicture_data();
    void switchBoxPicture();
    void colorPatchBorder_data();
    void colorPatchBorder();
    void comboBoxStateHint();
    void checkableListAllRow();
    void checkableListWithoutAllRow();
    void mainWindowRect();
};

void tst_SmallControls::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_SmallControls::switchBoxToggles()
{
    SwitchBox box;
    box.resize(box.sizeHint());
    box.show();
    QSignalSpy toggled(&box, &SwitchBox::toggled);

    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(toggled.count(), 1);
    // takeFirst() also empties the spy, so the counts below start from zero again.
    QCOMPARE(toggled.takeFirst().first().toBool(), true);
    QVERIFY(box.isChecked());

    // The box is already checked by the click. Setting the same value must stay silent, or code
    // that answers toggled() by calling setChecked() would be triggered again.
    box.setChecked(true);
    QCOMPARE(toggled.count(), 0);

    // The finger may leave the switch before it lifts.
    QTest::mousePress(&box, Qt::LeftButton);
    // QTest sends the release straight to the box, whatever the position, so this covers a release
    // that arrives with a far-off point and must still toggle.
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(toggled.count(), 1);
    QVERIFY(!box.isChecked());
}

void tst_SmallControls::switchBoxIgnoresOtherButtons()
{
    Parent parent;
    // The parent deletes the box when it goes out of scope.
    auto *box = new SwitchBox(&parent);
    box->resize(box->sizeHint());
    parent.show();
    QSignalSpy toggled(box, &SwitchBox::toggled);
    QTest::mouseClick(box, Qt::RightButton);
    QCOMPARE(toggled.count(), 0);
    // Qt hands a mouse event on to the parent widget when the child ignores it. One press and one
    // release here show that the switch ignored both halves of the right click instead of
    // swallowing them.
    QCOMPARE(parent.presses, 1);
    QCOMPARE(parent.releases, 1);
}

void tst_SmallControls::switchBoxPicture_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("knobX");
    // The mirror position of the knob: the two rows swap 18 and 44, so a knob drawn on the wrong
    // side fails both probes.
    QTest::addColumn<int>("emptyX");

    // On shows its knob in the left half, with the body filled green.
    QTest::addRow("on") << true << 18 << 44;
    QTest::addRow("off") << false << 44 << 18;
}

void tst_SmallControls::switchBoxPicture()
{
    QFETCH(bool, on);
    QFETCH(int, knobX);
    QFETCH(int, emptyX);

    // A white ground gives a known colour wherever the switch leaves its parent showing through,
    // independent of the desktop's palette.
    QWidget background;
    background.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Style::WHITE);
    background.setPalette(palette);
    auto *box = new SwitchBox(&background);
    box->resize(box->sizeHint());
    box->setChecked(on);
    background.resize(box->size());
    background.show();
    // Grabbing the parent draws the box on top of it. The box sits at (0, 0) and has the parent's
    // size, so the probe points count from the box's own corner.
    const QImage picture = background.grab().toImage();
    QCOMPARE(picture.pixelColor(knobX, 17), Style::BLUE);
    QCOMPARE(picture.pixelColor(emptyX, 17), on ? Style::GREEN : Style::WHITE);
}

void tst_SmallControls::colorPatchBorder_data()
{
    QTest::addColumn<int>("border");
    QTest::addRow("border 2") << 2;
    QTest::addRow("border 3") << 3;
}

void tst_SmallControls::colorPatchBorder()
{
    QFETCH(int, border);

    ColorPatch patch(20, 20, Style::ORANGE);
    patch.setBorder(border, Style::BLUE);
    // The border is drawn inside the given size and must not enlarge the patch.
    QCOMPARE(patch.size(), QSize(20, 20));
    QCOMPARE(patch.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    const QImage picture = patch.grab().toImage();
    QCOMPARE(picture.pixelColor(0, 0), Style::BLUE);
    QCOMPARE(picture.pixelColor(19, 19), Style::BLUE);
    QCOMPARE(picture.pixelColor(10, 10), Style::ORANGE);
    QCOMPARE(picture.pixelColor(border, 10), Style::ORANGE);
    // The edge lies exactly at the border width: for a border of 2, x = 1 is still blue and x = 2
    // is already orange.
    QCOMPARE(picture.pixelColor(border - 1, 10), Style::BLUE);
}

void tst_SmallControls::comboBoxStateHint()
{
    ComboBox box;
    box.setStyleSheet(Style::CSS_COMBOBOX);
    box.addItem(QStringLiteral("KOR"));
    box.resize(200, 50);
    box.show();
    // Not a QSignalSpy: registering the enumeration as a meta type would make
    // the style engine read the property by its name instead of its number.
    QList<ComboBox::StateHint> changed;
    connect(&box, &ComboBox::stateHintChanged, &box, [&changed](ComboBox::StateHint hint) { changed << hint; });

    box.setStateHint(ComboBox::Ok);
    // Repeating a hint must not emit again, hence a count of 1 after two calls.
    box.setStateHint(ComboBox::Ok);
    QCOMPARE(changed.count(), 1);
    // The probe is the left edge at half of the 50 pixel height. Qt does not re-evaluate a sheet
    // by itself when a property changes, so the new colour also shows that the box had its style
    // refreshed.
    QCOMPARE(box.grab().toImage().pixelColor(0, 25), Style::GREEN_10);

    box.setStateHint(ComboBox::NotOk);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last(), ComboBox::NotOk);
    QCOMPARE(box.grab().toImage().pixelColor(0, 25), Style::RED);
}

void tst_SmallControls::checkableListAllRow()
{
    CheckableStringListModel model;
    model.setStringList({QStringLiteral("Profiles"), QStringLiteral("Materials"), QStringLiteral("Tools")});
    model.setAllCheckbox(0);
    // Three strings plus the all-row, which takes row 0 and moves the strings to rows 1 to 3. Its
    // text stays empty until the caller sets one.
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(model.index(0).data().toString().isEmpty());
    model.setData(model.index(0), QStringLiteral("All"));
    QVERIFY(model.flags(model.index(1)) & Qt::ItemIsUserCheckable);
    QCOMPARE(model.index(1).data(Qt::SizeHintRole).toSize().height(), Style::ROW_HEIGHT_EXPORTLIST);

    QVERIFY(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
    for (int row = 0; row < 4; ++row)
        QCOMPARE(model.index(row).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // The all-row is checked too, but its text "All" must not appear among the items.
    QCOMPARE(model.getCheckedItems(),
             QStringList({QStringLiteral("Profiles"), QStringLiteral("Materials"), QStringLiteral("Tools")}));

    // Clearing one row leaves the all-row checked.
    model.setData(model.index(2), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(model.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Row 2 is "Materials" because the all-row shifts the strings by one.
    QCOMPARE(model.getCheckedItems(), QStringList({QStringLiteral("Profiles"), QStringLiteral("Tools")}));

    // Partly checked counts as not checked.
    model.setData(model.index(0), Qt::PartiallyChecked, Qt::CheckStateRole);
    QVERIFY(model.getCheckedItems().isEmpty());
    // A role the model does not handle is refused with false.
    QVERIFY(!model.setData(model.index(1), true, Qt::DisplayRole + 100));
}

void tst_SmallControls::checkableListWithoutAllRow()
{
    // Without an all-row the first row is a row like the others.
    CheckableStringListModel model;
    model.setStringList({QStringLiteral("Profiles"), QStringLiteral("Materials")});
    model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model.getCheckedItems(), QStringList({QStringLiteral("Profiles")}));
    QCOMPARE(model.index(1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void tst_SmallControls::mainWindowRect()
{
    const QRect fallback(0, 0, 1920, 1080);
    // No window with the main window's name exists yet, so the caller's rectangle comes back
    // unchanged.
    QCOMPARE(GuiUtilities::mainWindowRect(fallback), fallback);
    QCOMPARE(GuiUtilities::mainWindowGlobalPosition(), QPoint(0, 0));

    QWidget window;
    window.setObjectName(QStringLiteral("PavrikMainWindow"));
    window.setGeometry(40, 30, 1024, 768);
    window.show();
    // windowHandle() is null until the native window has been created, and the geometry may still
    // change until the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The position is compared with what the platform really gave the window, since it need not
    // honour (40, 30).
    QCOMPARE(GuiUtilities::mainWindowRect(fallback), window.windowHandle()->geometry());
    QCOMPARE(GuiUtilities::mainWindowRect(fallback).size(), QSize(1024, 768));
}

// The test class is declared in a .cpp file, so the moc output has to be included at the end for
// its meta object to be built.
QTEST_MAIN(tst_SmallControls)
#include "tst_smallcontrols.moc"
