/*
 * Exercises a widget that shows which piece of a profile is meant, with a caption and a row of
 * symbols, by reading its state after setPieceData() and by rendering it into images whose pixels
 * are then measured. The cases build their own indicators, so nothing carries over from one to the
 * next. A changed caption starts an animation, so the cases that judge the resting look stop the
 * animation group first and then move its curves to their end by hand. That order replaces waiting
 * for real time and keeps the pixel checks repeatable.
 */
#include "animation/profilepieceindicator.h"
#include "testsupport/drawncontrast.h"
#include "testsupport/testenvironment.h"
#include "widgets/style.h"

#include <QAbstractAnimation>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QParallelAnimationGroup>
#include <QVariantAnimation>
#include <QtTest>

// Qt Test finds the rows for a slot by its name plus "_data" and runs the slot once per row, so
// both names of a pair have to change together.
class tst_ProfilePieceIndicator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }

    void pieceData_data();
    void pieceData();
    void textOnlyBand();
    void captionFlashesOnlyOnChange();
    void highlightedSymbols_data();
    void highlightedSymbols();
    void captionReadsOnWhatLiesBehind_data();
    void captionReadsOnWhatLiesBehind();
    void narrowTileKeepsTheCaptionSize_data();
    void narrowTileKeepsTheCaptionSize();
};

namespace {

// The indicator at rest after its flash, painted on a transparent image.
QImage painted(ProfilePieceIndicator &indicator)
{
    // The group is stopped first, so that it no longer drives its curves. Setting the time by hand
    // then applies the final size and colour. findChildren() searches recursively, so curves owned
    // by the group are found as well.
    indicator.findChild<QParallelAnimationGroup *>()->stop();
    for (auto *curve : indicator.findChildren<QVariantAnimation *>())
        curve->setCurrentTime(ProfilePieceIndicator::c_animationDuration);
    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background that the default flags would draw. A
    // pixel the indicator does not paint therefore stays transparent, which the alpha checks rely
    // on.
    indicator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// Rows between the first and the last one holding a pixel of the caption's
// grey or darker inside the area.
int inkHeight(const QImage &image, const QRect &area)
{
    int first = -1;
    int last = -1;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y) {
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Faint antialiased pixels are left out by the alpha limit. The margin of 40 in
            // lightness still accepts strokes that blending has made somewhat lighter than the
            // caption's grey.
            if (pixel.alpha() > 128 && pixel.lightness() <= QColor(Style::GREY_12).lightness() + 40) {
                first = first < 0 ? y : first;
                last = y;
                // One dark pixel settles the row, so the rest of it need not be read.
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

} // namespace

void tst_ProfilePieceIndicator::pieceData_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<PlugFlow>("flow");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("content");

    // The widget is 600 wide.
    QTest::addRow("beyond the last") << 5 << 3 << PlugFlow::FIRST << 2 << "Part 3 of 3" << QRect(160, 20, 280, 80);
    QTest::addRow("below the first") << -7 << 3 << PlugFlow::SECOND << -1 << "Total Profile"
                                     << QRect(160, 20, 280, 80);
    QTest::addRow("two pieces") << 1 << 2 << PlugFlow::FIRST << 1 << "Part 2 of 2" << QRect(205, 20, 190, 80);
    // The last three rows expect a null rectangle: fewer than two pieces, or no plugging, leave
    // nothing to show. Index and caption are still kept up to date in these cases.
    QTest::addRow("negative count") << 0 << -2 << PlugFlow::FIRST << -1 << "Total Profile" << QRect();
    QTest::addRow("one piece") << 0 << 1 << PlugFlow::FIRST << 0 << "Part 1 of 1" << QRect();
    QTest::addRow("no plugging") << 1 << 3 << PlugFlow::NONE << 1 << "Part 2 of 3" << QRect();
}

void tst_ProfilePieceIndicator::pieceData()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(PlugFlow, flow);
    QFETCH(int, shownIndex);
    QFETCH(QString, caption);
    QFETCH(QRect, content);

    ProfilePieceIndicator indicator;
    indicator.resize(600, 300);
    indicator.setPieceData(index, count, flow);
    QCOMPARE(indicator.pieceIndex(), shownIndex);
    QCOMPARE(indicator.caption(), caption);
    QCOMPARE(indicator.contentRect(), content);
    // Nothing painted where nothing is shown.
    if (content.isNull()) {
        QImage image(indicator.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        indicator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        // The point (300, 60) is the middle of the band in the rows that do show one: 160 + 280 /
        // 2 across and 20 + 80 / 2 down. A band painted in spite of the null rectangle would be
        // caught there.
        QCOMPARE(image.pixelColor(300, 60).alpha(), 0);
    }
}

void tst_ProfilePieceIndicator::textOnlyBand()
{
    ProfilePieceIndicator indicator;
    // The odd width pins the rounding: (601 - 280) / 2 is 160.5 and the left edge is expected at
    // 160. Without symbols the band is 40 high instead of 80 and moves up from 20 to 5.
    indicator.resize(601, 300);
    indicator.setPieceData(0, 4, PlugFlow::FIRST);
    indicator.setTextOnly(true);
    QCOMPARE(indicator.contentRect(), QRect(160, 5, 280, 40));
}

void tst_ProfilePieceIndicator::captionFlashesOnlyOnChange()
{
    ProfilePieceIndicator indicator;
    indicator.setPieceData(1, 3, PlugFlow::FIRST);
    auto *animation = indicator.findChild<QParallelAnimationGroup *>();
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // Stopped by hand, so that a state of Running further down can only come from a new start.
    animation->stop();

    // The same data again must not restart the flash, otherwise a repeated update would keep the
    // caption blinking.
    indicator.setPieceData(1, 3, PlugFlow::FIRST);
    QCOMPARE(animation->state(), QAbstractAnimation::Stopped);

    indicator.setPieceData(2, 3, PlugFlow::FIRST);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // A parallel group lasts as long as its longest curve, so 200 ms is the length of the whole
    // flash.
    QCOMPARE(animation->duration(), 200);
    animation->stop();
    // Both curves at a time of the flash.
    const auto at = [&indicator](int milliseconds) {
        for (auto *curve : indicator.findChildren<QVariantAnimation *>())
            curve->setCurrentTime(milliseconds);
    };
    // The caption is still large and black halfway through. The colour holds until at least 180 ms
    // and fades only at the end, so 190 ms has to give a mix that is neither black nor the resting
    // grey.
    at(100);
    QCOMPARE(indicator.textSize(), 20);
    QCOMPARE(indicator.textColor(), QColor(Style::BLACK));
    at(180);
    QCOMPARE(indicator.textColor(), QColor(Style::BLACK));
    at(190);
    QVERIFY(indicator.textColor() != QColor(Style::BLACK));
    QVERIFY(indicator.textColor() != QColor(Style::GREY_12));
    at(200);
    QCOMPARE(indicator.textSize(), 12);
    QCOMPARE(indicator.textColor(), QColor(Style::GREY_12));
}

void tst_ProfilePieceIndicator::highlightedSymbols_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    // First, second and third symbol highlighted.
    QTest::addColumn<QVector<bool>>("highlighted");

    QTest::addRow("first of two") << 0 << 2 << QVector<bool>{true, false, false};
    QTest::addRow("second of two") << 1 << 2 << QVector<bool>{false, true, false};
    // With more than two pieces the middle symbol stands for every piece between the first and the
    // last, so the second and third of four give the same picture.
    QTest::addRow("second of four") << 1 << 4 << QVector<bool>{false, true, false};
    QTest::addRow("third of four") << 2 << 4 << QVector<bool>{false, true, false};
    QTest::addRow("last of four") << 3 << 4 << QVector<bool>{false, false, true};
    QTest::addRow("whole profile") << -1 << 4 << QVector<bool>{true, true, true};
}

void tst_ProfilePieceIndicator::highlightedSymbols()
{
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QVector<bool>, highlighted);

