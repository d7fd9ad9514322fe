#include "testsupport/ziparchive.h"

#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

namespace {

const char *MAKE_ZIP = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    for name in sys.argv[2:]:
        mode = 0o100644
        content = 'x'
        system = 3
        if name.startswith('vmslink:'):
            name = name[3:]
            system = 2
        if name.startswith('link:'):
            name, content = name[5:].split('=', 1)
            mode = 0o120777
        entry = zipfile.ZipInfo(name)
        entry.create_system = system
        entry.external_attr = mode << 16
        archive.writestr(entry, content)
)";

} // namespace

QString zipPython()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
}

bool makeZip(const QString &archive, const QStringList &entries)
{
    QProcess process;
    process.start(zipPython(),
                  QStringList{QStringLiteral("-c"), QString::fromLatin1(MAKE_ZIP), archive} + entries);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QStringList zipEntries(const QString &archive)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-Z1"), archive});
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace testsupport
