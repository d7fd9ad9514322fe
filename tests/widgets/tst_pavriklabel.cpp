#include "widgets/pavriklabel.h"

#include "core/apptimer.h"
#include "widgets/pressablelabel.h"
#include "widgets/textshifter.h"

#include "testsupport/testenvironment.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

namespace {

const QString c_long = QStringLiteral("Oberwange Nachstellung links und rechts mit Referenzfahrt");

// A label whose text is `overflow` px wider than the label.
void overflowBy(PavrikLabel &label, int overflow)
{
    label.ensurePolished();
    const int width = int(QFontMetricsF(label.font()).horizontalAdvance(c_long));
    label.resize(width - overflow, 40);
    label.setText(c_long);
}

} // namespace

class tst_PavrikLabel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fittingTextNeverMoves();
    void overlongTextScrolls_data();
    void overlongTextScrolls();
    void fontSize();
    void smallerStepsBeforeEliding_data();
    void smallerStepsBeforeEliding();
    void twoLinesWhereOneWillNotDo_data();
    void twoLinesWhereOneWillNotDo();
    void padding();
    void alignment_data();
    void alignment();
    void alignmentFixesTheMinimumWidth();
    void rightAlignedOverlongText();
    void hiddenLabelIgnoresTheScrollWindow();
    void pressableLabelReportsEveryPress();
    void textShifterDropsLeadingCharacters();
};

void tst_PavrikLabel::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_PavrikLabel::fittingTextNeverMoves()
{
    PavrikLabel label;
    label.resize(300, 40);
    label.setText(QStringLiteral("Stahl"));
    label.show();
    emit AppTimer::instance()->startScroll();
    for (int tick = 0; tick < 5; ++tick)
        label.refreshLabel();
    QCOMPARE(label.scrollOffset(), 0.0);
    QCOMPARE(label.shownText(), QStringLiteral("Stahl"));
}

void tst_PavrikLabel::overlongTextScrolls_data()
{
    QTest::addColumn<int>("overflow");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("ticks");

    QTest::addRow("5 px") << 5 << 0.5 << 10;
    QTest::addRow("100 px") << 100 << 10.0 << 10;
}

void tst_PavrikLabel::overlongTextScrolls()
{
    QFETCH(int, overflow);
    QFETCH(double, step);
    QFETCH(int, ticks);

    PavrikLabel label;
    overflowBy(label, overflow);
    label.show();
    const QFontMetrics metrics(label.font());
    QCOMPARE(label.shownText(), metrics.elidedText(c_long, Qt::ElideRight, label.availableWidth()));

    emit AppTimer::instance()->startScroll();
    QCOMPARE(label.shownText(), c_long);
    for (int tick = 1; tick <= ticks; ++tick) {
        label.refreshLabel();
        QCOMPARE(label.scrollOffset(), -step * tick);
    }
    QCOMPARE(label.shownText(), metrics.elidedText(c_long, Qt::ElideLeft, label.availableWidth()));
    QCOMPARE(label.drawingAlignment(), Qt::Alignment(Qt::AlignRight));

    emit AppTimer::instance()->stopScroll();
    QCOMPARE(label.scrollOffset(), 0.0);
    QCOMPARE(label.shownText(), metrics.elidedText(c_long, Qt::ElideRight, label.availableWidth()));
}

void tst_PavrikLabel::fontSize()
{
    PavrikLabel label;
    label.resize(300, 60);
    const QFont before = label.font();
    label.setText(QStringLiteral("Stahl"), -1);
    QCOMPARE(label.styleSheet(), QString());
    QCOMPARE(label.font().pixelSize(), before.pixelSize());

    label.setText(QStringLiteral("Stahl"), 26);
    QCOMPARE(label.styleSheet(), QStringLiteral("font-size: 26px"));
    QCOMPARE(QFontInfo(label.font()).pixelSize(), 26);
    QCOMPARE(label.textTop(), (60 - 26) / 2 - 1);
}

void tst_PavrikLabel::smallerStepsBeforeEliding_data()
{
    QTest::addColumn<int>("smallest");
    QTest::addColumn<int>("overflow");
    QTest::addColumn<bool>("smaller");
    QTest::addColumn<bool>("whole");

    QTest::addRow("fits") << 12 << -20 << false << true;
    QTest::addRow("a little too long") << 12 << 20 << true << true;
    QTest::addRow("too long even at the smallest") << 12 << 400 << true << false;
    QTest::addRow("no smallest size: elided") << 0 << 20 << false << false;
}

