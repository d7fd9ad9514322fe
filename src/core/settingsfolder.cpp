#include "core/settingsfolder.h"

#include "core/pavriklogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool SettingsFolder::prepare(const QString &settingsFile)
{
    const QFileInfo file(settingsFile);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    (void)QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QDir dir(folder);
    // No import runs at start: whatever an import staged is stale.
    const QStringList stale =
        dir.entryList({file.fileName() + QStringLiteral(".import-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : stale) {
        if (!QFile::remove(dir.filePath(name)))
            qCWarning(pavrik).noquote() << "Could not remove the stale settings import file" << dir.filePath(name);
    }
    if (file.exists())
        (void)QFile::setPermissions(file.absoluteFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QTemporaryFile probe(dir.filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}
