#include "core/pavriksettings.h"
#include "core/userrole.h"
#include "testsupport/testenvironment.h"

#include <QFile>
#include <QtTest>

using dx_core::UserRole;

class tst_UserRole : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void names_data();
    void names();
    void hashedPassword_data();
    void hashedPassword();
    void saltsSeparateTheRoles();
    void roleAndSupervisorOrDeveloper_data();
    void roleAndSupervisorOrDeveloper();
    void storedHashFallsBackToTheDefault();
    void defaultHashOpensOnlyUntilAPasswordIsStored_data();
    void defaultHashOpensOnlyUntilAPasswordIsStored();
    void noDefaultPasswordIsBuiltIn();
    void defaultHashesSurviveImportAndReset();
};

void tst_UserRole::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_UserRole::init()
{
    PavrikSettings settings;
    settings.clear();
    settings.sync();
    QFile::remove(settings.fileName());
}

void tst_UserRole::names_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0") << 0 << "USER" << "User";
    QTest::newRow("1") << 1 << "SUPERVISOR" << "Supervisor";
    QTest::newRow("2") << 2 << "DEVELOPER" << "Developer";
    QTest::newRow("3") << 3 << "UNDEFINED" << "";
    QTest::newRow("4") << 4 << "UNDEFINED" << "";
    QTest::newRow("-1") << -1 << "UNDEFINED" << "";
    QTest::newRow("large") << 1000000 << "UNDEFINED" << "";
}

void tst_UserRole::names()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const auto role = UserRole::USER_ROLE(number);
    QCOMPARE(UserRole::toString(role), name);
    QCOMPARE(UserRole(role).asString(), name);
    QCOMPARE(int(UserRole(role).asEnum()), number);
    QCOMPARE(UserRole::displayName(role), shown);
    // Salts and password checks take any number without harm.
    QCOMPARE(PavrikSettings::passwordSalt(role).isEmpty(), number < 0 || number > 2);
}

void tst_UserRole::hashedPassword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hash");
    QTest::newRow("empty") << "" << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    QTest::newRow("abc") << "abc" << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    QTest::newRow("user salt") << "mint-harbor-19471234" << QByteArray("26d755bee243f1a8334e0a35a3f7935b876bf854a68afa050e13ecf8b4fab910");
}

void tst_UserRole::hashedPassword()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, hash);
    QCOMPARE(PavrikSettings::hashedPassword(text), hash);
    // UTF-8 bytes: a non-ASCII password still gives 64 lower-case hex digits.
    const QByteArray other = PavrikSettings::hashedPassword(text + QStringLiteral("ä€"));
    QCOMPARE(other.size(), 64);
    QCOMPARE(other, other.toLower());
}

void tst_UserRole::saltsSeparateTheRoles()
{
    QSet<QByteArray> hashes;
    for (auto role : {UserRole::USER, UserRole::SUPERVISOR, UserRole::DEVELOPER})
        hashes.insert(PavrikSettings::hashedPassword(PavrikSettings::passwordSalt(role) + QStringLiteral("1234")));
    QCOMPARE(hashes.size(), 3);
    QVERIFY(hashes.contains("9ec8dcf8c927a72c4eee3d1136f067358d31479b1695c13b9d0122866561cd0a"));
    QVERIFY(hashes.contains("0eec170f601e8db7b46e24b72add4270acb89c7a5a7042e3317c1c82e9565784"));
}

void tst_UserRole::roleAndSupervisorOrDeveloper_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("raised");
    QTest::newRow("unset") << QByteArray() << 0 << false;
    QTest::newRow("user") << QByteArray("0") << 0 << false;
    QTest::newRow("supervisor") << QByteArray("1") << 1 << true;
    QTest::newRow("developer") << QByteArray("2") << 2 << true;
    QTest::newRow("undefined") << QByteArray("3") << 3 << false;
    QTest::newRow("out of range") << QByteArray("42") << 42 << false;
    QTest::newRow("negative") << QByteArray("-2") << -2 << false;
    QTest::newRow("not a number") << QByteArray("admin") << 0 << false;
}

void tst_UserRole::roleAndSupervisorOrDeveloper()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, role);
    QFETCH(bool, raised);
    if (!stored.isNull()) {
        QFile file(PavrikSettings().fileName());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[APPLICATION]\nROLE=" + stored + "\n");
    }
    PavrikSettings settings;
    QCOMPARE(settings.role(), role);
    QCOMPARE(settings.isSupervisorOrDeveloper(), raised);

    settings.setRole(UserRole::DEVELOPER);
    QVERIFY(settings.isSupervisorOrDeveloper());
    settings.setRole(UserRole::USER);
    QCOMPARE(settings.role(), 0);
    QVERIFY(!settings.isSupervisorOrDeveloper());
}

void tst_UserRole::storedHashFallsBackToTheDefault()
{
    PavrikSettings settings;
    settings.setDefaultPwdUser(QStringLiteral("default-user"));
    QCOMPARE(settings.pwdUser(), QStringLiteral("default-user"));
    QCOMPARE(settings.pwdSupport(), QString());
    settings.setPwdUser(QStringLiteral("stored-user"));
    QCOMPARE(settings.pwdUser(), QStringLiteral("stored-user"));
    QCOMPARE(settings.defaultPwdUser(), QStringLiteral("default-user"));
}

