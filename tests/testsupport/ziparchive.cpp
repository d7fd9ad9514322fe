#include "testsupport/ziparchive.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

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

bool declareZipEntrySize(const QString &archive, const QString &entry, quint32 size)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = QFile::encodeName(entry);
    struct Header
    {
        QByteArray signature;
        int nameOffset;
        int sizeOffset;
    };
    // A local file header and a central directory entry.
    const Header headers[] = {{QByteArray("PK\x03\x04", 4), 30, 22}, {QByteArray("PK\x01\x02", 4), 46, 24}};
    int patched = 0;
    for (const Header &header : headers) {
        for (int at = bytes.indexOf(header.signature); at >= 0; at = bytes.indexOf(header.signature, at + 1)) {
            if (at + header.nameOffset + name.size() <= bytes.size()
                && bytes.mid(at + header.nameOffset, name.size()) == name) {
                qToLittleEndian(size, bytes.data() + at + header.sizeOffset);
                ++patched;
            }
        }
    }
    return patched == 2 && file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace testsupport
