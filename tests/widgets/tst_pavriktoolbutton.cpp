#include "widgets/pavriktoolbutton.h"

#include "core/apptimer.h"
#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QtTest>

namespace {

constexpr int c_margins = 8; // left and right contents margins of 4 px

// Sizes the shown button so that its text is `overflow` px wider than the
// room inside its margins, and gives back the text.
QString showOverflowing(PavrikToolButton &button, int overflow)
{
    const QString text = QStringLiteral("Biegewange Referenzfahrt Hinteranschlag Nachschieben");
    button.ensurePolished();
    const int width = QFontMetrics(button.font()).horizontalAdvance(text);
    button.resize(width - overflow + c_margins, 60);
    button.setText(text);
    button.show();
    return text;
}

// The rectangle that holds every pixel of the colour; null when none does.
QRect pixelsOf(const QImage &image, const QColor &color)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

int countPixels(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    }
    return count;
}

} // namespace

class tst_PavrikToolButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fittingLabelIsCentredAndStays();
    void overlongLabelScrolls_data();
    void overlongLabelScrolls();
    void hiddenButtonIgnoresTheScrollWindow();
    void iconSetsTheStyle();
    void centredIconHidesTheLabel();
    void labelColours();
    void pressShiftsTheLabelAndRestsIt();
    void labelOfAnUnshownButtonIsMeasuredWhenAsked_data();
    void labelOfAnUnshownButtonIsMeasuredWhenAsked();
    void captionStaysClearOfItsIcon_data();
    void captionStaysClearOfItsIcon();
    void smallerStepsBeforeEliding_data();
    void smallerStepsBeforeEliding();
};

void tst_PavrikToolButton::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikToolButton::fittingLabelIsCentredAndStays()
{
    PavrikToolButton button(Style::FONTSIZE_16);
    button.resize(200, 60);
    button.setText(QStringLiteral("OK"));
    button.show();
    QCOMPARE(button.labelAlignment(), Qt::Alignment(Qt::AlignHCenter));
    QVERIFY(button.text().isEmpty()); // the base class draws no label

    emit AppTimer::instance()->startScroll();
    for (int tick = 0; tick < 5; ++tick)
        button.refreshLabel();
    QCOMPARE(button.scrollOffset(), 0.0);
    QCOMPARE(button.shownText(), QStringLiteral("OK"));
    QCOMPARE(button.labelAlignment(), Qt::Alignment(Qt::AlignHCenter));
}

void tst_PavrikToolButton::overlongLabelScrolls_data()
{
    QTest::addColumn<int>("overflow");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");

    QTest::addRow("5 px") << 5 << 0.5 << 10;
    QTest::addRow("100 px") << 100 << 10.0 << 10;
    QTest::addRow("109 px") << 109 << 10.0 << 11;
}

void tst_PavrikToolButton::overlongLabelScrolls()
{
    QFETCH(int, overflow);
    QFETCH(double, step);
    QFETCH(int, ticks);

    PavrikToolButton button(Style::FONTSIZE_16);
    const QString text = showOverflowing(button, overflow);
    const int width = button.width();
    QCOMPARE(button.availableWidth() + overflow, QFontMetrics(button.font()).horizontalAdvance(text));

    // At rest: elided on the right, not moved.
    QCOMPARE(button.shownText(), QFontMetrics(button.font()).elidedText(text, Qt::ElideRight, width - c_margins));
    QCOMPARE(button.labelAlignment(), Qt::Alignment(Qt::AlignLeft));

    emit AppTimer::instance()->startScroll();
    QCOMPARE(button.shownText(), text);
    button.refreshLabel();
    QCOMPARE(button.scrollOffset(), -step);
    QCOMPARE(button.labelAlignment(), Qt::Alignment(Qt::AlignRight));
    for (int tick = 1; tick < ticks; ++tick) {
        QCOMPARE(button.shownText(), text);
        button.refreshLabel();
    }
    // The end has arrived at the right edge and rests there, left-elided.
    QVERIFY(button.scrollOffset() <= -overflow);
    const QString leftElided =
        QFontMetrics(button.font()).elidedText(text, Qt::ElideLeft, button.availableWidth());
    QCOMPARE(button.shownText(), leftElided);
    emit AppTimer::instance()->stopScroll();
    QCOMPARE(button.scrollOffset(), 0.0);
    QCOMPARE(button.shownText(), QFontMetrics(button.font()).elidedText(text, Qt::ElideRight, width - c_margins));
}

