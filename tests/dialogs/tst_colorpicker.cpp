/*
 * Drives the colour disc and the dialog around it with simulated mouse and key input. A press on
 * ColorArea picks a colour by its position, hue by the angle and saturation growing towards the
 * rim, and emits it as a signal. ColorPicker::execute takes a colour by reference and returns 1
 * after OK, with the pick written back, or 0 after a cancel, with the colour untouched. The answer
 * to the dialog is arranged before execute is called, as that waits for it.
 */
#include "dialogs/colorpicker.h"

#include "dialogs/colorarea.h"
#include "testsupport/modaldriver.h"
#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class tst_ColorPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discPicksHueAndSaturation_data();
    void discPicksHueAndSaturation();
    void pressBeyondTheSquarePicksNothing();
    void okHandsBackThePickedColour();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
};

void tst_ColorPicker::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_ColorPicker::discPicksHueAndSaturation_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("hue");        // -1: no hue (grey or black)
    QTest::addColumn<bool>("saturated");
    QTest::addColumn<QColor>("exact");   // checked when valid

    // Hue runs counter-clockwise from the right: 0, 90 at the top, 180 on the left. The corner
    // lies about 211 pixels from the centre, beyond the radius of 150, yet still emits a colour,
    // black.
    QTest::addRow("centre") << QPoint(150, 150) << -1 << false << QColor::fromHsl(0, 0, 130);
    QTest::addRow("right rim") << QPoint(298, 150) << 0 << true << QColor();
    QTest::addRow("top rim") << QPoint(150, 2) << 90 << true << QColor();
    QTest::addRow("left rim") << QPoint(2, 151) << 180 << true << QColor();
    QTest::addRow("corner") << QPoint(1, 1) << -1 << false << QColor(Qt::black);
}

void tst_ColorPicker::discPicksHueAndSaturation()
{
    QFETCH(QPoint, position);
    QFETCH(int, hue);
    QFETCH(bool, saturated);
    QFETCH(QColor, exact);

    ColorArea area;
    area.resize(300, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy picked(&area, &ColorArea::signal_ColorSelected);
    QTest::mousePress(&area, Qt::LeftButton, {}, position);
    QCOMPARE(picked.count(), 1);
    const QColor color = picked.first().first().value<QColor>();
    // Compared as RGB because QColor's == also compares the colour model a value is stored in.
    if (exact.isValid())
        QCOMPARE(color.rgb(), exact.rgb());
    // Hue is a circle: 359 is one degree from 0, hence the second condition. An achromatic colour
    // has hue -1, which would pass for 0; the saturation check below tells the two apart.
    if (hue >= 0)
        QVERIFY2(qAbs(color.hslHue() - hue) <= 2 || qAbs(color.hslHue() - hue) >= 358,
                 qPrintable(QString::number(color.hslHue())));
    if (saturated)
        QVERIFY(color.hslSaturation() > 240);
}

void tst_ColorPicker::pressBeyondTheSquarePicksNothing()
{
    ColorArea area;
    // The shorter side gives a square of 200, so x = 250 lies outside it and must emit nothing.
    area.resize(300, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy picked(&area, &ColorArea::signal_ColorSelected);
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(250, 100));
    QCOMPARE(picked.count(), 0);
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(picked.count(), 1);
}

void tst_ColorPicker::okHandsBackThePickedColour()
{
    ColorPicker picker;
    QColor color(Qt::blue);
    testsupport::whenModalShown<ColorPicker>([](ColorPicker *shown) {
        auto *disc = shown->findChild<ColorArea *>(QStringLiteral("FR_PickerArea"));
        // The centre is the grey of lightness 130, far from the saturated blue that execute starts
        // with.
        QTest::mousePress(disc, Qt::LeftButton, {}, QPoint(disc->width() / 2, disc->height() / 2));
        QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("BTN_Ok")), Qt::LeftButton);
    });
    QCOMPARE(picker.execute(color), 1);
    QCOMPARE(color.hslSaturation(), 0);
    QCOMPARE(color.lightness(), 130);
}

void tst_ColorPicker::cancelChangesNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QColor>("start");
    QTest::addRow("cancel button") << false << QColor(Qt::blue);
    QTest::addRow("escape") << true << QColor(Qt::red);
    // An invalid colour must come back invalid, not as black.
    QTest::addRow("invalid start") << false << QColor();
}

void tst_ColorPicker::cancelChangesNothing()
{
    QFETCH(bool, escape);
    QFETCH(QColor, start);

    ColorPicker picker;
    QColor color = start;
    testsupport::whenModalShown<ColorPicker>([escape](ColorPicker *shown) {
        auto *disc = shown->findChild<ColorArea *>(QStringLiteral("FR_PickerArea"));
        // Picks another colour first, so that there is something to discard.
        QTest::mousePress(disc, Qt::LeftButton, {}, QPoint(20, disc->height() / 2));
        if (escape)
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            QTest::mouseClick(shown->findChild<QToolButton *>(QStringLiteral("BTN_Cancel")), Qt::LeftButton);
    });
    QCOMPARE(picker.execute(color), 0);
    QCOMPARE(color, start);
}

QTEST_MAIN(tst_ColorPicker)
#include "tst_colorpicker.moc"
