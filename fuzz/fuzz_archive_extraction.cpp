// Archive extraction: the first byte chooses a ZIP archive unpacked with
// unzip or the folder stream, and whether a link to a folder outside is
// already in the target. Whatever the archive holds, nothing may land
// outside the target, and no link or special file may appear in it; a
// refused ZIP archive leaves nothing at all, and no name in the target is
// other than valid UTF-8.
#include "fuzzsupport.h"

#include "core/compressor.h"
#include "core/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Every entry below the folder by the bytes of its name: Qt's own listings
// miss what lies below a name that is no valid UTF-8.
void collect(const QByteArray &root, const QByteArray &relative, QList<QByteArray> &names)
{
    DIR *dir = ::opendir(relative.isEmpty() ? root.constData() : (root + '/' + relative).constData());
    if (!dir)
        return;
    QList<QByteArray> here;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            here.append(relative.isEmpty() ? QByteArray(entry->d_name) : relative + '/' + entry->d_name);
    }
    ::closedir(dir);
    for (const QByteArray &name : qAsConst(here)) {
        names.append(name);
        struct stat status;
        if (::lstat((root + '/' + name).constData(), &status) == 0 && S_ISDIR(status.st_mode))
            collect(root, name, names);
    }
}

QList<QByteArray> entries(const QString &folder)
{
    QList<QByteArray> names;
    collect(QFile::encodeName(folder), QByteArray(), names);
    std::sort(names.begin(), names.end());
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
    utils::PrivateFolder::removeTree(root);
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
    const bool unpacked = zip ? compressor.decompress(archive, target) : compressor.extractDir(archive, target);

    if (entries(outside) != QList<QByteArray>{"victim"})
        fuzz::fail("something was written outside the target");
    QFile victim(outside + QStringLiteral("/victim"));
    if (!victim.open(QIODevice::ReadOnly) || victim.readAll() != "victim")
        fuzz::fail("the file outside the target changed");
    const QList<QByteArray> found = entries(target);
    if (zip && !unpacked && found != (plantedLink ? QList<QByteArray>{"up"} : QList<QByteArray>()))
        fuzz::fail("a refused archive left something in the target");
    for (const QByteArray &name : found) {
        if (QString::fromUtf8(name).toUtf8() != name)
            fuzz::fail("a name that is no valid UTF-8 appeared in the target");
        const QFileInfo info(target + QLatin1Char('/') + QString::fromUtf8(name));
        if (info.isSymLink() ? !(plantedLink && name == "up") : !(info.isFile() || info.isDir()))
            fuzz::fail("a link or special file appeared in the target");
    }
    QStringList around = QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (around != QStringList({QStringLiteral("outside"), QStringLiteral("target")}))
        fuzz::fail("something was written beside the target");
    return 0;
}
