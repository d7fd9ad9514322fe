/*
 * Sets up two sibling folders in a case folder, a stick and an "elsewhere" with one known file,
 * and tells whether writing on the stick reached through a link into the other. A test plants its
 * links or files, runs the code it checks, then asks elsewhereUntouched() or compares tree()
 * results from before and after.
 */
#include "testsupport/linkedstick.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

namespace {

const QByteArray VICTIM = "victim";

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// The initializer can use _dir because the class declares it before _stick.
LinkedStick::LinkedStick(const QString &stickFolder)
    : _stick(_dir.filePath(stickFolder))
{
    QDir().mkpath(_stick);
    QDir().mkpath(elsewhere());
    writeFile(elsewhere(QStringLiteral("victim")), VICTIM);
}

QString LinkedStick::onStick(const QString &name) const
{
    return _stick + QLatin1Char('/') + name;
}

QString LinkedStick::elsewhere(const QString &target) const
{
    const QString folder = _dir.filePath(QStringLiteral("elsewhere"));
    return target.isEmpty() ? folder : folder + QLatin1Char('/') + target;
}

bool LinkedStick::plantLink(const QString &name, const QString &target) const
{
    // QFile::link() is called on the target and takes the link's name second.
    return QFile::link(elsewhere(target), onStick(name));
}

bool LinkedStick::plantFile(const QString &name, const QByteArray &content) const
{
    return writeFile(onStick(name), content);
}

bool LinkedStick::elsewhereUntouched() const
{
    // QDir::System makes broken links show up in the listing on Unix. Comparing the whole list
    // notices added, missing and renamed entries alike.
    if (QDir(elsewhere()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
        != QStringList{QStringLiteral("victim")})
        return false;
    QFile victim(elsewhere(QStringLiteral("victim")));
    return victim.open(QIODevice::ReadOnly) && victim.readAll() == VICTIM;
}

QStringList LinkedStick::stickEntries() const
{
    return QDir(_stick).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList LinkedStick::tree(const QString &folder)
{
    QStringList lines;
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Links are tested first because isDir() follows them: a link to a folder would be
        // descended into, and one to a parent would never end.
        if (entry.isSymLink()) {
            lines << entry.fileName() + QStringLiteral(" link to ") + entry.symLinkTarget();
        } else if (entry.isDir()) {
            lines << entry.fileName() + QStringLiteral(" folder");
            for (const QString &below : tree(entry.filePath()))
                lines << entry.fileName() + QLatin1Char('/') + below;
        } else {
            // A file that cannot be opened is listed with "?" as its content.
            QFile file(entry.filePath());
            lines << entry.fileName() + QStringLiteral(" file ")
                         + QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
        }
    }
    return lines;
}

} // namespace testsupport
