#include "core/dbutils.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QtTest>

using namespace database;

class tst_StatementBuilder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void literals_data();
    void literals();
    void statements_data();
    void statements();
    void manyRowReplaceSkipsMismatchedRows();
    void recordFields();
};

void tst_StatementBuilder::initTestCase()
{
    // The lines expected here are debug lines, which a build other than
    // Debug writes only where a rule asks for them.
    QLoggingCategory::setFilterRules(QStringLiteral("Pavrik.debug=true"));
}

void tst_StatementBuilder::literals_data()
{
    QTest::addColumn<QString>("rendered");
    QTest::addColumn<QString>("expected");

    QTest::addRow("quote doubled and trimmed") << StatementValue(QStringLiteral("  O'Neil \t")).toString() << "'O''Neil'";
    QTest::addRow("empty text") << StatementValue(QString()).toString() << "''";
    QTest::addRow("blank text") << StatementValue(QStringLiteral("   ")).toString() << "''";
    QTest::addRow("injection stays a literal")
            << StatementValue(QStringLiteral("x'); DROP TABLE T; --")).toString()
            << "'x''); DROP TABLE T; --'";
    QTest::addRow("only quotes") << txt(QStringLiteral("''")) << "''''''";
    QTest::addRow("utf-8 character string") << txt("Nutzl\xc3\xa4nge") << QStringLiteral("'Nutzlänge'");
    QTest::addRow("non-ascii") << txt(QStringLiteral("Ärger 角 🙂")) << QStringLiteral("'Ärger 角 🙂'");
    QTest::addRow("uuid braced")
            << StatementValue(QUuid(QStringLiteral("{6F1C0D52-2B7E-4C1A-9D4E-0A5B3C2D1E0F}"))).toString()
            << "'{6f1c0d52-2b7e-4c1a-9d4e-0a5b3c2d1e0f}'";
    QTest::addRow("null uuid") << txt(QUuid()) << "'{00000000-0000-0000-0000-000000000000}'";
    QTest::addRow("int") << num(42) << "42";
    QTest::addRow("negative int") << StatementValue(-7).toString() << "-7";
    QTest::addRow("double") << num(2.5) << "2.50000";
    QTest::addRow("double rounded") << num(0.123456) << "0.12346";
    QTest::addRow("negative double") << StatementValue(-1234.5).toString() << "-1234.50000";
    QTest::addRow("true") << num(true) << "1";
    QTest::addRow("false") << StatementValue(false).toString() << "0";
    QTest::addRow("conversion") << QString(StatementValue(3)) << "3";
}

void tst_StatementBuilder::literals()
{
    QFETCH(QString, rendered);
    QFETCH(QString, expected);
    QCOMPARE(rendered, expected);
}