// A label with a smallest size tries its text in smaller steps before it
// elides it; the size it chose goes with the width, not with the text.
void tst_PavrikLabel::smallerStepsBeforeEliding()
{
    QFETCH(int, smallest);
    QFETCH(int, overflow);
    QFETCH(bool, smaller);
    QFETCH(bool, whole);
    PavrikLabel label;
    label.setText(QString(), 20);
    label.setSmallestFontSize(smallest);
    overflowBy(label, overflow);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    const int size = QFontInfo(label.shownFont()).pixelSize();
    QCOMPARE(size < 20, smaller);
    QVERIFY(size >= smallest);
    QCOMPARE(label.shownText() == c_long, whole);
    QCOMPARE(QFontInfo(label.font()).pixelSize(), 20);

    label.resize(label.width() + 1000, label.height());
    QCOMPARE(QFontInfo(label.shownFont()).pixelSize(), 20);
    QCOMPARE(label.shownText(), c_long);
}

void tst_PavrikLabel::twoLinesWhereOneWillNotDo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("twoLines");

    // c_long is twice as wide as the label at 20 px, too wide at 12 px.
    QTest::addRow("tall enough for two lines") << c_long << 34 << true;
    QTest::addRow("one line high: elided") << c_long << 18 << false;
    QTest::addRow("no blank to break at") << QString(c_long).remove(QLatin1Char(' ')) << 34 << false;
    QTest::addRow("fits one line") << QStringLiteral("Oberwange") << 34 << false;
}

// A label allowed two lines breaks a text too long for one at its smallest
// size between two words, as large as two lines of the height allow; where
// the height holds one line only, it elides as before.
void tst_PavrikLabel::twoLinesWhereOneWillNotDo()
{
    QFETCH(QString, text);
    QFETCH(int, height);
    QFETCH(bool, twoLines);
    PavrikLabel label;
    label.setText(QString(), 20);
    label.setSmallestFontSize(12);
    label.setTwoLinesWhenLong(true);
    label.ensurePolished();
    label.resize(int(QFontMetricsF(label.font()).horizontalAdvance(c_long)) / 2, height);
    label.setText(text);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));

    QCOMPARE(label.isTwoLines(), twoLines);
    const bool fits = QFontMetricsF(label.font()).horizontalAdvance(text) < label.availableWidth();
    QCOMPARE(label.shownText() == text, twoLines || fits);
    if (!twoLines)
        return;
    const QFontMetricsF metrics(label.shownFont());
    const QRectF needed =
        metrics.boundingRect(QRectF(0, 0, label.availableWidth(), 1000), Qt::TextWordWrap, text);
    QVERIFY(needed.height() <= height);
    QVERIFY(needed.height() > metrics.lineSpacing());
    QVERIFY(QFontInfo(label.shownFont()).pixelSize() >= 12);
    // A tick of the scrolling has nothing more to show.
    label.refreshLabel();
    QCOMPARE(label.shownText(), text);
    QCOMPARE(label.scrollOffset(), 0.0);
}

void tst_PavrikLabel::padding()
{
    PavrikLabel label;
    label.resize(300, 40);
    label.setText(QStringLiteral("Stahl"));
    const int room = label.availableWidth();
    label.setPadding(9, -1);
    label.resetLabel();
    QCOMPARE(label.scrollOffset(), 9.0);
    QCOMPARE(label.availableWidth(), room - 18);
}

void tst_PavrikLabel::alignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("offset"); // -1: at the right, -2: centred

    QTest::addRow("left") << int(Qt::AlignLeft) << 0;
    QTest::addRow("left, vertically centred") << int(Qt::AlignLeft | Qt::AlignVCenter) << 0;
    QTest::addRow("right") << int(Qt::AlignRight) << -1;
    QTest::addRow("right, vertically centred") << int(Qt::AlignRight | Qt::AlignVCenter) << -1;
    QTest::addRow("centre") << int(Qt::AlignCenter) << -2;
    QTest::addRow("centre horizontally") << int(Qt::AlignHCenter) << -2;
}

