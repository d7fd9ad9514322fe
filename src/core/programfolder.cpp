/*
 * Tests the executable's folder anew on each call and caches nothing, so the answer can change
 * when that folder's permissions do.
 */
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace utils {

QString writableProgramFolder()
{
    const QString folder = QDir(QCoreApplication::applicationDirPath()).path();
    if (QFileInfo(folder).isWritable())
        return folder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return QDir(data).path();
}

} // namespace utils
