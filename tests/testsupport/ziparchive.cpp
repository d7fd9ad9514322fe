#include "testsupport/ziparchive.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <functional>

namespace testsupport {

namespace {

const char *MAKE_ZIP = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as archive:
    for name in sys.argv[2:]:
        mode = 0o100644
        content = 'x'
        system = 3
        packing = zipfile.ZIP_STORED
        if name.startswith('bomb:'):
            size, name = name[5:].split(':', 1)
            content = bytes(int(size))
            packing = zipfile.ZIP_DEFLATED
        if name.startswith('vmslink:'):
            name = name[3:]
            system = 2
        if name.startswith('link:'):
            name, content = name[5:].split('=', 1)
            mode = 0o120777
        entry = zipfile.ZipInfo(name)
        entry.create_system = system
        entry.external_attr = mode << 16
        archive.writestr(entry, content, compress_type=packing)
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
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    for (const QString &entry : entries) {
        if (entry.startsWith(QLatin1String("bomb:"))
            && !declareZipEntrySize(archive, entry.section(QLatin1Char(':'), 2), 1))
            return false;
    }
    return true;
}

QStringList zipEntries(const QString &archive)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-Z1"), archive});
    if (!process.waitForFinished() || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

namespace {

// Lets `change` rewrite the archive's headers, local file headers and
// central directory entries alike, given the bytes, where the header's name
// starts, its length and where its unpacked size stands. Returns how many
// headers it changed; -1 when the archive cannot be read or written back.
int rewriteHeaders(const QString &archive,
                   const std::function<bool(QByteArray &bytes, int nameAt, int nameLength, int sizeAt)> &change)
{
    QFile file(archive);
    if (!file.open(QIODevice::ReadWrite))
        return -1;
    QByteArray bytes = file.readAll();
    struct Header
    {
        QByteArray signature;
        int nameLengthOffset;
        int nameOffset;
        int sizeOffset;
    };
    const Header headers[] = {{QByteArray("PK\x03\x04", 4), 26, 30, 22}, {QByteArray("PK\x01\x02", 4), 28, 46, 24}};
    int changed = 0;
    for (const Header &header : headers) {
        for (int at = bytes.indexOf(header.signature); at >= 0; at = bytes.indexOf(header.signature, at + 1)) {
            if (at + header.nameOffset > bytes.size())
                continue;
            const int length = qFromLittleEndian<quint16>(bytes.constData() + at + header.nameLengthOffset);
            if (at + header.nameOffset + length <= bytes.size()
                && change(bytes, at + header.nameOffset, length, at + header.sizeOffset))
                ++changed;
        }
    }
    if (changed > 0 && (!file.seek(0) || file.write(bytes) != bytes.size()))
        return -1;
    return changed;
}

} // namespace

bool declareZipEntrySize(const QString &archive, const QString &entry, quint32 size)
{
    const QByteArray name = QFile::encodeName(entry);
    return rewriteHeaders(archive, [&name, size](QByteArray &bytes, int nameAt, int nameLength, int sizeAt) {
               if (bytes.mid(nameAt, nameLength) != name)
                   return false;
               qToLittleEndian(size, bytes.data() + sizeAt);
               return true;
           })
           == 2;
}

bool replaceInZipNames(const QString &archive, const QByteArray &from, const QByteArray &to)
{
    if (from.isEmpty() || from.size() != to.size())
        return false;
    return rewriteHeaders(archive,
                          [&from, &to](QByteArray &bytes, int nameAt, int nameLength, int) {
                              QByteArray name = bytes.mid(nameAt, nameLength);
                              if (!name.contains(from))
                                  return false;
                              bytes.replace(nameAt, nameLength, name.replace(from, to));
                              return true;
                          })
           > 0;
}

} // namespace testsupport