void tst_PavrikToolButton::hiddenButtonIgnoresTheScrollWindow()
{
    PavrikToolButton button(Style::FONTSIZE_16);
    const QString text = showOverflowing(button, 100);
    button.hide();
    const QString resting = button.shownText();

    emit AppTimer::instance()->startScroll();
    QCOMPARE(button.shownText(), resting);

    button.show();
    QCOMPARE(button.shownText(), resting);
    QCOMPARE(button.scrollOffset(), 0.0);
    emit AppTimer::instance()->startScroll();
    QCOMPARE(button.shownText(), text);
}

void tst_PavrikToolButton::iconSetsTheStyle()
{
    const QIcon icon(QPixmap(10, 10));
    PavrikToolButton iconOnly(Style::FONTSIZE_16);
    iconOnly.setIcon(icon);
    QCOMPARE(iconOnly.toolButtonStyle(), Qt::ToolButtonIconOnly);
    // A text set later keeps the style.
    iconOnly.setText(QStringLiteral("Home"));
    QCOMPARE(iconOnly.toolButtonStyle(), Qt::ToolButtonIconOnly);

    PavrikToolButton labelled(Style::FONTSIZE_16);
    labelled.setText(QStringLiteral("Home"));
    labelled.setIcon(icon);
    QCOMPARE(labelled.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);

    PavrikToolButton beside(Style::FONTSIZE_16);
    beside.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    beside.setIcon(icon);
    QCOMPARE(beside.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void tst_PavrikToolButton::centredIconHidesTheLabel()
{
    PavrikToolButton button(Style::FONTSIZE_16);
    button.resize(200, 80);
    button.setText(QStringLiteral("Abkanten"));
    button.show();
    QVERIFY(countPixels(button.grab().toImage(), Style::WHITE) > 0);

    button.centerIcon(true);
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(countPixels(button.grab().toImage(), Style::WHITE), 0);

    button.centerIcon(false);
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(countPixels(button.grab().toImage(), Style::WHITE) > 0);
}

void tst_PavrikToolButton::labelColours()
{
    // A checked button paints its label green whatever checked colour it got.
    PavrikToolButton button(nullptr, Style::BLUE_2.name(), Style::WHITE.name(), Style::FONTSIZE_16,
                            QMargins(0, 0, 0, 0), Style::ORANGE.name(), Style::BLUE_3.name());
    button.resize(200, 80);
    button.setText(QStringLiteral("Abkanten"));
    button.setCheckable(true);
    button.show();
    button.setChecked(true);
    QImage picture = button.grab().toImage();
    QVERIFY(countPixels(picture, Style::GREEN) > 0);
    QCOMPARE(countPixels(picture, Style::ORANGE), 0);

    button.setChecked(false);
    button.setEnabled(false);
    picture = button.grab().toImage();
    QVERIFY(countPixels(picture, Style::BLUE_3) > 0);
    QCOMPARE(countPixels(picture, Style::WHITE), 0);
}

void tst_PavrikToolButton::pressShiftsTheLabelAndRestsIt()
{
    PavrikToolButton button(Style::FONTSIZE_16);
    const QString text = showOverflowing(button, 100);
    const QString resting = button.shownText();
    emit AppTimer::instance()->startScroll();
    button.refreshLabel();
    QVERIFY(button.scrollOffset() < 0);

    // A press stops the scrolling and shows the resting label, shifted.
    const QImage before = button.grab().toImage();
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.scrollOffset(), 0.0);
    QCOMPARE(button.shownText(), resting);
    emit AppTimer::instance()->startScroll();
    QCOMPARE(button.shownText(), resting); // no scrolling while pressed
    QVERIFY(button.grab().toImage() != before);

    QTest::mouseRelease(&button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(button.styleSheet(),
                              Style::createToolButtonStyle(Style::BLUE_2.name(), Style::WHITE.name(),
                                                           Style::FONTSIZE_16, QMargins(0, 0, 0, 0), false,
                                                           Style::GREEN.name(), Style::BLUE_3.name()),
                              1000);
    // Following the scroll window again.
    emit AppTimer::instance()->startScroll();
    QCOMPARE(button.shownText(), text);
}

void tst_PavrikToolButton::labelOfAnUnshownButtonIsMeasuredWhenAsked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("icon");
    QTest::newRow("fits, text only") << QStringLiteral("OK") << false;
    QTest::newRow("too long, under an icon") << QStringLiteral("Biegewange Referenzfahrt Hinteranschlag") << true;
}

// A button not yet shown measures its label only when it is needed; what it
// reports then is what measuring at once gives.
void tst_PavrikToolButton::labelOfAnUnshownButtonIsMeasuredWhenAsked()
{
    QFETCH(QString, text);
    QFETCH(bool, icon);
    QWidget screen;
    auto *button = new PavrikToolButton(Style::FONTSIZE_16, &screen);
    button->resize(120, 90);
    if (icon)
        button->setIcon(QIcon(QPixmap(40, 40)));
    button->setText(text);
    button->setIconSize(QSize(40, 40));
    const QString shown = button->shownText();
    const int top = button->labelTop();
    const Qt::Alignment alignment = button->labelAlignment();

    button->elideTexts();
    button->updateCoordinates();
    QCOMPARE(button->shownText(), shown);
    QCOMPARE(button->labelTop(), top);
    QCOMPARE(button->labelAlignment(), alignment);
    QVERIFY(top > 0);
}

void tst_PavrikToolButton::captionStaysClearOfItsIcon_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("styleAfterShow");

    // The referencing pages' hand buttons: 90 px high, a 60 px icon, a 20 px
    // caption, their style chosen once the page knows its panel.
    QTest::addRow("under, 90 px high") << int(Qt::ToolButtonTextUnderIcon) << QSize(170, 90) << false;
    QTest::addRow("under, style set when shown") << int(Qt::ToolButtonTextUnderIcon) << QSize(170, 90) << true;
    QTest::addRow("under, 100 px high") << int(Qt::ToolButtonTextUnderIcon) << QSize(150, 100) << true;
    // The set-position button: its caption beside the icon.
    QTest::addRow("beside, narrow") << int(Qt::ToolButtonTextBesideIcon) << QSize(230, 90) << false;
    QTest::addRow("beside, style set when shown") << int(Qt::ToolButtonTextBesideIcon) << QSize(300, 90) << true;
}

