#include "widgets/icon.h"
#include "widgets/style.h"

#include <QSvgRenderer>
#include <QtTest>

class tst_Icon : public QObject
{
    Q_OBJECT

private slots:
    void toString();
    void drawingIsBuiltIn();
    void unknownNumberGivesFolder();
    void materialColours_data();
    void materialColours();
};

void tst_Icon::toString()
{
    QCOMPARE(Icon::toString(Icon::NoIcon), QString());
    QCOMPARE(Icon::toString(Icon::MaterialFavorite), QStringLiteral(":/Icons/resources/icons/MaterialFavorite.svg"));
    QCOMPARE(int(Icon::MaterialFavorite), 77);
}

void tst_Icon::drawingIsBuiltIn()
{
    QSvgRenderer renderer(Icon::toString(Icon::MaterialFavorite));
    QVERIFY(renderer.isValid());
}

void tst_Icon::unknownNumberGivesFolder()
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
        "^static QString Icon::toString\\(Icon::Name\\) \\[\\d+\\] No icon found for enum value 176$")));
    QCOMPARE(Icon::toString(Icon::Name(176)), QStringLiteral(":/Icons/resources/icons/"));
}

void tst_Icon::materialColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("name");

    QTest::addRow("BLUE_9") << QColor(Style::BLUE_9) << "#00adee";
    QTest::addRow("GREEN_8") << QColor(Style::GREEN_8) << "#a7c767";
    QTest::addRow("BLUE_10") << QColor(Style::BLUE_10) << "#7766ff";
    QTest::addRow("MAGENTA") << QColor(Style::MAGENTA) << "#ff00ff";
    QTest::addRow("ORANGE_2") << QColor(Style::ORANGE_2) << "#ff9900";
    QTest::addRow("GREEN_9") << QColor(Style::GREEN_9) << "#7c944b";
    QTest::addRow("YELLOW") << QColor(Style::YELLOW) << "#ffff00";
}

void tst_Icon::materialColours()
{
    QFETCH(QColor, colour);
    QFETCH(QString, name);
    QCOMPARE(colour.name(), name);
    QCOMPARE(colour.alpha(), 255);
}

QTEST_MAIN(tst_Icon)
#include "tst_icon.moc"
