/*
 * Checks how SemanticVersion splits a text into four numbers and how its operators order two
 * versions. QtTest runs a _data slot before the slot it is named after, which then runs once per
 * row. QFETCH finds a column by name, so names and types must agree between the two slots.
 */
#include "core/semanticversion.h"

#include <QtTest>

class tst_SemanticVersion : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void compare_data();
    void compare();
};

void tst_SemanticVersion::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    // Expected major, minor, patch and build, in that order, with 0 for what the text lacks.
    QTest::addColumn<QVector<int>>("parts");

    const QChar dot(QLatin1Char('.'));
    QTest::addRow("three parts") << "4.3.11" << dot << QVector<int>{4, 3, 11, 0};
    QTest::addRow("empty part skipped") << "4..3" << dot << QVector<int>{4, 3, 0, 0};
    QTest::addRow("empty text") << "" << dot << QVector<int>{0, 0, 0, 0};
    // Unlike an empty part, a part that is no number keeps its place: 4 still lands in build.
    QTest::addRow("failed part stays 0") << "1.2.x.4" << dot << QVector<int>{1, 2, 0, 4};
    QTest::addRow("fifth part ignored") << "1.2.3.4.5" << dot << QVector<int>{1, 2, 3, 4};
    QTest::addRow("nmcli style") << "1.42.4" << dot << QVector<int>{1, 42, 4, 0};
    QTest::addRow("negative part") << "-1.2" << dot << QVector<int>{-1, 2, 0, 0};
    QTest::addRow("overflowing part stays 0") << "99999999999.1" << dot << QVector<int>{0, 1, 0, 0};
    QTest::addRow("separator without case") << "2X5x7" << QChar(QLatin1Char('x')) << QVector<int>{2, 5, 7, 0};
    QTest::addRow("leading separator") << ".7" << dot << QVector<int>{7, 0, 0, 0};
}

void tst_SemanticVersion::parse()
{
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QVector<int>, parts);

    const SemanticVersion version(text, separator);
    // The extra parentheses keep the list's commas from splitting the macro's arguments.
    QCOMPARE((QVector<int>{version.major(), version.minor(), version.patch(), version.build()}), parts);
}

void tst_SemanticVersion::compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // Sign of a against b: -1 less, 0 equal, 1 greater.
    QTest::addColumn<int>("order");

    // As text, 4.10 would sort before 4.9, because '1' < '9'; as numbers, 10 > 9.
    QTest::addRow("numeric, not textual") << "4.10" << "4.9" << 1;
    QTest::addRow("missing part is 0") << "4.3" << "4.3.1" << -1;
    QTest::addRow("trailing zeros equal") << "4.3" << "4.3.0.0" << 0;
    QTest::addRow("major decides") << "5" << "4.99.99.99" << 1;
    QTest::addRow("build decides") << "1.2.3.4" << "1.2.3.5" << -1;
}

void tst_SemanticVersion::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);

    const QChar dot(QLatin1Char('.'));
    const SemanticVersion left(a, dot);
    const SemanticVersion right(b, dot);
    QCOMPARE(left == right, order == 0);
    QCOMPARE(left != right, order != 0);
    QCOMPARE(left < right, order < 0);
    QCOMPARE(left > right, order > 0);
    QCOMPARE(left <= right, order <= 0);
    QCOMPARE(left >= right, order >= 0);
    // With the operands swapped, less-than must hold exactly when a is the greater.
    QCOMPARE(right < left, order > 0);
}

QTEST_GUILESS_MAIN(tst_SemanticVersion)
#include "tst_semanticversion.moc"
