#include "core/storebackup.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A folder name not yet taken: two resets within one second get two folders.
QString freshFolder(const QDir &parent)
{
    const QString stamp = QStringLiteral("backup-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stamp;
    for (int n = 2; parent.exists(name); ++n)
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

    const QString target = freshFolder(QDir(parentFolder));
    if (!QDir().mkpath(target)) {
        *error = target;
        return false;
    }
    // Owner only: the secure storage and the settings' hashes go in here.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString &file : qAsConst(holdingData)) {
        if (!copyWhole(file, QDir(target).filePath(QFileInfo(file).fileName()))) {
            QDir(target).removeRecursively();
            *error = target;
            return false;
        }
    }
    *folder = target;
    return true;
}
