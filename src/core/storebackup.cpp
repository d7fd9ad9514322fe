#include "core/storebackup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Where a copy grows until it is whole.
const QString c_unfinished = QStringLiteral(".part");

// A folder name not yet taken, finished or growing: two resets within one
// second get two folders.
QString freshFolder(const QDir &parent)
{
    const QString stamp = QStringLiteral("backup-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stamp;
    for (int n = 2; parent.exists(name) || parent.exists(name + c_unfinished); ++n)
        name = stamp + QLatin1Char('-') + QString::number(n);
    return parent.filePath(name);
}

bool copyWhole(const QString &source, const QString &target)
{
    return QFile::copy(source, target) && QFileInfo(target).size() == QFileInfo(source).size();
}

} // namespace

bool StoreBackup::keep(const QString &parentFolder, const QStringList &files, QString *folder, QString *error)
{
    folder->clear();
    error->clear();
    QStringList holdingData;
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (info.isFile() && info.size() > 0)
            holdingData << info.absoluteFilePath();
    }
    if (holdingData.isEmpty())
        return true;

    removeUnfinished(parentFolder);
    const QString target = freshFolder(QDir(parentFolder));
    // Copied under a name of its own and renamed when whole: a reset killed
    // half-way never leaves a folder that looks like a whole copy.
    const QString growing = target + c_unfinished;
    if (!QDir().mkpath(growing)) {
        *error = target;
        return false;
    }
    // Owner only: the secure storage and the settings' hashes go in here.
    QFile::setPermissions(growing, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &file : qAsConst(holdingData)) {
        if (!copyWhole(file, QDir(growing).filePath(QFileInfo(file).fileName()))) {
            QDir(growing).removeRecursively();
            *error = target;
            return false;
        }
    }
    if (!QDir().rename(growing, target)) {
        QDir(growing).removeRecursively();
        *error = target;
        return false;
    }
    *folder = target;
    return true;
}

void StoreBackup::removeUnfinished(const QString &parentFolder)
{
    static const QRegularExpression unfinished(QStringLiteral("^backup-\\d{8}-\\d{6}(-\\d+)?\\.part$"));
    const QDir parent(parentFolder);
    const QStringList names = parent.entryList({QStringLiteral("backup-*.part")},
                                               QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (!unfinished.match(name).hasMatch())
            continue;
        const QFileInfo info(parent.filePath(name));
        // A link is removed itself, never what it points to.
        if (info.isSymLink() || !info.isDir())
            QFile::remove(info.filePath());
        else
            QDir(info.filePath()).removeRecursively();
    }
}
