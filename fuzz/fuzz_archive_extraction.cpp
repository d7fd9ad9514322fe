// Archive extraction: the first byte chooses a ZIP archive unpacked with
// unzip or the folder stream, and whether a link to a folder outside is
// already in the target. Whatever the archive holds, nothing may land
// outside the target, and no link or special file may appear in it.
#include "fuzzsupport.h"

#include "core/compressor.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QStringList entries(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool zip = data[0] & 1;
    const bool plantedLink = data[0] & 2;
    const QString root = fuzz::folder() + QStringLiteral("/case");
    QDir(root).removeRecursively();
    const QString target = root + QStringLiteral("/target");
    const QString outside = root + QStringLiteral("/outside");
    QDir().mkpath(target);
    QDir().mkpath(outside);
    {
        QFile victim(outside + QStringLiteral("/victim"));
        if (!victim.open(QIODevice::WriteOnly) || victim.write("victim") != 6)
            fuzz::fail("cannot write the victim file");
    }
    if (plantedLink && !QFile::link(outside, target + QStringLiteral("/up")))
        fuzz::fail("cannot plant the link");

    const QString archive = fuzz::writeInput(data + 1, size - 1, zip ? QStringLiteral("case.zip") : QStringLiteral("case.bin"));
    utils::Compressor compressor;
    if (zip)
        (void)compressor.decompress(archive, target);
    else
        (void)compressor.extractDir(archive, target);

    if (entries(outside) != QStringList{QStringLiteral("victim")})
        fuzz::fail("something was written outside the target");
    QFile victim(outside + QStringLiteral("/victim"));
    if (!victim.open(QIODevice::ReadOnly) || victim.readAll() != "victim")
        fuzz::fail("the file outside the target changed");
    for (const QString &name : entries(target)) {
        const QFileInfo info(target + QLatin1Char('/') + name);
        if (info.isSymLink() ? !(plantedLink && name == QLatin1String("up")) : !(info.isFile() || info.isDir()))
            fuzz::fail("a link or special file appeared in the target");
    }
    QStringList around = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (around != QStringList({QStringLiteral("outside"), QStringLiteral("target")}))
        fuzz::fail("something was written beside the target");
    return 0;
}
