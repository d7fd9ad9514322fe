#include "settings/programcommand.h"

#include "settings/fakecommands.h"
#include "testsupport/testenvironment.h"

#include <QtTest>

// nmcli, sudo and mount get operator values and secrets from the program:
// as arguments, each one whole, and on the standard input, one line.
class tst_ProgramCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testsupport::isolateStandardPaths(); }
    void argumentsAndInputArriveWhole();
    void controlCharacterRunsNothing_data();
    void controlCharacterRunsNothing();
};

void tst_ProgramCommand::argumentsAndInputArriveWhole()
{
    testsupport::FakeCommands fakes;
    QVERIFY(fakes.install(QStringLiteral("probe")));

    const SystemCommand::Result result = ProgramCommand::run(
        QStringLiteral("probe"), {QStringLiteral("it's $(id) two  words"), QStringLiteral("Nutzlänge")}, 10000,
        "secret\n");

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(fakes.calls(), QStringList{QStringLiteral("probe|it's $(id) two  words|Nutzlänge")});
    QCOMPARE(fakes.input(), QStringList{QStringLiteral("secret")});
}

void tst_ProgramCommand::controlCharacterRunsNothing_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QByteArray>("input");
    QTest::addRow("line break in an argument") << QStringLiteral("Office\nEvil") << QByteArray();
    QTest::addRow("carriage return in an argument") << QStringLiteral("Office\r") << QByteArray();
    QTest::addRow("tab in an argument") << QStringLiteral("Off\tice") << QByteArray();
    QTest::addRow("NUL in an argument") << QStringLiteral("Off") + QChar(0) + QStringLiteral("ice") << QByteArray();
    QTest::addRow("C1 control in an argument") << QStringLiteral("Off\u0085ice") << QByteArray();
    QTest::addRow("input of two lines") << QStringLiteral("Office") << QByteArray("secret\nrest\n");
    QTest::addRow("input with a carriage return") << QStringLiteral("Office") << QByteArray("secret\r\n");
    QTest::addRow("input with an escape") << QStringLiteral("Office") << QByteArray("sec\x1bret\n");
}

// A program that reads line by line takes what follows a line break for a
// line of its own: nmcli's next answer, the command after sudo's password.
void tst_ProgramCommand::controlCharacterRunsNothing()
{
    QFETCH(QString, argument);
    QFETCH(QByteArray, input);
    testsupport::FakeCommands fakes;
    QVERIFY(fakes.install(QStringLiteral("probe")));

    const SystemCommand::Result result =
        ProgramCommand::run(QStringLiteral("probe"), {QStringLiteral("connect"), argument}, 10000, input);

    QCOMPARE(result.exitCode, SystemCommand::NotStarted);
    QCOMPARE(fakes.calls(), QStringList());
    QCOMPARE(fakes.input(), QStringList());
}

QTEST_GUILESS_MAIN(tst_ProgramCommand)
#include "tst_programcommand.moc"
