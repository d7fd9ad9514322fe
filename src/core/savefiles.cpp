#include "core/savefiles.h"

#include "core/pavriklogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace savefiles {

namespace {

// QTemporaryFile puts six random letters in place of "XXXXXX" and adds
// ".XXXXXX" to a name without them, which is how QSaveFile names its file.
constexpr int RandomLength = 6;

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

} // namespace

bool isTemporaryOf(const QString &fileName, const QString &name)
{
    if (fileName.isEmpty() || name.size() != fileName.size() + 1 + RandomLength || !name.startsWith(fileName)
        || name.at(fileName.size()) != QLatin1Char('.'))
        return false;
    for (int i = fileName.size() + 1; i < name.size(); ++i) {
        if (!isAsciiLetter(name.at(i)))
            return false;
    }
    return true;
}

void removeLeftovers(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isTemporaryOf(file.fileName(), name))
            continue;
        // A link that took the name since it was listed goes itself; what it
        // points to stays.
        const QString leftover = folder.filePath(name);
        if (QFile::remove(leftover))
            qCInfo(pavrik).noquote() << "Removed" << leftover << "that a write cut short left.";
        else
            qCWarning(pavrik).noquote() << "Could not remove" << leftover << "that a write cut short left.";
    }
}

} // namespace savefiles
