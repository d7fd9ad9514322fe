// Starts the built program as the panel does, on an empty configuration, and
// ends it with SIGTERM.

#include "testsupport/testenvironment.h"

#include <QDirIterator>
#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

QString findFile(const QString &folder, const QString &pattern)
{
    QDirIterator it(folder, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class tst_Launcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstStartEndsInOrderOnSigterm();
};

void tst_Launcher::initTestCase()
{
    testsupport::isolateStandardPaths();
}

void tst_Launcher::firstStartEndsInOrderOnSigterm()
{
    testsupport::CaseDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Leaks of the libraries at process end are not this test's business.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(PAVRIK_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());

    // Up once the operator log names the version; then give the window time
    // to come up behind the splash screen.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(findFile(home.path(), QStringLiteral("logfile_*.txt")))
                                 .contains(QStringLiteral("This is Pavrik version 4.3.11.")),
                             120000);
    QTest::qWait(3000);
    QString output = QString::fromUtf8(program.readAll());
    QCOMPARE(program.state(), QProcess::Running);

    program.terminate();
    QVERIFY(program.waitForFinished(60000));
    output += QString::fromUtf8(program.readAll());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(output.right(2000)));

    const QString log = readAll(findFile(home.path(), QStringLiteral("logfile_*.txt")));
    QStringList lines = log.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() >= 3, qPrintable(log));
    QVERIFY(lines.at(0).endsWith(QStringLiteral("***** Logfile initialized. *****")));
    QVERIFY(lines.at(1).endsWith(QStringLiteral("[INFO] : This is Pavrik version 4.3.11.")));
    QVERIFY(log.contains(QStringLiteral("Termination signal received.")));
    QVERIFY(lines.last().endsWith(
        QStringLiteral("[INFO] : Finished cleaning-up of application. Application shutting down.")));

    const QString ini = findFile(home.path(), QStringLiteral("pavrik.ini"));
    QVERIFY(!ini.isEmpty());
    QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("APPLICATION/ROLE")).toInt(), 0);
    QVERIFY(settings.value(QStringLiteral("APPLICATION/StartTime")).toDateTime().isValid());
    QVERIFY(!settings.value(QStringLiteral("APPLICATION/LOGFILE-Directory")).toString().isEmpty());
    // Nothing was configured, so the next start asks again.
    QVERIFY(!settings.value(QStringLiteral("CONFIGURATION/CONFIGURATION-Done")).toBool());
}

QTEST_GUILESS_MAIN(tst_Launcher)
#include "tst_launcher.moc"