// Wherever the caption goes, it is painted beside or under the icon, never
// over it.
void tst_PavrikToolButton::captionStaysClearOfItsIcon()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(bool, styleAfterShow);

    QPixmap square(60, 60);
    square.fill(Style::ORANGE);
    PavrikToolButton button(Style::FONTSIZE_20);
    button.setIcon(QIcon(square));
    button.setIconSize(QSize(60, 60));
    button.setText(QStringLiteral("Set position"));
    if (!styleAfterShow)
        button.setToolButtonStyle(Qt::ToolButtonStyle(style));
    button.resize(size);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    if (styleAfterShow)
        button.setToolButtonStyle(Qt::ToolButtonStyle(style));

    const QImage picture = button.grab().toImage();
    const QRect icon = pixelsOf(picture, Style::ORANGE);
    const QRect caption = pixelsOf(picture, Style::WHITE);
    QCOMPARE(icon.size(), QSize(60, 60));
    QVERIFY(!caption.isNull());
    QVERIFY2(!icon.intersects(caption), qPrintable(QStringLiteral("icon %1,%2 %3x%4, caption %5,%6 %7x%8")
                                                         .arg(icon.x()).arg(icon.y()).arg(icon.width())
                                                         .arg(icon.height()).arg(caption.x()).arg(caption.y())
                                                         .arg(caption.width()).arg(caption.height())));
    QVERIFY(picture.rect().contains(caption));
    if (style == Qt::ToolButtonTextUnderIcon)
        QVERIFY(caption.top() > icon.bottom());
    else
        QVERIFY(caption.left() > icon.right());
}

void tst_PavrikToolButton::smallerStepsBeforeEliding_data()
{
    // The caption is `overflow` px too wide at 16 px.
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("overflow");
    QTest::addColumn<bool>("whole");

    QTest::addRow("room to spare, 16 px") << 12 << -20 << true;
    QTest::addRow("set a step smaller") << 12 << 20 << true;
    QTest::addRow("elided below 12 px") << 12 << 300 << false;
    QTest::addRow("elided, no steps asked for") << 0 << 20 << false;
}

// A button of a fixed size given a smallest size sets a caption too long for
// it in smaller steps of its font, drawn in that font, before it elides it;
// the step goes with the width.
void tst_PavrikToolButton::smallerStepsBeforeEliding()
{
    QFETCH(int, smallest);
    QFETCH(int, overflow);
    QFETCH(bool, whole);

    PavrikToolButton button(Style::FONTSIZE_16);
    button.setSmallestFontSize(smallest);
    const QString text = showOverflowing(button, overflow);
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    const int stepped = QFontInfo(button.labelFont()).pixelSize();
    QCOMPARE(stepped < Style::FONTSIZE_16, smallest > 0 && overflow > 0);
    QVERIFY(stepped >= smallest);
    QCOMPARE(button.shownText() == text, whole);
    QCOMPARE(QFontInfo(button.font()).pixelSize(), Style::FONTSIZE_16);

    // Widened, the caption is whole at the sheet's size again.
    button.resize(button.width() + 1000, button.height());
    QCOMPARE(button.labelFont().pixelSize(), Style::FONTSIZE_16);
    QCOMPARE(button.shownText(), text);
}

QTEST_MAIN(tst_PavrikToolButton)
#include "tst_pavriktoolbutton.moc"