void tst_UserRole::defaultHashOpensOnlyUntilAPasswordIsStored_data()
{
    QTest::addColumn<int>("role");
    QTest::newRow("user") << int(UserRole::USER);
    QTest::newRow("supervisor") << int(UserRole::SUPERVISOR);
    QTest::newRow("developer") << int(UserRole::DEVELOPER);
}

void tst_UserRole::defaultHashOpensOnlyUntilAPasswordIsStored()
{
    QFETCH(int, role);
    const auto current = UserRole::USER_ROLE(role);
    auto hashOf = [current](const QString &password) {
        return QString::fromLatin1(PavrikSettings::hashedPassword(PavrikSettings::passwordSalt(current) + password));
    };
    PavrikSettings settings;
    for (auto each : {UserRole::USER, UserRole::SUPERVISOR, UserRole::DEVELOPER}) {
        const QString hash = QString::fromLatin1(PavrikSettings::hashedPassword(PavrikSettings::passwordSalt(each) + QStringLiteral("0123456789")));
        if (each == UserRole::USER)
            settings.setDefaultPwdUser(hash);
        else if (each == UserRole::SUPERVISOR)
            settings.setDefaultPwdSupport(hash);
        else
            settings.setDefaultPwdDeveloper(hash);
    }
    QVERIFY(settings.isPasswordAccepted(current, QStringLiteral("0123456789")));
    QVERIFY(!settings.isPasswordAccepted(current, QStringLiteral("0123456788")));
    QVERIFY(!settings.isPasswordAccepted(current, QString()));

    // The operator changes this role's password.
    if (current == UserRole::USER)
        settings.setPwdUser(hashOf(QStringLiteral("new-pass")));
    else if (current == UserRole::SUPERVISOR)
        settings.setPwdSupport(hashOf(QStringLiteral("new-pass")));
    else
        settings.setPwdDeveloper(hashOf(QStringLiteral("new-pass")));

    QVERIFY(settings.isPasswordAccepted(current, QStringLiteral("new-pass")));
    QVERIFY(!settings.isPasswordAccepted(current, QStringLiteral("0123456789")));
    QVERIFY(!PavrikSettings().isPasswordAccepted(current, QStringLiteral("0123456789")));
    // The other roles keep their defaults, and no role opens with another's hash.
    for (auto other : {UserRole::USER, UserRole::SUPERVISOR, UserRole::DEVELOPER}) {
        if (other == current)
            continue;
        QVERIFY(settings.isPasswordAccepted(other, QStringLiteral("0123456789")));
        QVERIFY(!settings.isPasswordAccepted(other, QStringLiteral("new-pass")));
    }
}

void tst_UserRole::noDefaultPasswordIsBuiltIn()
{
    PavrikSettings settings;
    for (auto role : {UserRole::USER, UserRole::SUPERVISOR, UserRole::DEVELOPER, UserRole::UNDEFINED, UserRole::USER_ROLE(9)}) {
        QVERIFY(!settings.isPasswordAccepted(role, QString()));
        QVERIFY(!settings.isPasswordAccepted(role, QStringLiteral("1234")));
    }
    QCOMPARE(settings.defaultPwdDeveloper(), QString());
    QCOMPARE(settings.defaultPwdSupport(), QString());
    QCOMPARE(settings.defaultPwdUser(), QString());
    // A stored empty hash opens nothing either.
    settings.setPwdUser(QString());
    QVERIFY(!settings.isPasswordAccepted(UserRole::USER, QString()));
}

void tst_UserRole::defaultHashesSurviveImportAndReset()
{
    testsupport::CaseDir dir;
    const QString exported = dir.filePath(QStringLiteral("pavrik.ini"));
    const QString defaultHash = QString::fromLatin1(PavrikSettings::hashedPassword(PavrikSettings::passwordSalt(UserRole::SUPERVISOR) + QStringLiteral("0123456789")));
    {
        PavrikSettings settings;
        settings.setDefaultPwdSupport(defaultHash);
        settings.setPwdSupport(QStringLiteral("changed"));
        settings.setControlType(1);
        QVERIFY(settings.exportIniFile(exported));
    }
    // The export carries no hash at all.
    QVERIFY(!QSettings(exported, QSettings::IniFormat).contains(PWD_DEFAULT_SUPPORT));

    // An import keeps this installation's passwords and their defaults.
    PavrikSettings settings;
    settings.setControlType(0);
    QVERIFY(settings.importIniFile(exported));
    QCOMPARE(settings.controlType(), 1);
    QCOMPARE(settings.pwdSupport(), QStringLiteral("changed"));
    QCOMPARE(settings.defaultPwdSupport(), defaultHash);

    settings.reset();
    QCOMPARE(PavrikSettings().controlType(), 2);
    QVERIFY(PavrikSettings().isPasswordAccepted(UserRole::SUPERVISOR, QStringLiteral("0123456789")));
}

QTEST_GUILESS_MAIN(tst_UserRole)
#include "tst_userrole.moc"
