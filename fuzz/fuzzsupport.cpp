/*
 * Gives the fuzz targets their common ground: a start-up that moves home, settings and working
 * folder into a temporary folder, a way to turn input bytes into a file there, and an abort with a
 * message. The start-up must come first, since it sets the pointer through which the folder is
 * read.
 */
#include "fuzzsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

QTemporaryDir *temporaryFolder = nullptr;

// Readers log what they refuse; millions of such lines would hide a finding.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // A fatal message is still printed and ends the process, so it counts as a finding.
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "qFatal: %s\n", qPrintable(message));
        std::abort();
    }
}

} // namespace

void initialise(int *argc, char ***argv)
{
    temporaryFolder = new QTemporaryDir;
    if (!temporaryFolder->isValid())
        fail("no temporary folder");
    qputenv("HOME", temporaryFolder->path().toUtf8());
    // Empty counts as unset, so Qt falls back to paths below the HOME set above.
    qputenv("XDG_CONFIG_HOME", QByteArray());
    qputenv("XDG_DATA_HOME", QByteArray());
    qputenv("XDG_CACHE_HOME", QByteArray());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QDir::setCurrent(temporaryFolder->path());
    qInstallMessageHandler(quiet);
    new QCoreApplication(*argc, *argv);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

QString folder()
{
    return temporaryFolder->path();
}

QString writeInput(const uint8_t *data, size_t size, const QString &name)
{
    const QString path = folder() + QLatin1Char('/') + name;
    QFile file(path);
    // Without truncation a shorter input would keep the tail of the one before.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input file");
    return path;
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

} // namespace fuzz

// Every target starts the same way.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzz::initialise(argc, argv);
    return 0;
}