    // Both plugging directions must highlight the same symbol, as the colour depends on the index
    // alone.
    for (PlugFlow flow : {PlugFlow::FIRST, PlugFlow::SECOND}) {
        ProfilePieceIndicator indicator;
        indicator.resize(600, 200);
        indicator.setPieceData(index, count, flow);
        QImage image(indicator.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        indicator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        const QRect band = indicator.contentRect();
        // Inside each symbol, clear of its neighbours and its text.
        const QVector<int> xs = {12, 150, 268};
        for (int symbol = 0; symbol < 3; ++symbol) {
            const QColor pixel = image.pixelColor(band.left() + xs.at(symbol), band.top() + 20);
            // With two pieces the band is only 190 wide, so offset 268 falls outside it and must
            // show the white the image was filled with, whatever the row says about the third
            // symbol.
            const QColor expected = symbol == 2 && count < 3 ? QColor(Qt::white)
                                    : highlighted.at(symbol) ? QColor(Style::BLUE_12)
                                                             : QColor(Style::GREY);
            QVERIFY2(pixel == expected, qPrintable(QStringLiteral("symbol %1: %2").arg(symbol).arg(pixel.name())));
        }
    }
}

void tst_ProfilePieceIndicator::captionReadsOnWhatLiesBehind_data()
{
    QTest::addColumn<QColor>("behind");
    QTest::addColumn<bool>("textOnly");

    // The running job lays the caption over the machine's clamping beam.
    QTest::addRow("clamping beam, caption only") << QColor(Style::BLUE_8) << true;
    QTest::addRow("clamping beam, with symbols") << QColor(Style::BLUE_8) << false;
    QTest::addRow("dark beam, caption only") << QColor(Style::BLUE_2) << true;
    QTest::addRow("white view, caption only") << QColor(Style::WHITE) << true;
}

void tst_ProfilePieceIndicator::captionReadsOnWhatLiesBehind()
{
    QFETCH(QColor, behind);
    QFETCH(bool, textOnly);

    ProfilePieceIndicator indicator;
    indicator.resize(600, 200);
    indicator.setPieceData(0, 3, PlugFlow::FIRST);
    indicator.setTextOnly(textOnly);
    // At rest, in its grey, after the flash.
    indicator.findChild<QParallelAnimationGroup *>()->stop();
    for (auto *curve : indicator.findChildren<QVariantAnimation *>())
        curve->setCurrentTime(200);
    // Confirms that the curves really reached their end, since the black of the flash would make
    // the contrast look better than it is at rest.
    QCOMPARE(indicator.textColor(), QColor(Style::GREY_12));

    QImage image(indicator.size(), QImage::Format_ARGB32);
    image.fill(behind);
    indicator.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRect band = indicator.contentRect();
    // With symbols the caption takes the lower 40 px of the 80 px band, while the band without
    // symbols belongs to the caption entirely.
    const QRect captionBand = textOnly ? band : band.adjusted(0, 40, 0, 0);
    // The text rectangle is worked out from the same font family and size, so that the contrast is
    // measured around the letters and not over the whole band.
    const QFontMetrics metrics(QFont(QGuiApplication::font().family(), indicator.textSize()));
    const QRect text = metrics.boundingRect(captionBand, Qt::AlignCenter, indicator.caption());
    const double contrast = testsupport::drawnContrast(image, text);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1:1").arg(contrast)));
}

void tst_ProfilePieceIndicator::narrowTileKeepsTheCaptionSize_data()
{
    QTest::addColumn<bool>("textOnly");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("reserved");
    QTest::addColumn<bool>("roomForCaption");

    // A sheet tile of some 230 px, its buttons on the right; and one too
    // narrow for the caption beside them, as the sequence tab's grid of four
    // beside the open bend table on the small panel, where the caption
    // keeps its size all the same.
    QTest::addRow("with symbols, narrow tile") << false << 230 << 60 << true;
    QTest::addRow("caption only, narrow tile") << true << 230 << 60 << true;
    QTest::addRow("with symbols, very narrow tile") << false << 134 << 60 << false;
    QTest::addRow("caption only, very narrow tile") << true << 134 << 60 << false;
}

// Where the tile is narrower than the band, the symbols give way and the
// caption keeps its size: drawn scaled with the symbols, "Part 1 of 3" came
// down to some 8 px. Nothing is painted on the tile's edge, nor under the
// buttons beside it where the caption finds room left of them: the first
// symbol's outline stood half outside the tile.
void tst_ProfilePieceIndicator::narrowTileKeepsTheCaptionSize()
{
    QFETCH(bool, textOnly);
    QFETCH(int, width);
    QFETCH(int, reserved);
    QFETCH(bool, roomForCaption);

    // Builds a fresh indicator for each width, hands its image back through the pointer and
    // returns the caption's ink height. Only the last 36 rows of the band are searched, from
    // bottom - 35 to bottom, to keep the symbols above out of the measurement.
    const auto captionInk = [textOnly](int tileWidth, int tileReserved, QImage *image) {
        ProfilePieceIndicator indicator;
        indicator.resize(tileWidth, 200);
        indicator.setPieceData(0, 3, PlugFlow::FIRST);
        indicator.setTextOnly(textOnly);
        indicator.setReservedRight(tileReserved);
        *image = painted(indicator);
        const QRect band = indicator.contentRect();
        return inkHeight(*image, QRect(band.left(), band.bottom() - 35, band.width(), 36));
    };
    QImage wide;
    QImage narrow;
    const int resting = captionInk(600, 0, &wide);
    // Guards the comparison that follows: if no caption were drawn at all, both heights would be 0
    // and would match.
    QVERIFY(resting >= 8);
    // This call also fills the narrow image which the loops below examine, so it has to come
    // before them.
    QCOMPARE(captionInk(width, reserved, &narrow), resting);

    for (int y = 0; y < narrow.height(); ++y) {
        for (int x : {0, 1, 2, 3}) {
            QVERIFY2(narrow.pixelColor(x, y).alpha() == 0, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
        // With a width of 230 and 60 reserved, columns 170 to 229 must stay empty. The check is
        // skipped where only 134 - 60 = 74 px are left, because the caption may then run under the
        // buttons.
        for (int x = width - reserved; roomForCaption && x < width; ++x) {
            QVERIFY2(narrow.pixelColor(x, y).alpha() == 0, qPrintable(QStringLiteral("at %1, %2").arg(x).arg(y)));
        }
    }
}

QTEST_MAIN(tst_ProfilePieceIndicator)
#include "tst_profilepieceindicator.moc"
