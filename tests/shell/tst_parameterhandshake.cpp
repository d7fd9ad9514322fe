#include "shell/pavrikmainwindow.h"

#include "core/pavriksettings.h"
#include "dialogs/confirmationdialog.h"
#include "modes/parametermode.h"
#include "parameter/parameterprovider.h"
#include "shell/configurationmode.h"
#include "testsupport/testenvironment.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

int schemaVersion(const QString &file)
{
    int version = -1;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA schema_version;")) && query.next())
                version = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return version;
}

bool execute(const QString &file, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        db.setDatabaseName(file);
        ok = db.open();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ok = ok && query.exec(statement);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    return ok;
}

} // namespace

class tst_ParameterHandshake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstStartMigratesTheEmptyStore();
    void olderStoreIsReinitialisedForItsMachine();
    void importedDatabaseIsCheckedAgain();

private:
    QString file() const { return _dir->filePath(QStringLiteral("ParameterDb")); }

    std::unique_ptr<testsupport::CaseDir> _dir;
    QStringList _messages;
};

void tst_ParameterHandshake::initTestCase()
{
    testsupport::isolateStandardPaths();
    ConfirmationDialog::setAnswerProvider([this](const QString &text, const QStringList &) {
        _messages << text;
        return 0;
    });
}

void tst_ParameterHandshake::init()
{
    _dir = std::make_unique<testsupport::CaseDir>();
    _messages.clear();
    PavrikSettings().setDatabaseDirectory(_dir->path());
}

void tst_ParameterHandshake::cleanup()
{
    _dir.reset();
}

void tst_ParameterHandshake::firstStartMigratesTheEmptyStore()
{
    PavrikSettings().setConfigDone(false);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QCOMPARE(schemaVersion(file()), 4);
    QVERIFY(window.dataProviders().parameterProvider()->parameters().isEmpty());
    QVERIFY(_messages.isEmpty());
}

void tst_ParameterHandshake::olderStoreIsReinitialisedForItsMachine()
{
    // A store of schema version 2 for a KOR 2500 with a spindle arrester 1000:
    // 304 has an outdated maximum, everything else is missing.
    const auto row = [](double number, double value, double minimum, double maximum, int type) {
        return QStringLiteral("INSERT INTO PARAMETERS VALUES (%1, 'x', %2, %3, %4, %5)")
            .arg(number)
            .arg(value)
            .arg(minimum)
            .arg(maximum)
            .arg(type);
    };
    QVERIFY(
        execute(file(), {QStringLiteral("CREATE TABLE PARAMETERS (Number DOUBLE, Name TEXT NOT "
                                        "NULL, Value DOUBLE, Minimum DOUBLE, Maximum DOUBLE, "
                                        "Type INTEGER NOT NULL, PRIMARY KEY (Number));"),
                         row(904, 8, 0, 10, 4), row(907, 2540, 0, 4040, 1), row(913, 3, 3, 3, 4),
                         row(551, 0, -1, 3, 4), row(911, 400, 400, 400, 4),
                         row(304, 150, 0, 300, 1), QStringLiteral("PRAGMA schema_version = 2;")}));
    PavrikSettings().setConfigDone(true);

    PavrikMainWindow window;
    QCOMPARE(schemaVersion(file()), 4);
    const ParameterContainer parameters = window.dataProviders().parameterProvider()->parameters();
    QCOMPARE(parameters.get(540).getValueAsPrimitiveType(), 465.0);
    QCOMPARE(parameters.get(903).getValueAsPrimitiveType(), 61.0);
    QVERIFY(parameters.exists(903.13));
    // Limits are taken over and the value moved inside them; values stay.
    QCOMPARE(parameters.get(304).getValueMaxAsPrimitiveType(), 200.0);
    QCOMPARE(parameters.get(304).getValueAsPrimitiveType(), 150.0);
    QCOMPARE(parameters.get(907).getValueAsPrimitiveType(), 2540.0);

    QCOMPARE(_messages.size(), 1);
    QVERIFY(_messages.first().startsWith(
        QStringLiteral("The following parameters are getting added: \n")));
    QVERIFY(_messages.first().contains(
        QStringLiteral("\nThe following parameters are getting updated: \n")));
    QVERIFY(_messages.first().contains(QStringLiteral("903.13")));
}

void tst_ParameterHandshake::importedDatabaseIsCheckedAgain()
{
    PavrikSettings().setConfigDone(true);
    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    PavrikMainWindow window;
    QCOMPARE(schemaVersion(file()), 4);

    // An import replaces the file with one of an older schema.
    const auto provider = window.dataProviders().parameterProvider();
    provider->closeConnection();
    QVERIFY(QFile::remove(file()));
    QVERIFY(
        execute(file(), {QStringLiteral("CREATE TABLE PARAMETERS (Number DOUBLE, Name TEXT NOT "
                                        "NULL, Value DOUBLE, Minimum DOUBLE, Maximum DOUBLE, "
                                        "Type INTEGER NOT NULL, PRIMARY KEY (Number));"),
                         QStringLiteral("INSERT INTO PARAMETERS VALUES (101, 'x', 1, -5, 5, 2)"),
                         QStringLiteral("PRAGMA schema_version = 3;")}));
    provider->openConnection();
    QVERIFY(provider->parameters().isEmpty());

    QTest::ignoreMessage(QtWarningMsg, "No default parameters for the stored machine identity");
    emit window.parameterScreen()->databaseImported();
    QCOMPARE(schemaVersion(file()), 4);
    QCOMPARE(provider->parameters().keyList(), QList<double>{101});
}

QTEST_MAIN(tst_ParameterHandshake)
#include "tst_parameterhandshake.moc"
