#include "testsupport/testenvironment.h"

#include "core/privatefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace testsupport {

void isolateStandardPaths()
{
    QStandardPaths::setTestModeEnabled(true);
    static QTemporaryDir home;
    // HOME decides the test-mode locations (~/.qttest/...) and the home folder.
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CACHE_HOME", QByteArray());
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    // Whatever is written relative to the working folder (the operator log
    // before the application points it at its folder) lands here too.
    QDir::setCurrent(home.path());
}

void isolateProgram()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CACHE_HOME", QByteArray());
    QStandardPaths::setTestModeEnabled(true);
}

CaseDir::CaseDir() = default;

CaseDir::~CaseDir()
{
    setAutoRemove(false);
    if (QTest::currentTestFailed())
        qWarning("kept the failed case's folder %s", qPrintable(path()));
    // Also what a case left under names that are no valid UTF-8, which
    // QTemporaryDir cannot remove.
    else if (isValid())
        utils::PrivateFolder::removeTree(path());
}

QString CaseDir::filePath(const QString &name) const
{
    return QTemporaryDir::filePath(name);
}

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace testsupport