void tst_StatementBuilder::statements_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("expected");

    const QString T = QStringLiteral("T");
    const QString C = QStringLiteral("C");

    QTest::addRow("select where") << selectAllFrom(T).whereEquals(C, QStringLiteral("x")).toString()
                                  << "SELECT * FROM T WHERE T.C = 'x'";
    QTest::addRow("select columns") << QString(selectFrom(T, QStringLiteral("A, B")).whereEquals(C, 5))
                                    << "SELECT A, B FROM T WHERE T.C = 5";
    QTest::addRow("select distinct") << QString(selectDistinctFrom(T, C))
                                     << "SELECT DISTINCT C FROM T";
    QTest::addRow("where table overrides, and follows")
            << QString(selectAllFrom(T).whereEquals(C, 1, QStringLiteral("U")).andEquals(QStringLiteral("D"), true))
            << "SELECT * FROM T WHERE U.C = 1 AND U.D = 1";
    QTest::addRow("or") << QString(deleteFrom(T).whereEquals(C, 1.5).orEquals(C, -2))
                        << "DELETE FROM T WHERE T.C = 1.50000 OR T.C = -2";
    QTest::addRow("where in") << QString(selectAllFrom(T).whereIn(C, {1, 2, 3}))
                              << "SELECT * FROM T WHERE T.C IN (1, 2, 3)";
    QTest::addRow("where in texts") << QString(selectAllFrom(T).whereIn(C, {"a'b", QStringLiteral(" c ")}))
                                    << "SELECT * FROM T WHERE T.C IN ('a''b', 'c')";
    QTest::addRow("inner join")
            << QString(selectAllFromInnerJoin(T, QStringLiteral("TYPE"), QStringLiteral("TYPES"), QStringLiteral("ID"))
                               .whereEquals(C, 7))
            << "SELECT * FROM T INNER JOIN TYPES ON T.TYPE = TYPES.ID WHERE T.C = 7";
    QTest::addRow("update one") << QString(update(T, C, QStringLiteral("it's")).whereEquals(QStringLiteral("ID"), 4))
                                << "UPDATE T SET C = 'it''s' WHERE T.ID = 4";
    QTest::addRow("update many")
            << QString(update(T, {QStringLiteral("A"), QStringLiteral("B")}, {0.63, false}))
            << "UPDATE T SET A = 0.63000, B = 0";
    QTest::addRow("update counts differ") << QString(update(T, {QStringLiteral("A")}, {1, 2})) << "";
    QTest::addRow("update no columns") << QString(update(T, QStringList(), StatementValueList())) << "";
    QTest::addRow("replace values") << QString(replaceInto(T, {1, "x", 2.5}))
                                    << "REPLACE INTO T VALUES (1, 'x', 2.50000)";
    QTest::addRow("replace columns")
            << QString(replaceInto(T, {QStringLiteral("A"), QStringLiteral("B")}, {1, QUuid()}))
            << "REPLACE INTO T (A, B) VALUES (1, '{00000000-0000-0000-0000-000000000000}')";
    QTest::addRow("replace counts differ")
            << QString(replaceInto(T, {QStringLiteral("A"), QStringLiteral("B")}, StatementValueList{1}))
            << "";
    QTest::addRow("replace many rows")
            << QString(replaceInto(QStringLiteral(" t "), {QStringLiteral("a"), QStringLiteral("b")},
                                   QVector<StatementValueList>{{1, 2}, {4, 5}}))
            << "REPLACE INTO t (a, b) VALUES (1, 2), (4, 5)";
    QTest::addRow("free where clause") << QString(whereEquals(C, "v")) << "WHERE C = 'v'";
    QTest::addRow("free where with table") << QString(whereEquals(C, "v", T)) << "WHERE T.C = 'v'";
    QTest::addRow("free where in") << QString(whereIn(C, {1}, T)) << "WHERE T.C IN (1)";
    QTest::addRow("free join") << QString(innerJoin(T, C, QStringLiteral("U"), QStringLiteral("D")))
                               << "INNER JOIN U ON T.C = U.D";
    QTest::addRow("free and/or") << QString(andEquals(C, 1)) + QLatin1Char('|') + QString(orEquals(C, 2))
                                 << "AND C = 1|OR C = 2";
    QTest::addRow("append") << QString(selectAllFrom(T).append(QStringLiteral(" ORDER BY  ID   DESC ")))
                            << "SELECT * FROM T ORDER BY ID DESC";
    QTest::addRow("white space in literals kept")
            << QString(update(T, C, QStringLiteral("a  b\n\nc")).whereEquals(QStringLiteral("N"), "x '  ' y"))
            << "UPDATE T SET C = 'a  b\n\nc' WHERE T.N = 'x ''  '' y'";
    QTest::addRow("rename trims") << renameTable(QStringLiteral("  OLD "), QStringLiteral(" NEW  "))
                                  << "ALTER TABLE OLD RENAME TO NEW";
    QTest::addRow("add column with default")
            << addColumnToTable(T, C, c_sqlDouble, num(1.0)) << "ALTER TABLE T ADD C DOUBLE DEFAULT 1.00000";
    QTest::addRow("add column without default")
            << addColumnToTable(T, C, c_sqlTextNotNull, QString()) << "ALTER TABLE T ADD C TEXT NOT NULL";
    QTest::addRow("join none") << StatementBuilder::join({}, QLatin1Char(';')) << "";
    QTest::addRow("join one") << StatementBuilder::join({"a"}, QLatin1Char(';')) << "'a'";
    QTest::addRow("join char") << StatementBuilder::join({1, true}, QLatin1Char(';')) << "1;1";
    QTest::addRow("join text") << StatementBuilder::join({1, 2}, c_commaSpace) << "1, 2";
}

void tst_StatementBuilder::statements()
{
    QFETCH(QString, statement);
    QFETCH(QString, expected);
    QCOMPARE(statement, expected);
}

void tst_StatementBuilder::manyRowReplaceSkipsMismatchedRows()
{
    const QStringList columns{QStringLiteral("a"), QStringLiteral("b")};

    QTest::ignoreMessage(QtWarningMsg, "Ignoring values in REPLACE statement, as value count does not equal column count.");
    QTest::ignoreMessage(QtDebugMsg, "Table: t, values: 3");
    QCOMPARE(QString(replaceInto(QStringLiteral("t"), columns, QVector<StatementValueList>{{1, 2}, {3}, {4, 5}})),
             QStringLiteral("REPLACE INTO t (a, b) VALUES (1, 2), (4, 5)"));

    // The last row skipped: no dangling comma.
    QTest::ignoreMessage(QtWarningMsg, "Ignoring values in REPLACE statement, as value count does not equal column count.");
    QTest::ignoreMessage(QtDebugMsg, "Table: t, values: 'x', 'y', 'z'");
    QCOMPARE(QString(replaceInto(QStringLiteral("t"), columns, QVector<StatementValueList>{{1, 2}, {"x", "y", "z"}})),
             QStringLiteral("REPLACE INTO t (a, b) VALUES (1, 2)"));

    QTest::ignoreMessage(QtWarningMsg, "Ignoring values in REPLACE statement, as value count does not equal column count.");
    QTest::ignoreMessage(QtDebugMsg, "Table: t, values: 1");
    const StatementBuilder none = replaceInto(QStringLiteral("t"), columns, QVector<StatementValueList>{{1}});
    QCOMPARE(none.toString(), QString());
    QCOMPARE(none.tableName(), QStringLiteral("t"));
    QCOMPARE(replaceInto(QStringLiteral("t"), columns, QVector<StatementValueList>()).toString(), QString());
}

void tst_StatementBuilder::recordFields()
{
    QSqlRecord record;
    record.append(QSqlField(QStringLiteral("ID")));
    record.append(QSqlField(QStringLiteral("NAME")));
    QVERIFY(recordHasFields(record, {}));
    QVERIFY(recordHasFields(record, {QStringLiteral("NAME"), QStringLiteral("ID")}));
    QVERIFY(!recordHasFields(record, {QStringLiteral("ID"), QStringLiteral("VALUE")}));
}

QTEST_GUILESS_MAIN(tst_StatementBuilder)
#include "tst_statementbuilder.moc"
