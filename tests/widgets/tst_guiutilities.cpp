#include "widgets/guiutilities.h"

#include "widgets/style.h"

#include "testsupport/testenvironment.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QtTest>

class tst_GuiUtilities : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comboBoxItemsTakeASmallerFontWhereTheyDoNotFit_data();
    void comboBoxItemsTakeASmallerFontWhereTheyDoNotFit();
    void fittingPixelSizeIsTheLargestThatHoldsEveryText_data();
    void fittingPixelSizeIsTheLargestThatHoldsEveryText();
};

void tst_GuiUtilities::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_GuiUtilities::fittingPixelSizeIsTheLargestThatHoldsEveryText_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("holdingSize"); // the width given is the texts' width at this size
    QTest::addColumn<int>("expected");
    const QStringList tabs{QStringLiteral("Schritt"), QStringLiteral("Последовательность")};
    QTest::addRow("fits at the largest") << tabs << 16 << 16;
    QTest::addRow("the widest text decides") << tabs << 13 << 13;
    QTest::addRow("none fits: the smallest") << tabs << 8 << 12;
}

// The largest step from the largest down at which every text fits: the
// width is that of the widest text at the expected step, measured in the
// same font, so the row holds whatever font the machine has.
void tst_GuiUtilities::fittingPixelSizeIsTheLargestThatHoldsEveryText()
{
    QFETCH(QStringList, texts);
    QFETCH(int, holdingSize);
    QFETCH(int, expected);
    QFont font;
    font.setPixelSize(holdingSize);
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QString &text : texts)
        width = qMax(width, metrics.horizontalAdvance(text));
    QCOMPARE(GuiUtilities::fittingPixelSize(font, texts, width, 16, 12), expected);
}

void tst_GuiUtilities::comboBoxItemsTakeASmallerFontWhereTheyDoNotFit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("pixelSize");
    const QStringList german{QStringLiteral("24 Stunden"), QStringLiteral("12 Stunden")};
    QTest::addRow("fits") << 150 << QStringList{QStringLiteral("24 h"), QStringLiteral("12 h")} << 21;
    QTest::addRow("German time formats, settings page") << 150 << german << 16;
    QTest::addRow("German time formats, a wider box") << 165 << german << 18;
    QTest::addRow("too long for any step") << 150 << QStringList{QStringLiteral("Vierundzwanzig Stunden")} << 16;
}

// A fixed-width combo box of the settings sheet keeps its font while its
// items fit beside the arrow, and otherwise takes the first smaller step that
// holds them (the last one when none does).
void tst_GuiUtilities::comboBoxItemsTakeASmallerFontWhereTheyDoNotFit()
{
    QFETCH(int, width);
    QFETCH(QStringList, items);
    QFETCH(int, pixelSize);

    QWidget page;
    page.setStyleSheet(Style::CSS_PARAMETER_PROGRAM);
    auto *box = new QComboBox(&page);
    box->setFixedWidth(width);
    box->addItems(items);
    page.show();
    GuiUtilities::fitComboBoxItems(box, {Style::FONTSIZE_18, Style::FONTSIZE_16});
    QCOMPARE(box->font().pixelSize(), pixelSize);
    QCOMPARE(GuiUtilities::comboBoxItemsFit(box), items.size() > 1 || pixelSize == 21);

    // New items are fitted anew: short ones bring the sheet's font back.
    box->clear();
    box->addItem(QStringLiteral("24 h"));
    GuiUtilities::fitComboBoxItems(box, {Style::FONTSIZE_18, Style::FONTSIZE_16});
    QCOMPARE(box->font().pixelSize(), 21);
}

QTEST_MAIN(tst_GuiUtilities)
#include "tst_guiutilities.moc"
