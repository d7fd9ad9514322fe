#include "testsupport/rawtree.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

namespace {

void collect(const QByteArray &root, const QByteArray &relative, QList<QByteArray> &entries)
{
    DIR *dir = ::opendir(relative.isEmpty() ? root.constData() : (root + '/' + relative).constData());
    if (!dir)
        return;
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    for (const QByteArray &name : qAsConst(names)) {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        entries.append(path);
        struct stat status;
        if (::lstat((root + '/' + path).constData(), &status) == 0 && S_ISDIR(status.st_mode))
            collect(root, path, entries);
    }
}

} // namespace

QList<QByteArray> rawTree(const QString &folder)
{
    QList<QByteArray> entries;
    collect(QFile::encodeName(folder), QByteArray(), entries);
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool plantRawFile(const QString &folder, const QByteArray &relative, const QByteArray &content)
{
    QByteArray path = QFile::encodeName(folder);
    const QList<QByteArray> parts = relative.split('/');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        path += '/' + parts.at(i);
        if (::mkdir(path.constData(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    path += '/' + parts.constLast();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    return ::close(fd) == 0 && written;
}

} // namespace testsupport