void tst_PavrikLabel::alignment()
{
    QFETCH(int, alignment);
    QFETCH(int, offset);

    PavrikLabel label;
    label.setText(QStringLiteral("Stahl"));
    label.setAlignment(Qt::Alignment(alignment));
    label.resize(300, 40);
    label.show();
    const int textWidth = label.textLength() - 2;
    const int room = label.availableWidth();
    QCOMPARE(room, 300);
    const double expected = offset == -1 ? room - textWidth : offset == -2 ? (room - textWidth) / 2 : offset;
    QCOMPARE(label.scrollOffset(), expected);

    // The vertical part plays no part in the placing: the text stays in its
    // place through a scroll window.
    emit AppTimer::instance()->startScroll();
    label.refreshLabel();
    emit AppTimer::instance()->stopScroll();
    QCOMPARE(label.scrollOffset(), expected);

    // The picture follows: the text is drawn where the offset says.
    const QImage picture = label.grab().toImage();
    int first = -1;
    for (int x = 0; x < picture.width() && first < 0; ++x) {
        for (int y = 0; y < picture.height() && first < 0; ++y) {
            if (picture.pixelColor(x, y) != picture.pixelColor(0, 0))
                first = x;
        }
    }
    QVERIFY(qAbs(first - int(expected)) <= 3);
}

void tst_PavrikLabel::alignmentFixesTheMinimumWidth()
{
    PavrikLabel label;
    label.setText(QStringLiteral("Dicke"));
    label.setAlignment(Qt::AlignRight);
    QCOMPARE(label.minimumWidth(), label.textLength());
    label.resize(10, 40);
    QVERIFY(label.width() >= label.textLength());
}

void tst_PavrikLabel::rightAlignedOverlongText()
{
    PavrikLabel label;
    label.setAlignment(Qt::AlignRight);
    label.setMinimumWidth(0);
    overflowBy(label, 40);
    label.show();
    const QFontMetrics metrics(label.font());
    // At rest the right-elided text ends at the right edge of the room.
    QCOMPARE(label.shownText(), metrics.elidedText(c_long, Qt::ElideRight, label.availableWidth()));
    QCOMPARE(label.drawingAlignment(), Qt::Alignment(Qt::AlignRight));
    // The full text ends at the same place, so the first tick ends the scroll.
    emit AppTimer::instance()->startScroll();
    label.refreshLabel();
    QCOMPARE(label.shownText(), metrics.elidedText(c_long, Qt::ElideLeft, label.availableWidth()));
}

void tst_PavrikLabel::hiddenLabelIgnoresTheScrollWindow()
{
    PavrikLabel label;
    overflowBy(label, 100);
    label.show();
    label.hide();
    const QString resting = label.shownText();
    emit AppTimer::instance()->startScroll();
    QCOMPARE(label.shownText(), resting);
    label.show();
    emit AppTimer::instance()->startScroll();
    QCOMPARE(label.shownText(), c_long);
}

void tst_PavrikLabel::pressableLabelReportsEveryPress()
{
    PressableLabel label;
    label.resize(100, 40);
    label.show();
    QSignalSpy pressed(&label, &PressableLabel::signal_LabelPressed);
    QTest::mousePress(&label, Qt::LeftButton);
    QTest::mousePress(&label, Qt::RightButton);
    QTest::mousePress(&label, Qt::MiddleButton);
    QCOMPARE(pressed.count(), 3);
}

void tst_PavrikLabel::textShifterDropsLeadingCharacters()
{
    QToolButton button;
    button.setContentsMargins(0, 0, 0, 0);
    const QFontMetrics metrics(button.font());
    // Every shift shows another first letter.
    const QString text = QStringLiteral("Referenzfahrt");
    // Wide enough for the text less its first three characters only.
    button.resize(metrics.tightBoundingRect(text.mid(3)).width() + 1, 40);
    QVERIFY(metrics.tightBoundingRect(text.mid(2)).width() > button.width());

    QStringList shown;
    utils::TextShifter().setButtonText(&button, text);
    shown << button.text();
    QTRY_VERIFY_WITH_TIMEOUT(button.text() != shown.last(), 1000);
    shown << button.text();
    QTRY_VERIFY_WITH_TIMEOUT(button.text() != shown.last(), 1000);
    shown << button.text();
    QTRY_VERIFY_WITH_TIMEOUT(button.text() != shown.last(), 1000);
    shown << button.text();
    const auto elided = [&](const QString &t) { return metrics.elidedText(t, Qt::ElideRight, button.width()); };
    QCOMPARE(shown, QStringList({elided(text), elided(text.mid(1)), elided(text.mid(2)), elided(text.mid(3))}));
    QTest::qWait(300);
    QCOMPARE(button.text(), elided(text.mid(3)));

    // A text that fits is set at once.
    button.resize(400, 40);
    utils::TextShifter().setButtonText(&button, QStringLiteral("Ok"));
    QCOMPARE(button.text(), QStringLiteral("Ok"));
}

QTEST_MAIN(tst_PavrikLabel)
#include "tst_pavriklabel.moc"
