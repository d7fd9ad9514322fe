/*
 * Runs the test's own executable again as a child process, marked by an environment variable. The
 * parent calls nameAsTheProgram(), writes its settings and calls runNextStart(); the child's
 * main() sees the mark through isNextStart() and goes to runAsNextStart() instead of the tests.
 */
#include "testsupport/nextstart.h"

#include "shell/pavrikapplication.h"
#include "testsupport/testenvironment.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

namespace {

const char *const c_variable = "PAVRIK_TEST_NEXT_START";

} // namespace

void nameAsTheProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Torvanek"));
    QCoreApplication::setApplicationName(QStringLiteral("Pavrik"));
    isolateStandardPaths();
}

bool runNextStart(const QProcessEnvironment &extra)
{
    QProcess start;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(extra);
    // Inserted last so that extra cannot replace it; an unmarked child would run the tests again.
    environment.insert(QString::fromLatin1(c_variable), QStringLiteral("1"));
    start.setProcessEnvironment(environment);
    start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start.start(QCoreApplication::applicationFilePath(), QStringList());
    // Only a hang ends it: a start under the sanitizers on a loaded machine
    // takes its time.
    return start.waitForFinished(600000) && start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0;
}

bool isNextStart()
{
    return qEnvironmentVariableIsSet(c_variable);
}

int runAsNextStart(int &argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    // Only construction and destruction of the application are exercised; no event loop is entered
    // here.
    PavrikApplication application(argc, argv);
    return 0;
}

} // namespace testsupport
